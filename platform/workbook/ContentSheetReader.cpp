/*
 * Passes a file to the reader its bytes call for and returns that reader's status unchanged; cells
 * is emptied first, so a refusal made here leaves nothing from an earlier read.
 */
#include "platform/workbook/ContentSheetReader.h"

#include "platform/workbook/SheetFailures.h"
#include "platform/workbook/WorkbookKind.h"

// Only a reference is kept, so xlsReader must outlive this object.
ContentSheetReader::ContentSheetReader(SheetReader& xlsReader)
    : m_xlsReader(xlsReader)
{
}

WorkbookStatus ContentSheetReader::readActiveSheet(std::string_view fullPath, SheetCells& cells)
{
    cells.cells.clear();
    switch (workbookKind(fullPath)) {
    case WorkbookKind::Missing:
        return sheetfailure::missing(fullPath);
    case WorkbookKind::Xls:
        return m_xlsReader.readActiveSheet(fullPath, cells);
    case WorkbookKind::Xlsx:
        return m_xlsxReader.readActiveSheet(fullPath, cells);
    case WorkbookKind::Ods:
        return m_odsReader.readActiveSheet(fullPath, cells);
    case WorkbookKind::Csv:
        return m_csvReader.readActiveSheet(fullPath, cells);
    case WorkbookKind::Unknown:
        break;
    }
    return sheetfailure::notAWorkbook(fullPath);
}
