#pragma once
// The file-open dialog. Programs call ui::chooseFileToOpen, which, like the system's dialog, makes
// the chosen file's folder the current folder; tests install a recorder through
// Service<FileOpenService>.

#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace ui {

namespace fileOpen {
enum : unsigned {
    None = 0,
    FileMustExist = 1u << 0,
    PathMustExist = 1u << 1,
    HideReadOnly = 1u << 2, // Qt's dialog has no read-only box to hide
};
}

struct FileOpenRequest {
    QWidget* owner = nullptr;
    std::string filter; // Windows-1252, "Description|*.ext||", one or more pairs
    std::string defaultExtension; // without or with its dot; empty for none
    std::string initialFolder; // Windows-1252; a file's path opens its folder
    unsigned flags = fileOpen::None;
};

class FileOpenService {
public:
    virtual ~FileOpenService() = default;
    // The chosen file's full path (Windows-1252), or none when the user cancelled.
    virtual std::optional<std::string> choose(const FileOpenRequest& request) = 0;
    // A QFileDialog.
    static FileOpenService& standard();

    // The Qt name filters of a "Description|*.ext||" filter.
    static QStringList nameFilters(std::string_view filter);
};

std::optional<std::string> chooseFileToOpen(const FileOpenRequest& request);

} // namespace ui
