#include "platform/workbook/FreeXlWorkbook.h"

#include "platform/text/Cp1252.h"
#include "platform/text/FileNames.h"
#include "platform/workbook/SavedActiveSheet.h"
#include "platform/workbook/UserLocale.h"

#include <freexl.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>

namespace {

struct CellPosition {
    unsigned row = 0;
    unsigned short column = 0;
};

bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A cell name is one to three column letters, in either case, then a row number from 1 of at most
// seven digits; the limits keep the arithmetic inside its types.
std::optional<CellPosition> parseCellName(std::string_view name)
{
    std::size_t letters = 0;
    unsigned column = 0;
    for (; letters < name.size() && letters < 3 && isAsciiLetter(name[letters]); ++letters)
        column = column * 26 + static_cast<unsigned>((name[letters] & ~0x20) - 'A' + 1);
    const std::string_view digits = name.substr(letters);
    if (letters == 0 || digits.empty() || digits.size() > 7)
        return std::nullopt;
    unsigned row = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        row = row * 10 + static_cast<unsigned>(c - '0');
    }
    if (row == 0)
        return std::nullopt;
    return CellPosition { row - 1, static_cast<unsigned short>(column - 1) };
}

std::string inQuotes(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// Read through a C stream, which reports a folder or an unreadable file as a short read rather than
// by throwing.
std::string fileBytes(const std::string& windows1252Path, std::size_t limit = std::string::npos)
{
    std::string bytes;
    std::FILE* file = std::fopen(filenames::nativePath(windows1252Path).c_str(), "rb");
    if (!file)
        return bytes;
    char block[4096];
    for (std::size_t count; bytes.size() < limit && (count = std::fread(block, 1, sizeof block, file)) > 0;)
        bytes.append(block, count);
    std::fclose(file);
    return bytes.substr(0, limit);
}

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
    text.clear();
    if (!m_handle)
        return WorkbookStatus::failure("No workbook is open.");
    const auto position = parseCellName(cellName);
    if (!position)
        return WorkbookStatus::failure(inQuotes(cellName) + " is not a cell name.");
    FreeXL_CellValue value {};
    const int code = freexl_get_cell_value(m_handle, position->row, position->column, &value);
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
        text = numberText(value.value.double_value);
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

void FreeXlWorkbook::quit()
{
    if (m_handle)
        freexl_close(m_handle);
    m_handle = nullptr;
    m_path.clear();
    m_sheetIndex = 0;
}

// Fifteen significant digits is what a spreadsheet's own conversion of a number to text keeps; a
// whole number within them is written without a fraction, so a student number stays its digits.
std::string FreeXlWorkbook::numberText(double value) const
{
    char digits[64];
    const bool whole = std::fabs(value) < 1e15 && value == std::trunc(value);
    const auto result = whole
        ? std::to_chars(std::begin(digits), std::end(digits), value == 0 ? 0.0 : value, std::chars_format::fixed, 0)
        : std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::general, 15);
    std::string text;
    for (const char* c = digits; c != result.ptr; ++c) {
        if (*c == '.')
            text += m_decimalSeparator;
        else
            text += *c == 'e' ? 'E' : *c;
    }
    return text;
}
