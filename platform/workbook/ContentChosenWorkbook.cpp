/*
 * Picks one of two providers from the bytes of each file it opens, and sends later cell reads to
 * the one chosen last.
 */
#include "platform/workbook/ContentChosenWorkbook.h"

#include "platform/workbook/WorkbookKind.h"

WorkbookStatus ContentChosenWorkbook::XlsElsewhere::readActiveSheet(std::string_view fullPath, SheetCells& cells)
{
    cells.cells.clear();
    return WorkbookStatus::failure("The workbook \"" + std::string(fullPath) + "\" is read by FreeXlWorkbook.");
}

ContentChosenWorkbook::ContentChosenWorkbook() = default;

WorkbookStatus ContentChosenWorkbook::start()
{
    return WorkbookStatus::success();
}

WorkbookStatus ContentChosenWorkbook::openWorkbook(std::string_view fullPath)
{
    quit();
    // The cast gives both branches one pointer type, which two unrelated classes lack.
    m_open = workbookKind(fullPath) == WorkbookKind::Xls ? static_cast<WorkbookAccess*>(&m_xls) : &m_sheet;
    return m_open->openWorkbook(fullPath);
}

WorkbookStatus ContentChosenWorkbook::cellText(std::string_view cellName, std::string& text)
{
    // Never null: m_open starts at m_sheet, and quit leaves it pointing where it was.
    return m_open->cellText(cellName, text);
}

void ContentChosenWorkbook::quit()
{
    m_xls.quit();
    m_sheet.quit();
}
