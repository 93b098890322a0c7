#pragma once
// The workbook provider for .xls files (the binary format of 1997 to 2003 and the one before it),
// read by the FreeXL library without any spreadsheet program. The whole file is parsed when it is
// opened and released by quit, by the next open or by the destructor; nothing else is held.
//
// The sheet taken is the one whose tab was active when the workbook was saved; where the file does
// not say, the first. Cell texts follow what a spreadsheet shows in the user's locale: a whole number
// as its digits, any other number with up to 15 significant digits and the locale's decimal
// separator, a text as it stands (UTF-8 in the file, Windows-1252 here, "?" for what that code page
// lacks), a date or time as FreeXL gives it (year-month-day, hours:minutes:seconds), an empty cell or
// one outside the sheet's used range empty.
//
// Failures, each reported with the file or cell named: a missing file, a file that is not a
// workbook, a damaged or password-protected one, one without sheets, a cell name that is not one,
// and any cell FreeXL cannot read.

#include "platform/workbook/WorkbookAccess.h"

#include <string>

class FreeXlWorkbook final : public WorkbookAccess {
public:
    // The separator for fractions, in Windows-1252; the user's by default.
    explicit FreeXlWorkbook(std::string decimalSeparator);
    FreeXlWorkbook();
    FreeXlWorkbook(const FreeXlWorkbook&) = delete;
    FreeXlWorkbook& operator=(const FreeXlWorkbook&) = delete;
    ~FreeXlWorkbook() override;

    WorkbookStatus start() override;
    WorkbookStatus openWorkbook(std::string_view fullPath) override;
    WorkbookStatus cellText(std::string_view cellName, std::string& text) override;
    void quit() override;

    // The index among the workbook's sheets of the sheet that cellText reads.
    unsigned sheetIndex() const { return m_sheetIndex; }

private:
    WorkbookStatus selectSavedActiveSheet();

    std::string m_decimalSeparator;
    const void* m_handle = nullptr;
    std::string m_path;
    unsigned m_sheetIndex = 0;
};
