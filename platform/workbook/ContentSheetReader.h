#pragma once
// The sheet reader Tarvel opens every class list with: it tells the file's kind from its bytes (see
// WorkbookKind) and hands the file to the reader of that kind. The .xls reader is its owner's, given
// at construction; the others are its own. A file of no kind it knows is refused, naming the file.

#include "platform/workbook/CsvSheetReader.h"
#include "platform/workbook/OdsSheetReader.h"
#include "platform/workbook/XlsxSheetReader.h"

class ContentSheetReader final : public SheetReader {
public:
    explicit ContentSheetReader(SheetReader& xlsReader);

    WorkbookStatus readActiveSheet(std::string_view fullPath, SheetCells& cells) override;

private:
    SheetReader& m_xlsReader;
    XlsxSheetReader m_xlsxReader;
    OdsSheetReader m_odsReader;
    CsvSheetReader m_csvReader;
};
