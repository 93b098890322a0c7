/*
 * Sorts a file by its first bytes, opening it as an archive when they are those of a zip. The
 * tests run from the most specific to the least: signatures first, then the absence of NUL bytes.
 */
#include "platform/workbook/WorkbookKind.h"

#include "platform/text/FileNames.h"
#include "platform/workbook/FileBytes.h"
#include "platform/workbook/SavedActiveSheet.h"
#include "platform/workbook/ZipArchive.h"

#include <filesystem>
#include <string>

namespace {

// Enough of a text file to tell it from binary data.
constexpr std::size_t kSniffedBytes = 65536;
constexpr std::string_view kOpenDocumentSpreadsheet = "application/vnd.oasis.opendocument.spreadsheet";

WorkbookKind zipKind(const std::string& path)
{
    ZipArchive archive;
    if (!archive.open(path).ok())
        return WorkbookKind::Unknown;
    if (archive.contains("xl/workbook.xml"))
        return WorkbookKind::Xlsx;
    std::string mimetype;
    // The outcome is not looked at: an archive without this entry leaves mimetype empty, and
    // content.xml then decides.
    archive.read("mimetype", 256, [&](std::string_view block) {
        mimetype += block;
        return true;
    });
    // A template (".ots") is a spreadsheet too; a text document or a drawing is not.
    if (mimetype.starts_with(kOpenDocumentSpreadsheet) || (mimetype.empty() && archive.contains("content.xml")))
        return WorkbookKind::Ods;
    return WorkbookKind::Unknown;
}

} // namespace

WorkbookKind workbookKind(std::string_view windows1252Path)
{
    const std::string path(windows1252Path);
    std::error_code error;
    // The overload with an error code gives false instead of throwing, and a directory counts as
    // missing too.
    if (!std::filesystem::is_regular_file(filenames::nativePath(path), error))
        return WorkbookKind::Missing;
    const std::string start = fileBytes(path, kSniffedBytes);
    if (isCompoundFile(start))
        return WorkbookKind::Xls;
    // The second signature is that of an archive without entries, which zipKind can then report as
    // Unknown.
    if (start.starts_with("PK\x03\x04") || start.starts_with("PK\x05\x06"))
        return zipKind(path);
    // An empty start has no NUL byte either, so it counts as Csv.
    if (start.find('\0') == std::string::npos)
        return WorkbookKind::Csv;
    return WorkbookKind::Unknown;
}
