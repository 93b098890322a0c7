/*
 * Saves the final report from a marks editor and checks the .xlsx workbook written with it. Three
 * tests hand both files to a Python script that compares them, one examines the workbook's
 * contents in memory, and two block the workbook's name and look at the messages. Each test enters
 * a ScopedCurrentFolder before the editor reads or writes, so bare file names and folder.path()
 * mean the same place. Where messages matter they are cleared after the fixture is read, so that
 * only those of the save are counted.
 */
#include "MarksRecorders.h"

#include "platform/xlsx/XlsxWriter.h"
#include "students/marks/CFinalReport.h"
#include "students/marks/CMarkListing.h"
#include "students/marks/CMarksWorkbook.h"

#include "support/CurrentFolder.h"
#include "support/FileContents.h"
#include "support/ScopedFrenchLocale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <string>

namespace {

// The workbook is read back by openpyxl, a reader we did not write, and compared with the report.
int CheckAgainstReport(const std::filesystem::path& workbook, const std::filesystem::path& report)
{
    // Both paths go in double quotes because names such as "Notes (finales).xlsx" hold a space and
    // parentheses, which the shell would otherwise interpret.
    const std::string command = std::string(SYSTEM_PYTHON3 " " TEST_DATA_DIR "/read_marks_workbook.py \"")
        + workbook.string() + "\" \"" + report.string() + "\"";
    // The result is the raw status from system(), not an exit code; 0 means that the script ran
    // and exited with 0, so callers compare with 0 only.
    return std::system(command.c_str());
}

} // namespace

// Under a French locale the C library writes 12.5 as "12,5": the workbook still holds the numbers a
// reader takes, those of the report written beside it.
TEST(MarksWorkbook, UnderAFrenchLocaleItHoldsTheReportsNumbers)
{
    const ScopedFrenchLocale french;
    ASSERT_TRUE(french.set()) << "the locale fr_FR.UTF-8 is needed; scripts/setup.sh generates it";
    ScopedCurrentFolder folder;
    RecordedEditor recorded;
    ASSERT_EQ(recorded.Read("fr-identite.htm"), 4);
    recorded.EndLabelEdit(1, kColumnMark, "12.5");
    ASSERT_TRUE(recorded.editor.WriteFinalReport(folder.path(), "Chimie", PaperNumbers::Written));
    // Shows that the report itself has a decimal point. Without this, a report and a workbook that
    // both went wrong could still agree with each other.
    EXPECT_NE(ReadBytes("Notes (finales).htm").find(">12.5<"), std::string::npos);
    EXPECT_EQ(CheckAgainstReport(folder.path() / "Notes (finales).xlsx", folder.path() / "Notes (finales).htm"), 0);
}

// The file names follow the editor's language: EN gives "Marks (final)", while FR and ES both give
// "Notes (finales)". The FR case also deletes a list row before saving, so the workbook has to
// follow the edited table and not the file that was read.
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
        // Read gives -1 when the file does not open, so anything not above 0 ends the test before
        // an empty report could be compared.
        ASSERT_GT(recorded.Read(c.fixture), 0) << c.fixture;
        recorded.editor.DeleteListRows(c.deletedListRows);
        ASSERT_TRUE(recorded.editor.WriteFinalReport(folder.path(), "Chimie", c.paperNumbers)) << c.fixture;
        EXPECT_EQ(CheckAgainstReport(folder.path() / c.workbook, folder.path() / c.report), 0) << c.fixture;
    }
}

// The workbook reads a mark as the statistics do: a typed comma is a decimal point, and a file's mark
// that is no finite number is a text, neither summed nor counted in the chart.
TEST(MarksWorkbook, MarksAreNumbersAsTheStatisticsReadThem)
{
    ScopedCurrentFolder folder;
    std::string bytes = ReadBytes(MarksFixture("fr-identite.htm"));
    // The angle brackets are part of the search so that only a cell's whole text matches: ">6.00<"
    // cannot be found inside ">16.00<". Each text must be present in the fixture, since replace()
    // throws when find() gives npos.
    for (const auto& [written, replacement] : { std::pair { ">13.50<", ">inf<" }, { ">6.00<", ">nan<" } })
        bytes.replace(bytes.find(written), std::string_view(written).size(), replacement);
    WriteBytes("infinies.htm", bytes);
    RecordedEditor recorded;
    ASSERT_TRUE(recorded.editor.OpenMarksFile(folder.path() / "infinies.htm"));
    ASSERT_EQ(recorded.editor.ReadOpenedFileIntoTable(), 4);
    // List rows count from 0, so this changes the third student, whose mark is expected at
    // marks[2] below.
    recorded.editor.EndLabelEdit(2, kColumnMark, "12,5");

    const WorkbookContents contents
        = CMarksWorkbook(recorded.editor.m_table, true, recorded.editor.m_szLanguage).Contents(PaperNumbers::Omitted);
    const struct {
        const char* text;
        std::optional<double> number;
    } marks[] = { { "inf", std::nullopt }, { "nan", std::nullopt }, { "12,5", 12.5 }, { "0.00", 0.0 } };
    for (std::size_t i = 0; i < std::size(marks); ++i) {
        // Row 0 is passed over, so the mark at index i is in row i + 1; the marks are in the
        // fourth cell.
        const WorkbookCell& cell = contents.rows[i + 1][3];
        EXPECT_EQ(cell.text, marks[i].text);
        EXPECT_EQ(cell.number, marks[i].number) << marks[i].text;
    }
    // The chart's rows pair a mark (cell 0) with its number of students (cell 1). Repeating the
    // mark that many times gives a plain list: a mark of 13 with a count of 1 adds one 13, and a
    // count of 0 adds nothing. lastRow is included.
    std::vector<double> counted;
    for (std::size_t row = contents.chart.firstRow; row <= contents.chart.lastRow; ++row) {
        for (int student = 0; student < contents.rows[row][1].number.value_or(0); ++student)
            counted.push_back(*contents.rows[row][0].number);
    }
    EXPECT_EQ(counted, std::vector<double> { 13 }) << "12.5 rounded to the nearest, the absent student left out";
}

