#include "MarksRecorders.h"

#include "students/marks/CFinalReport.h"
#include "students/marks/CMarksWorkbook.h"

#include "support/CurrentFolder.h"
#include "support/FileContents.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The workbook is read back by openpyxl, a reader we did not write, and compared with the report.
int CheckAgainstReport(const std::filesystem::path& workbook, const std::filesystem::path& report)
{
    const std::string command = std::string(SYSTEM_PYTHON3 " " TEST_DATA_DIR "/read_marks_workbook.py \"")
        + workbook.string() + "\" \"" + report.string() + "\"";
    return std::system(command.c_str());
}

} // namespace

TEST(MarksWorkbook, HoldsTheReportsRowsMarksAsNumbersItsStatisticsAndAChartOfTheMarks)
{
    const struct {
        const char* language;
        const char* fixture;
        std::vector<int> deletedListRows;
        PaperNumbers paperNumbers;
        const char* report;
        const char* workbook;
    } cases[] = {
        { "FR", "fr-identite.htm", { 1 }, PaperNumbers::Written, "Notes (finales).htm", "Notes (finales).xlsx" },
        { "EN", "en-identity.htm", {}, PaperNumbers::Omitted, "Marks (final).htm", "Marks (final).xlsx" },
        { "ES", "classe-1re-s2.htm", {}, PaperNumbers::Written, "Notes (finales).htm", "Notes (finales).xlsx" },
    };
    for (const auto& c : cases) {
        ScopedCurrentFolder folder;
        RecordedEditor recorded(c.language);
        ASSERT_GT(recorded.Read(c.fixture), 0) << c.fixture;
        recorded.editor.DeleteListRows(c.deletedListRows);
        ASSERT_TRUE(recorded.editor.WriteFinalReport(folder.path(), "Chimie", c.paperNumbers)) << c.fixture;
        EXPECT_EQ(CheckAgainstReport(folder.path() / c.workbook, folder.path() / c.report), 0) << c.fixture;
    }
}

TEST(MarksWorkbook, AWorkbookThatCannotBeWrittenIsReportedLikeTheReport)
{
    ScopedCurrentFolder folder;
    std::filesystem::create_directory("Notes (finales).xlsx");
    RecordedEditor recorded;
    recorded.Read("fr-identite.htm");
    recorded.messages.shown.clear();

    EXPECT_FALSE(recorded.editor.WriteFinalReport(folder.path(), "Chimie", PaperNumbers::Written));

    ASSERT_EQ(recorded.messages.shown.size(), 2u);
    const std::string text = recorded.messages.shown[1].text;
    EXPECT_TRUE(text.starts_with(std::string("Impossible de créer le fichier \""_w1252) + (folder.path() / "Notes (finales).xlsx").string() + "\""))
        << text;
    EXPECT_EQ(recorded.messages.shown[1].icon, MessageIcon::Error);
    EXPECT_FALSE(ReadBytes("Notes (finales).htm").empty()) << "the report is written before the workbook";
}
