/*
 * Converts cell names to positions counted from 0 and back, treating the column letters as a
 * base-26 number whose digits run from 1 to 26, with no zero.
 */
#include "platform/workbook/CellName.h"

namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

std::optional<CellPosition> parseCellName(std::string_view name)
{
    std::size_t letters = 0;
    unsigned column = 0;
    // Clearing bit 0x20 makes a letter a capital; "AB" gives 1 * 26 + 2 = 28, returned as column
    // 27.
    for (; letters < name.size() && letters < 3 && isAsciiLetter(name[letters]); ++letters)
        column = column * 26 + static_cast<unsigned>((name[letters] & ~0x20) - 'A' + 1);
    // A fourth letter lands here and fails the digit check below.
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
    return CellPosition { row - 1, column - 1 };
}

std::string cellName(CellPosition position)
{
    constexpr unsigned kLetters = 26;
    std::string letters;
    // Column 27 starts as 28: 27 % 26 gives 'B', then 27 / 26 leaves 1, which puts 'A' in front.
    for (unsigned column = position.column + 1; column > 0; column = (column - 1) / kLetters)
        letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % kLetters));
    return letters + std::to_string(position.row + 1);
}
