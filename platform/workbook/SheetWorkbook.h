#pragma once
// The four workbook operations answered from the cells a SheetReader read: opening reads the whole
// active sheet at once, and each cell name is then looked up in those cells. Whatever the kind of
// file, the conversion above sees one provider.

#include "platform/workbook/SheetReader.h"

class SheetWorkbook final : public WorkbookAccess {
public:
    explicit SheetWorkbook(SheetReader& reader);

    WorkbookStatus start() override;
    WorkbookStatus openWorkbook(std::string_view fullPath) override;
    // Cell names as FreeXlWorkbook takes them: 1 to 3 letters, then a row from 1 to 9999999.
    WorkbookStatus cellText(std::string_view cellName, std::string& text) override;
    void quit() override;

private:
    SheetReader& m_reader;
    SheetCells m_cells;
    bool m_open = false;
};
