#pragma once
// The sheet reader for .xlsx workbooks (Office Open XML), through libzip and expat without any
// spreadsheet program. It reads the workbook's sheet list and view for the tab that was active when
// the file was saved (else the first), the shared strings, the cell styles (to tell dates from other
// numbers) and that one sheet, each as it inflates; every entry is bounded in size and the sheet by
// SheetCells' limits. Texts are shared, inline or formula results; booleans 1 or 0, as the .xls
// provider shows them; errors and merged-away cells empty. Nothing is kept between reads.

#include "platform/workbook/SheetReader.h"

#include <string>

class XlsxSheetReader final : public SheetReader {
public:
    // The separator for fractions, in Windows-1252; the user's by default.
    explicit XlsxSheetReader(std::string decimalSeparator);
    XlsxSheetReader();

    WorkbookStatus readActiveSheet(std::string_view fullPath, SheetCells& cells) override;

private:
    std::string m_decimalSeparator;
};
