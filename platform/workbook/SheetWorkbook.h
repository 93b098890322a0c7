#pragma once
// The four workbook operations over any SheetReader: opening a workbook reads its active sheet
// whole into cells, and every cell text afterwards is looked up in them. Which reader reads the file,
// and whether it runs in this process, is the caller's choice; cell names are checked here, so every
// kind of file refuses the same names the same way.

#include "platform/workbook/SheetReader.h"
#include "platform/workbook/WorkbookAccess.h"

#include <string>

class SheetWorkbook final : public WorkbookAccess {
public:
    explicit SheetWorkbook(SheetReader& reader);

    WorkbookStatus start() override;
    WorkbookStatus openWorkbook(std::string_view fullPath) override;
    WorkbookStatus cellText(std::string_view cellName, std::string& text) override;
    void quit() override;

private:
    SheetReader& m_reader;
    SheetCells m_sheet;
    bool m_bOpen = false;
};
