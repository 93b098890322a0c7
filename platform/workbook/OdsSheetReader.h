#pragma once
// The sheet reader for .ods workbooks (OpenDocument spreadsheets), through libzip and expat without
// any spreadsheet program. The table taken is the one the settings name as active when the file was
// saved, else the first; its rows and cells are read as content.xml inflates, repeated rows and
// columns expanded only where they hold something, so the millions of empty cells a writer may
// declare cost nothing. Texts are the cell's paragraphs joined by line breaks; numbers, percentages
// and currencies their value; dates and times as the .xls provider writes them; booleans 1 or 0;
// covered (merged) cells and annotations empty.

#include "platform/workbook/SheetReader.h"

#include <string>

class OdsSheetReader final : public SheetReader {
public:
    // The separator for fractions, in Windows-1252; the user's by default.
    explicit OdsSheetReader(std::string decimalSeparator);
    OdsSheetReader();

    WorkbookStatus readActiveSheet(std::string_view fullPath, SheetCells& cells) override;

private:
    std::string m_decimalSeparator;
};
