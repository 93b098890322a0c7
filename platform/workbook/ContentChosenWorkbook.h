#pragma once
// Tarvel's workbook provider while the .xls provider still answers the four operations itself: a
// file whose bytes make it an .xls workbook goes to FreeXlWorkbook, every other to a SheetWorkbook
// over the content-chosen sheet reader. Once .xls files are read into plain cells too, a
// SheetWorkbook over ContentSheetReader alone takes this class's place.

#include "platform/workbook/ContentSheetReader.h"
#include "platform/workbook/FreeXlWorkbook.h"
#include "platform/workbook/SheetWorkbook.h"

class ContentChosenWorkbook final : public WorkbookAccess {
public:
    ContentChosenWorkbook();

    WorkbookStatus start() override;
    WorkbookStatus openWorkbook(std::string_view fullPath) override;
    WorkbookStatus cellText(std::string_view cellName, std::string& text) override;
    void quit() override;

private:
    // Stands in the content-chosen reader's .xls place, which openWorkbook never lets it reach.
    class XlsElsewhere final : public SheetReader {
    public:
        WorkbookStatus readActiveSheet(std::string_view fullPath, SheetCells& cells) override;
    };

    FreeXlWorkbook m_xls;
    XlsElsewhere m_xlsElsewhere;
    ContentSheetReader m_reader { m_xlsElsewhere };
    SheetWorkbook m_sheet { m_reader };
    WorkbookAccess* m_open = &m_sheet;
};
