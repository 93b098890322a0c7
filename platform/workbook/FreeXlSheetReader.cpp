#include "platform/workbook/FreeXlSheetReader.h"

#include "platform/text/Cp1252.h"
#include "platform/text/FileNames.h"
#include "platform/text/FileReading.h"
#include "platform/workbook/CellName.h"
#include "platform/workbook/CellValueText.h"
#include "platform/workbook/SavedActiveSheet.h"
#include "platform/workbook/UserLocale.h"

#include <freexl.h>

#include <cerrno>
#include <memory>
#include <optional>

namespace {

// A whole .xls workbook of a class list is a few hundred kilobytes; FreeXL itself reads any file it
// opens whole, so a larger one is refused before it does.
constexpr std::uintmax_t kLargestWorkbook = 256u << 20;
// The most rows and columns a sheet of these formats holds. FreeXL passes on whatever dimensions a
// damaged file claims, and every cell within them is read, so a claim beyond these is refused.
constexpr unsigned kMostRows = 65536;
constexpr unsigned kMostColumns = 256;

std::string inQuotes(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

std::string notAWorkbook(const std::string& path)
{
    return "The file " + inQuotes(path) + " is not an Excel workbook.";
}

std::string openFailureReason(int code, const std::string& path, std::string_view fileBytes)
{
    // Every workbook of the formats FreeXL reads is a compound file; FreeXL reports a short file of
    // any other kind as a read error, which would call it damaged.
    if (code != FREEXL_FILE_NOT_FOUND && !isCompoundFile(fileBytes))
        code = FREEXL_INVALID_CFBF_HEADER;
    switch (code) {
    case FREEXL_FILE_NOT_FOUND:
        return "The file " + inQuotes(path) + " does not exist or cannot be read.";
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return notAWorkbook(path);
    case FREEXL_INSUFFICIENT_MEMORY:
        return "There is not enough memory to open " + inQuotes(path) + ".";
    default:
        return "The workbook " + inQuotes(path) + " is damaged (FreeXL error " + std::to_string(code) + ").";
    }
}

// The bytes are read before FreeXL opens the file, so that a folder, a pipe or a device is refused
// without FreeXL waiting on it, and a file far beyond any workbook is refused before it is parsed.
std::optional<std::string> fileProblem(const FileContents& contents, const std::string& path)
{
    switch (contents.errorNumber) {
    case 0:
        return std::nullopt;
    case EISDIR:
    case ENODEV:
        return notAWorkbook(path);
    case EFBIG:
        return "The file " + inQuotes(path) + " is far too large for a class list.";
    default:
        return openFailureReason(FREEXL_FILE_NOT_FOUND, path, {});
    }
}

std::optional<unsigned> workbookInfo(const void* handle, unsigned short what)
{
    unsigned value = 0;
    if (freexl_get_info(handle, what, &value) != FREEXL_OK)
        return std::nullopt;
    return value;
}

struct FreeXlCloser {
    void operator()(const void* handle) const { freexl_close(handle); }
};
using FreeXlHandle = std::unique_ptr<const void, FreeXlCloser>;

} // namespace

FreeXlSheetReader::FreeXlSheetReader(std::string decimalSeparator)
    : m_decimalSeparator(std::move(decimalSeparator))
{
}

FreeXlSheetReader::FreeXlSheetReader()
    : FreeXlSheetReader(userDecimalSeparator())
{
}

WorkbookStatus FreeXlSheetReader::readActiveSheet(std::string_view fullPath, SheetCells& cells)
{
    cells.cells.clear();
    const std::string path(fullPath);
    const FileContents contents = ReadWholeFile(filenames::nativePath(path), kLargestWorkbook);
    if (const auto problem = fileProblem(contents, path))
        return WorkbookStatus::failure(*problem);
    const void* opened = nullptr;
    const int code = freexl_open(filenames::nativePath(path).c_str(), &opened);
    // FreeXL may have allocated part of its state before it failed, and asks to be closed anyway.
    const FreeXlHandle handle(opened);
    if (code != FREEXL_OK)
        return WorkbookStatus::failure(openFailureReason(code, path, contents.bytes));
    if (workbookInfo(handle.get(), FREEXL_BIFF_PASSWORD) == FREEXL_BIFF_OBFUSCATED)
        return WorkbookStatus::failure("The workbook " + inQuotes(path) + " is protected by a password.");
    WorkbookStatus status = selectSavedActiveSheet(handle.get(), path, contents.bytes);
    if (status.ok())
        status = readCells(handle.get(), path, cells);
    if (!status.ok())
        cells.cells.clear();
    return status;
}

WorkbookStatus FreeXlSheetReader::selectSavedActiveSheet(const void* handle, const std::string& path,
    std::string_view fileBytes)
{
    const auto sheetCount = workbookInfo(handle, FREEXL_BIFF_SHEET_COUNT).value_or(0);
    if (sheetCount == 0)
        return WorkbookStatus::failure("The workbook " + inQuotes(path) + " holds no sheet.");
    // FreeXL reads every sheet but keeps nothing of the workbook's window record, so the tab that
    // was active is read from the file itself, through the sector chains that FreeXL exposes.
    const NextSector nextSector = [handle](std::uint32_t sector) -> std::optional<std::uint32_t> {
        unsigned next = 0;
        if (freexl_get_FAT_entry(handle, sector, &next) != FREEXL_OK)
            return std::nullopt;
        return next;
    };
    const auto saved = savedActiveSheet(fileBytes, nextSector);
    m_sheetIndex = saved && *saved < sheetCount ? *saved : 0;
    if (freexl_select_active_worksheet(handle, static_cast<unsigned short>(m_sheetIndex)) != FREEXL_OK)
        return WorkbookStatus::failure("The sheet of the workbook " + inQuotes(path) + " cannot be read.");
    return WorkbookStatus::success();
}

WorkbookStatus FreeXlSheetReader::readCells(const void* handle, const std::string& path, SheetCells& cells) const
{
    unsigned rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
        return WorkbookStatus::failure("The sheet of the workbook " + inQuotes(path) + " cannot be read.");
    if (rows > kMostRows || columns > kMostColumns) {
        return WorkbookStatus::failure("The workbook " + inQuotes(path) + " is damaged (its sheet claims "
            + std::to_string(rows) + " rows and " + std::to_string(columns) + " columns).");
    }
    std::size_t textBytes = 0;
    for (unsigned row = 0; row < rows; ++row) {
        for (unsigned column = 0; column < columns; ++column) {
            std::string text;
            const WorkbookStatus status = cellText(handle, path, { row, column }, text);
            if (!status.ok())
                return status;
            if (text.empty())
                continue;
            textBytes += text.size();
            if (cells.cells.size() == SheetCells::kMaxCells || textBytes > SheetCells::kMaxTextBytes)
                return WorkbookStatus::failure("The sheet of the workbook " + inQuotes(path) + " is far too large for a class list.");
            cells.cells.emplace_hint(cells.cells.end(), std::pair(row, column), std::move(text));
        }
    }
    return WorkbookStatus::success();
}

WorkbookStatus FreeXlSheetReader::cellText(const void* handle, const std::string& path, CellPosition position,
    std::string& text) const
{
    FreeXL_CellValue value {};
    const int code = freexl_get_cell_value(handle, position.row, static_cast<unsigned short>(position.column), &value);
    const auto unreadable = [&](std::string_view why) {
        return WorkbookStatus::failure("Cell " + cellName(position) + " of " + inQuotes(path) + " cannot be read ("
            + std::string(why) + ").");
    };
    if (code != FREEXL_OK)
        return unreadable("FreeXL error " + std::to_string(code));
    switch (value.type) {
    case FREEXL_CELL_NULL:
        return WorkbookStatus::success();
    case FREEXL_CELL_INT:
        text = std::to_string(value.value.int_value);
        return WorkbookStatus::success();
    case FREEXL_CELL_DOUBLE:
        text = numberText(value.value.double_value, m_decimalSeparator);
        return WorkbookStatus::success();
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        text = value.value.text_value ? cp1252::fromUtf8(value.value.text_value) : std::string();
        return WorkbookStatus::success();
    default:
        return unreadable("a value of an unknown kind");
    }
}