TEST(MarksWorkbook, AWorkbookThatCannotBeWrittenIsReportedLikeTheReport)
{
    ScopedCurrentFolder folder;
    // A folder that already has the workbook's name keeps a file from being made there, while the
    // report's name stays free.
    std::filesystem::create_directory("Notes (finales).xlsx");
    RecordedEditor recorded;
    recorded.Read("fr-identite.htm");
    recorded.messages.shown.clear();

    EXPECT_FALSE(recorded.editor.WriteFinalReport(folder.path(), "Chimie", PaperNumbers::Written));

    ASSERT_EQ(recorded.messages.shown.size(), 2u);
    const std::string text = recorded.messages.shown[1].text;
    // Only the start of the message is compared, up to the closing quote after the path. The
    // accented literal is converted to Windows-1252 because the messages are in that code page.
    EXPECT_TRUE(text.starts_with(std::string("Impossible de créer le fichier \""_w1252) + (folder.path() / "Notes (finales).xlsx").string() + "\""))
        << text;
    EXPECT_EQ(recorded.messages.shown[1].icon, MessageIcon::Error);
    EXPECT_FALSE(ReadBytes("Notes (finales).htm").empty()) << "the report is written before the workbook";
}

TEST(MarksWorkbook, AReadOnlyWorkbookIsNotReplacedAndTheTeacherIsTold)
{
    ScopedCurrentFolder folder;
    WriteBytes("Notes (finales).xlsx", "last year's workbook");
    // This call replaces the whole set of permissions, so nobody keeps the write bit. The folder
    // stays writable, and on POSIX a rename over the file would therefore succeed: the refusal has
    // to come from looking at the file itself.
    std::filesystem::permissions("Notes (finales).xlsx", std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    RecordedEditor recorded;
    recorded.Read("fr-identite.htm");
    recorded.messages.shown.clear();

    EXPECT_FALSE(recorded.editor.WriteFinalReport(folder.path(), "Chimie", PaperNumbers::Written));

    ASSERT_EQ(recorded.messages.shown.size(), 2u);
    EXPECT_EQ(recorded.messages.shown[1],
        (ShownMessage { std::string("Impossible de remplacer le fichier \""_w1252) + (folder.path() / "Notes (finales).xlsx").string()
                + std::string("\" : il est en lecture seule."_w1252),
            "Tarvel", MessageIcon::Error }));
    EXPECT_EQ(ReadBytes("Notes (finales).xlsx"), "last year's workbook");
}

// The workbook is made beside itself, so a temporary folder that is missing or is no folder is no
// reason for it to fail, and nothing but the two files is left.
TEST(MarksWorkbook, IsMadeBesideItselfWhateverTheTemporaryFolder)
{
    ScopedCurrentFolder folder;
    WriteBytes("not a folder", "");
    const char* saved = std::getenv("TMPDIR");
    // The value is copied because a later setenv may invalidate the pointer from getenv; after
    // this, saved only tells whether the variable existed.
    const std::string savedTemporaries = saved ? saved : "";
    for (const char* temporaries : { "no such folder", "not a folder" }) {
        RecordedEditor recorded;
        recorded.Read("fr-identite.htm");
        recorded.messages.shown.clear();
        ::setenv("TMPDIR", (folder.path() / temporaries).c_str(), 1);
        // The result is kept so that TMPDIR is restored before ASSERT_TRUE can leave the test;
        // otherwise later tests would inherit the bad folder.
        const bool written = recorded.editor.WriteFinalReport(folder.path(), "Chimie", PaperNumbers::Written);
        saved ? ::setenv("TMPDIR", savedTemporaries.c_str(), 1) : ::unsetenv("TMPDIR");
        ASSERT_TRUE(written) << temporaries << ": " << cp1252::toUtf8(recorded.messages.shown.back().text);
        EXPECT_EQ(CheckAgainstReport(folder.path() / "Notes (finales).xlsx", folder.path() / "Notes (finales).htm"), 0);
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no set order, so the names are sorted; capitals come before
        // small letters. A leftover temporary file would show up as an extra name. The second pass
        // saves over the files of the first.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string> { "Notes (finales).htm", "Notes (finales).xlsx", "not a folder" })) << temporaries;
    }
}
