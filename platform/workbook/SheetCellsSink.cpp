/*
 * Fills a SheetCells one cell at a time, emptying it first and refusing further cells once a limit
 * is passed.
 */
#include "platform/workbook/SheetCellsSink.h"

#include "platform/workbook/CellName.h"

SheetCellsSink::SheetCellsSink(SheetCells& cells)
    : m_cells(cells)
{
    m_cells.cells.clear();
}

bool SheetCellsSink::add(std::uint64_t row, std::uint64_t column, std::string text)
{
    if (m_full)
        return false;
    // A skipped cell gives true, because false would tell the reader to stop.
    if (text.empty() || row >= kNamedRows || column >= kNamedColumns)
        return true;
    m_textBytes += text.size();
    if (m_cells.cells.size() >= SheetCells::kMaxCells || m_textBytes > SheetCells::kMaxTextBytes) {
        m_full = true;
        return false;
    }
    m_cells.cells.insert_or_assign({ static_cast<unsigned>(row), static_cast<unsigned>(column) }, std::move(text));
    return true;
}
