/*
 * Stages both files before committing either, so a failure to write the report returns while both
 * old files still stand under their names. The workbook's error is held back and returned only
 * once the report's commit has succeeded.
 */
#include "students/marks/FinalReportFiles.h"

namespace {

// Opens the file's temporary and writes the bytes into it, leaving the rename to a later commit.
std::optional<CFileError> Stage(filewriting::ReplacingFile& file, std::string_view bytes, const std::filesystem::path& path)
{
    if (auto error = FileErrorOf(file.open(), path))
        return error;
    return FileErrorOf(file.write(bytes), path);
}

} // namespace

std::optional<CFileError> WriteFinalReportFiles(const FinalReportFile& report, const FinalWorkbookFile& workbook)
{
    filewriting::removeDeadLeftovers(report.path.parent_path(), [&](std::string_view name) {
        return name == report.path.filename().string() || name == workbook.path.filename().string();
    });
    filewriting::ReplacingFile workbookFile(workbook.path);
    // A nonzero errorNumber means there are no bytes to write: workbookFile is then never opened,
    // and the error set here also keeps it from being committed below.
    std::optional<CFileError> workbookError = workbook.contents.errorNumber
        ? CFileError { FileAction::Create, workbook.contents.errorNumber, workbook.path }
        : Stage(workbookFile, workbook.contents.bytes, workbook.path);
    filewriting::ReplacingFile reportFile(report.path);
    if (auto reportError = Stage(reportFile, report.bytes, report.path))
        return reportError;
    if (!workbookError)
        workbookError = FileErrorOf(workbookFile.commit(), workbook.path);
    if (auto reportError = FileErrorOf(reportFile.commit(), report.path))
        return reportError;
    return workbookError;
}
