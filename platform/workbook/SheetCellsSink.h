#pragma once
// Where a reader puts the cells it finds, keeping SheetCells' limits: the sink counts the cells and
// their text, and says when the sheet has gone beyond either, so that the reader can stop reading.
// Cells past the last row or column a cell name can reach are not kept, since no one can ask for them.

#include "platform/workbook/SheetReader.h"

#include <cstdint>
#include <string>

class SheetCellsSink {
public:
    explicit SheetCellsSink(SheetCells& cells);

    // Keeps the cell when its text is not empty; false once the sheet is beyond the limits.
    bool add(std::uint64_t row, std::uint64_t column, std::string text);
    bool full() const { return m_full; }

private:
    SheetCells& m_cells;
    std::size_t m_textBytes = 0;
    bool m_full = false;
};
