/*
 * Answers cell lookups from a sheet held in memory, so the file is not touched again after
 * openWorkbook. The reader is held by reference and must outlive this object.
 */
#include "platform/workbook/SheetWorkbook.h"

#include "platform/workbook/CellName.h"

SheetWorkbook::SheetWorkbook(SheetReader& reader)
    : m_reader(reader)
{
}

WorkbookStatus SheetWorkbook::start()
{
    return WorkbookStatus::success();
}

WorkbookStatus SheetWorkbook::openWorkbook(std::string_view fullPath)
{
    // The old sheet goes before the reader runs, so a failed opening cannot leave its cells
    // readable.
    quit();
    const WorkbookStatus status = m_reader.readActiveSheet(fullPath, m_sheet);
    m_bOpen = status.ok();
    if (!m_bOpen)
        m_sheet.cells.clear();
    return status;
}

WorkbookStatus SheetWorkbook::cellText(std::string_view cellName, std::string& text)
{
    text.clear();
    if (!m_bOpen)
        return WorkbookStatus::failure("No workbook is open.");
    const auto position = parseCellName(cellName);
    if (!position)
        return WorkbookStatus::failure("\"" + std::string(cellName) + "\" is not a cell name.");
    const auto cell = m_sheet.cells.find({ position->row, position->column });
    // A missing cell is an empty one, not an error, and text was cleared above.
    if (cell != m_sheet.cells.end())
        text = cell->second;
    return WorkbookStatus::success();
}

void SheetWorkbook::quit()
{
    m_sheet.cells.clear();
    m_bOpen = false;
}
