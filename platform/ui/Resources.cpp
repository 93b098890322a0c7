/*
 * Keeps bitmaps, icons and strings in one map per kind, shared by the whole process and filled by
 * the add functions. The same id may stand for a bitmap, an icon and a string at once, and
 * registering an id again replaces its entry. Reads go through lookUp, which throws instead of
 * returning an empty value.
 */
#include "platform/ui/Resources.h"

#include <map>
#include <stdexcept>

namespace ui {

namespace {

struct Store {
    std::map<int, QImage> bitmaps;
    std::map<int, QIcon> icons;
    std::map<int, std::string> strings;
};

Store& store()
{
    // Built at the first use, so registering does not depend on the order of static
    // initialisation.
    static Store resources;
    return resources;
}

[[noreturn]] void missing(const char* what, int id, const QString& detail = {})
{
    throw std::logic_error(std::string(what) + " resource " + std::to_string(id) + " is missing"
        + (detail.isEmpty() ? std::string() : ": " + detail.toStdString()));
}

template <class Value>
const Value& lookUp(const std::map<int, Value>& values, const char* what, int id)
{
    const auto found = values.find(id);
    if (found == values.end())
        missing(what, id);
    return found->second;
}

} // namespace

void Resources::addBitmap(int id, const QString& path)
{
    QImage image(path);
    if (image.isNull())
        missing("bitmap", id, "cannot load " + path);
    addBitmap(id, image);
}

void Resources::addBitmap(int id, const QImage& image)
{
    store().bitmaps[id] = image;
}

void Resources::addIcon(int id, const std::vector<QString>& imagePaths)
{
    // Stored only after every image has loaded, so a failure leaves an icon registered earlier
    // under this id untouched.
    QIcon icon;
    for (const QString& path : imagePaths) {
        const QImage image(path);
        if (image.isNull())
            missing("icon", id, "cannot load " + path);
        // QPixmap needs the application object, so icons can be added only once it exists.
        icon.addPixmap(QPixmap::fromImage(image));
    }
    store().icons[id] = icon;
}

void Resources::addString(int id, std::string_view windows1252)
{
    store().strings[id] = std::string(windows1252);
}

QImage Resources::bitmap(int id)
{
    return lookUp(store().bitmaps, "bitmap", id);
}

QIcon Resources::icon(int id)
{
    return lookUp(store().icons, "icon", id);
}

std::string Resources::string(int id)
{
    return lookUp(store().strings, "string", id);
}

} // namespace ui
