#pragma once
// Cell names as the workbook operations take them ("B2", "aa10"): one to three column letters in
// either case, then a row number from 1 of at most seven digits. The limits keep the arithmetic
// inside its types. Rows and columns count from 0, as SheetCells holds them.

#include <optional>
#include <string>
#include <string_view>

struct CellPosition {
    unsigned row = 0;
    unsigned column = 0;
};

std::optional<CellPosition> parseCellName(std::string_view name);
// The name of a cell, in capitals: row 0, column 27 is "AB1".
std::string cellName(CellPosition position);
