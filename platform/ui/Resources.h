#pragma once
// The program's resources by numeric id, as its resource script numbered them: bitmaps, icons and
// strings. The program registers them once at start (image files or Qt resource paths such as
// ":/res/129.bmp"); reading an id that was never registered, or whose image cannot be loaded,
// throws std::logic_error naming the id.

#include <QIcon>
#include <QImage>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Resources {
public:
    static void addBitmap(int id, const QString& path);
    static void addBitmap(int id, const QImage& image);
    // One image per size of the icon (32 x 32 and 16 x 16, say).
    static void addIcon(int id, const std::vector<QString>& imagePaths);
    static void addString(int id, std::string_view windows1252);

    static QImage bitmap(int id);
    static QIcon icon(int id);
    static std::string string(int id); // Windows-1252
};

} // namespace ui
