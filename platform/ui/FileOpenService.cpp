/*
 * Asks the user for files or a folder through a QFileDialog and returns the chosen paths as
 * Windows-1252 text. The free functions go through the service installed in
 * Service<FileOpenService>, after setting the purpose where saving or choosing a folder needs it.
 * In the standard service both kinds of choice end in chosenIn, where an empty list means that the
 * user cancelled. chooseFileToOpen alone also changes process state: the current folder.
 */
#include "platform/ui/FileOpenService.h"

#include "platform/text/FileNames.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Service.h"

#include <QFileDialog>
#include <filesystem>

namespace ui {

namespace {

class QtFileOpen : public FileOpenService {
public:
    std::optional<std::string> choose(const FileOpenRequest& request) override
    {
        const std::vector<std::string> chosen = chosenIn(request, request.purpose == FileDialogPurpose::Folder
                ? QFileDialog::Directory
                : request.purpose == FileDialogPurpose::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        return chosen.empty() ? std::nullopt : std::optional(chosen.front());
    }

    std::vector<std::string> chooseSeveral(const FileOpenRequest& request) override
    {
        return chosenIn(request, QFileDialog::ExistingFiles);
    }

private:
    static std::vector<std::string> chosenIn(const FileOpenRequest& request, QFileDialog::FileMode mode)
    {
        QFileDialog dialog(request.owner);
        const bool save = request.purpose == FileDialogPurpose::Save;
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(mode);
        dialog.setNameFilters(nameFilters(request.filter));
        // ".htm" and "htm" both end as "htm", the suffix the dialog adds to a name typed without
        // one.
        QString extension = toQt(request.defaultExtension);
        if (extension.startsWith(u'.'))
            extension.remove(0, 1);
        dialog.setDefaultSuffix(extension);
        // The initial folder may name a file: "/data/report.htm" is no directory, so the dialog
        // opens "/data". A folder that does not exist falls back to its parent the same way.
        std::filesystem::path folder = filenames::nativePath(request.initialFolder);
        std::error_code ignored;
        if (!std::filesystem::is_directory(folder, ignored))
            folder = folder.parent_path();
        dialog.setDirectory(QString::fromStdString(folder.string()));
        // The two paths differ only when the last part was cut off above; that part, "report.htm",
        // is then offered as the name to save.
        if (save && folder != filenames::nativePath(request.initialFolder))
            dialog.selectFile(QString::fromStdString(filenames::nativePath(request.initialFolder).filename().string()));
        std::vector<std::string> chosen;
        if (dialog.exec() == QDialog::Accepted) {
            for (const QString& file : dialog.selectedFiles())
                chosen.push_back(filenames::windows1252Name(std::filesystem::path(file.toStdString())));
        }
        return chosen;
    }
};

} // namespace

FileOpenService& FileOpenService::standard()
{
    static QtFileOpen service;
    return service;
}

QStringList FileOpenService::nameFilters(std::string_view filter)
{
    QStringList filters;
    const QStringList parts = toQt(filter).split(u'|');
    // "Text|*.txt||" splits into "Text", "*.txt" and two empty parts: the first pair is taken and
    // the empty description at index 2 ends the loop. A last description without a pattern is
    // dropped.
    for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
        // "HTML Files (*.htm;*.html)" names its patterns the way the filter lists them; Qt reads
        // them from the description's last parentheses, separated by blanks.
        const QString patterns = QString(parts[i + 1]).replace(u';', u' ');
        // "HTML Files (*.htm;*.html)" becomes "HTML Files (*.htm *.html)"; a plain "Text" with
        // "*.txt" gets its patterns appended below, as "Text (*.txt)".
        const QString description = QString(parts[i]).replace(u'(' + parts[i + 1] + u')', u'(' + patterns + u')');
        filters << (description.contains(u'(' + patterns + u')') ? description : description + " (" + patterns + ')');
    }
    return filters;
}

std::optional<std::string> chooseFileToOpen(const FileOpenRequest& request)
{
    std::optional<std::string> chosen = Service<FileOpenService>::current().choose(request);
    if (chosen) {
        // A failure to change the folder is ignored, and the caller still gets the chosen path.
        std::error_code ignored;
        std::filesystem::current_path(filenames::nativePath(*chosen).parent_path(), ignored);
    }
    return chosen;
}

std::optional<std::string> chooseFileToSave(FileOpenRequest request)
{
    request.purpose = FileDialogPurpose::Save;
    return Service<FileOpenService>::current().choose(request);
}

std::vector<std::string> chooseFilesToOpen(const FileOpenRequest& request)
{
    // The purpose stays as the caller set it; chooseSeveral itself asks for existing files.
    return Service<FileOpenService>::current().chooseSeveral(request);
}

std::optional<std::string> chooseFolder(FileOpenRequest request)
{
    request.purpose = FileDialogPurpose::Folder;
    return Service<FileOpenService>::current().choose(request);
}

} // namespace ui
