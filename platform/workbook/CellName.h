#pragma once
// The name of a cell as the conversion writes it ("B12"): one to three column letters, in either
// case, then a row number from 1 of at most seven digits. The limits keep the arithmetic inside its
// types, and mark the last row and column a provider needs to keep.

#include <optional>
#include <string>
#include <string_view>

struct CellPosition {
    // Both from 0: "A1" is row 0, column 0.
    unsigned row = 0;
    unsigned column = 0;
};

inline constexpr unsigned kNamedRows = 9'999'999;
// "ZZZ" is column 18278.
inline constexpr unsigned kNamedColumns = 26 + 26 * 26 + 26 * 26 * 26;

std::optional<CellPosition> parseCellName(std::string_view name);
// The name of a cell, in capitals: row 0, column 27 is "AB1".
std::string cellName(CellPosition position);
