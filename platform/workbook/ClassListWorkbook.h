#pragma once
// The workbook operations Tarvel opens class lists with: a file of any kind it reads (.xls, .xlsx,
// .ods, .csv, told apart by their bytes) is read whole in a child process, so that a crash, a
// runaway allocation or a hang inside a reader gives a failure and never takes the students
// already typed with it.

#include "platform/workbook/ContentSheetReader.h"
#include "platform/workbook/FreeXlSheetReader.h"
#include "platform/workbook/IsolatedSheetReader.h"
#include "platform/workbook/SheetWorkbook.h"

class ClassListWorkbook final : public WorkbookAccess {
public:
    ClassListWorkbook() = default;
    ClassListWorkbook(const ClassListWorkbook&) = delete;
    ClassListWorkbook& operator=(const ClassListWorkbook&) = delete;

    WorkbookStatus start() override { return m_workbook.start(); }
    WorkbookStatus openWorkbook(std::string_view fullPath) override { return m_workbook.openWorkbook(fullPath); }
    WorkbookStatus cellText(std::string_view cellName, std::string& text) override
    {
        return m_workbook.cellText(cellName, text);
    }
    void quit() override { m_workbook.quit(); }

private:
    FreeXlSheetReader m_freeXlReader;
    ContentSheetReader m_contentReader { m_freeXlReader };
    IsolatedSheetReader m_isolatedReader { m_contentReader };
    SheetWorkbook m_workbook { m_isolatedReader };
};
