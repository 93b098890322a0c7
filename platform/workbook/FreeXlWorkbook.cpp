/*
 * Opens an .xls workbook through FreeXL and answers requests for single cells by name, keeping the
 * library's handle from one call to the next. openWorkbook closes whatever was open, opens the
 * file, refuses a password-protected one and selects the sheet to read; cellText then asks FreeXL
 * for one cell at a time and turns its value into Windows-1252 text. A non-null m_handle means a
 * workbook is open, and the failure paths after opening go through quit, so cellText gives a
 * failure until an openWorkbook succeeds.
 */
#include "platform/workbook/FreeXlWorkbook.h"

#include "platform/text/Cp1252.h"
#include "platform/text/FileNames.h"
#include "platform/workbook/CellName.h"
#include "platform/workbook/CellValueText.h"
#include "platform/workbook/FileBytes.h"
#include "platform/workbook/SavedActiveSheet.h"
#include "platform/workbook/UserLocale.h"

#include <freexl.h>

#include <optional>

namespace {

std::string inQuotes(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// Turns a FreeXL error code into a message that names the file. The code may first be replaced by
// what the file's opening bytes show, and only the signature's length is read for that.
std::string openFailureReason(int code, const std::string& path)
{
    // Every workbook of the formats FreeXL reads is a compound file; FreeXL reports a short file of
    // any other kind as a read error, which would call it damaged.
    if (code != FREEXL_FILE_NOT_FOUND && !isCompoundFile(fileBytes(path, kCompoundFileSignatureSize)))
        code = FREEXL_INVALID_CFBF_HEADER;
    switch (code) {
    case FREEXL_FILE_NOT_FOUND:
        return "The file " + inQuotes(path) + " does not exist or cannot be read.";
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return "The file " + inQuotes(path) + " is not an Excel workbook.";
    case FREEXL_INSUFFICIENT_MEMORY:
        return "There is not enough memory to open " + inQuotes(path) + ".";
    default:
        return "The workbook " + inQuotes(path) + " is damaged (FreeXL error " + std::to_string(code) + ").";
    }
}

// An empty result means FreeXL could not answer. Compared with a plain value it is unequal, so an
// unanswered password query lets the opening go on, while an unanswered sheet count is taken as 0
// and refused.
std::optional<unsigned> workbookInfo(const void* handle, unsigned short what)
{
    unsigned value = 0;
    if (freexl_get_info(handle, what, &value) != FREEXL_OK)
        return std::nullopt;
    return value;
}

} // namespace

FreeXlWorkbook::FreeXlWorkbook(std::string decimalSeparator)
    : m_decimalSeparator(std::move(decimalSeparator))
{
}

FreeXlWorkbook::FreeXlWorkbook()
    : FreeXlWorkbook(userDecimalSeparator())
{
}

FreeXlWorkbook::~FreeXlWorkbook()
{
    quit();
}

WorkbookStatus FreeXlWorkbook::start()
{
    return WorkbookStatus::success();
}

WorkbookStatus FreeXlWorkbook::openWorkbook(std::string_view fullPath)
{
    quit();
    const std::string path(fullPath);
    const void* handle = nullptr;
    const int code = freexl_open(filenames::nativePath(path).c_str(), &handle);
    if (code != FREEXL_OK) {
        // FreeXL may have allocated part of its state before it failed, and asks to be closed anyway.
        if (handle)
            freexl_close(handle);
        return WorkbookStatus::failure(openFailureReason(code, path));
    }
    // The handle becomes a member only once the open has succeeded; from here on quit is what
    // releases it.
    m_handle = handle;
    m_path = path;
    if (workbookInfo(m_handle, FREEXL_BIFF_PASSWORD) == FREEXL_BIFF_OBFUSCATED) {
        quit();
        return WorkbookStatus::failure("The workbook " + inQuotes(path) + " is protected by a password.");
    }
    return selectSavedActiveSheet();
}

WorkbookStatus FreeXlWorkbook::selectSavedActiveSheet()
{
    const auto sheetCount = workbookInfo(m_handle, FREEXL_BIFF_SHEET_COUNT).value_or(0);
    if (sheetCount == 0) {
        // quit clears m_path, so the message needs a copy taken before it.
        const std::string path = m_path;
        quit();
        return WorkbookStatus::failure("The workbook " + inQuotes(path) + " holds no sheet.");
    }
    // FreeXL reads every sheet but keeps nothing of the workbook's window record, so the tab that
    // was active is read from the file itself, through the sector chains that FreeXL exposes.
    const NextSector nextSector = [this](std::uint32_t sector) -> std::optional<std::uint32_t> {
        unsigned next = 0;
        if (freexl_get_FAT_entry(m_handle, sector, &next) != FREEXL_OK)
            return std::nullopt;
        return next;
    };
    const auto saved = savedActiveSheet(fileBytes(m_path), nextSector);
    // A saved index counts only if it names an existing sheet: of 3 sheets, a saved 2 is kept,
    // while a saved 3 or none at all gives 0, the first sheet.
    m_sheetIndex = saved && *saved < sheetCount ? *saved : 0;
    if (freexl_select_active_worksheet(m_handle, static_cast<unsigned short>(m_sheetIndex)) != FREEXL_OK) {
        const std::string path = m_path;
        quit();
        return WorkbookStatus::failure("The sheet of the workbook " + inQuotes(path) + " cannot be read.");
    }
    return WorkbookStatus::success();
}

WorkbookStatus FreeXlWorkbook::cellText(std::string_view cellName, std::string& text)
{
    // Cleared first, so that an empty cell and every failure leave no text from an earlier call.
    text.clear();
    if (!m_handle)
        return WorkbookStatus::failure("No workbook is open.");
    // "B12" becomes row 11, column 1, counted from 0 as FreeXL counts them. Three letters reach
    // column 18277 at most, so the cast to unsigned short below loses nothing.
    const auto position = parseCellName(cellName);
    if (!position)
        return WorkbookStatus::failure(inQuotes(cellName) + " is not a cell name.");
    FreeXL_CellValue value {};
    const int code = freexl_get_cell_value(m_handle, position->row, static_cast<unsigned short>(position->column), &value);
    // A cell beyond the sheet's used range holds nothing, as it does in a spreadsheet.
    if (code == FREEXL_ILLEGAL_CELL_ROW_COL)
        return WorkbookStatus::success();
    const auto unreadable = [&](std::string_view why) {
        return WorkbookStatus::failure("Cell " + std::string(cellName) + " of " + inQuotes(m_path) + " cannot be read ("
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
        // With "," as separator 0.5 reads "0,5", while 12.0 reads "12".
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

// Can be called repeatedly: the handle is nulled after closing, so a second call, such as the
// destructor's, closes nothing twice.
void FreeXlWorkbook::quit()
{
    if (m_handle)
        freexl_close(m_handle);
    m_handle = nullptr;
    m_path.clear();
    m_sheetIndex = 0;
}
