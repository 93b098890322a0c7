#pragma once
// The file dialog, to open a file or to save one. Programs call ui::chooseFileToOpen, which, like
// the system's dialog, makes the chosen file's folder the current folder, or ui::chooseFileToSave;
// tests install a recorder through Service<FileOpenService>.

#include <QStringList>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

enum class FileDialogPurpose {
    Open, // an existing file
    Save, // a new name or one to replace, which the dialog confirms
    Folder, // an existing folder
};

struct FileOpenRequest {
    QWidget* owner = nullptr;
    std::string filter; // Windows-1252, "Description|*.ext||", one or more pairs
    std::string defaultExtension; // without or with its dot; empty for none
    std::string initialFolder; // Windows-1252; a file's path opens its folder, and to save offers the name
    unsigned flags = fileOpen::None;
    FileDialogPurpose purpose = FileDialogPurpose::Open;
};

class FileOpenService {
public:
    virtual ~FileOpenService() = default;
    // The chosen file's full path (Windows-1252), or none when the user cancelled.
    virtual std::optional<std::string> choose(const FileOpenRequest& request) = 0;
    // Several existing files chosen at once (Windows-1252 full paths), none when the user cancelled.
    // A service that chooses one file at a time answers with that file.
    virtual std::vector<std::string> chooseSeveral(const FileOpenRequest& request)
    {
        std::optional<std::string> chosen = choose(request);
        return chosen ? std::vector<std::string> { std::move(*chosen) } : std::vector<std::string> {};
    }
    // A QFileDialog.
    static FileOpenService& standard();

    // The Qt name filters of a "Description|*.ext||" filter.
    static QStringList nameFilters(std::string_view filter);
};

std::optional<std::string> chooseFileToOpen(const FileOpenRequest& request);
// The request's purpose is Save; the current folder stays as it was.
std::optional<std::string> chooseFileToSave(FileOpenRequest request);
// Several files to open at once; the current folder stays as it was.
std::vector<std::string> chooseFilesToOpen(const FileOpenRequest& request);
// The request's purpose is Folder; the current folder stays as it was.
std::optional<std::string> chooseFolder(FileOpenRequest request);

} // namespace ui
