#pragma once
// The workbook reader for .xls files (the binary format of 1997 to 2003 and the one before it),
// read by the FreeXL library without any spreadsheet program. FreeXL parses the whole file when it
// opens it; the active sheet is then copied into cells and FreeXL's state released, so nothing is
// held between reads. FreeXL has faults of its own on crafted files (reads and writes outside its
// buffers, runaway allocations, long stalls), so the programs run this reader only behind
// IsolatedSheetReader.
//
// The sheet taken is the one whose tab was active when the workbook was saved; where the file does
// not say, the first. Cell texts follow what a spreadsheet shows in the user's locale: a whole number
// as its digits, any other number with up to 15 significant digits and the locale's decimal
// separator, a text as it stands (UTF-8 in the file, Windows-1252 here, "?" for what that code page
// lacks), a date or time as FreeXL gives it (year-month-day, hours:minutes:seconds).
//
// Failures, each reported with the file or cell named: a missing file, a file that is not a
// workbook, a damaged or password-protected one, one without sheets, a sheet beyond the limits of
// SheetCells, and any cell FreeXL cannot read.

#include "platform/workbook/CellName.h"
#include "platform/workbook/SheetReader.h"

#include <string>

class FreeXlSheetReader final : public SheetReader {
public:
    // The separator for fractions, in Windows-1252; the user's by default.
    explicit FreeXlSheetReader(std::string decimalSeparator);
    FreeXlSheetReader();

    WorkbookStatus readActiveSheet(std::string_view fullPath, SheetCells& cells) override;

    // The index among the workbook's sheets of the sheet that the last successful read took.
    unsigned sheetIndex() const { return m_sheetIndex; }

private:
    WorkbookStatus selectSavedActiveSheet(const void* handle, const std::string& path, std::string_view fileBytes);
    WorkbookStatus readCells(const void* handle, const std::string& path, SheetCells& cells) const;
    WorkbookStatus cellText(const void* handle, const std::string& path, CellPosition position, std::string& text) const;

    std::string m_decimalSeparator;
    unsigned m_sheetIndex = 0;
};
