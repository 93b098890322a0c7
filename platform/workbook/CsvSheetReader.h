#pragma once
// The sheet reader for class lists exported as text (.csv), through libcsv. The separator is the one
// of ";", "," and TAB that the first record holds most (";" being what French office suites write);
// fields follow RFC 4180: quoted fields, doubled quotes inside them, line breaks inside quotes. Text
// that is well-formed UTF-8 (with or without its byte-order mark) is converted to Windows-1252 by the
// students file's rule, any other is taken as Windows-1252 already. Records are rows from 1 and
// fields columns from A, as the conversion names cells; an empty line is an empty row. Fields are
// kept as they stand, spaces included. The file is read whole, so one larger than a sheet's text
// limit is refused.

#include "platform/workbook/SheetReader.h"

class CsvSheetReader final : public SheetReader {
public:
    WorkbookStatus readActiveSheet(std::string_view fullPath, SheetCells& cells) override;
};
