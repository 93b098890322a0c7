/*
 * Checks that a marks file built from rows reaches the same final report as the correcting
 * program's own file. One editor reads a fixture and writes its report; the rows left in its table
 * are turned back into MarksRow values and written as "ours.htm", which a second editor reads and
 * reports on. The two reports must then match byte for byte.
 */
#include "students/marks/MarksRecorders.h"

#include "shared/marksfile/MarkWords.h"
#include "shared/marksfile/MarksFileWriter.h"
#include "students/marks/CFinalReport.h"

#include "support/CurrentFolder.h"
#include "support/FileContents.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

fs::path CorrectingProgramFile(const char* name)
{
    return fs::path(MARKS_FIXTURES_DIR) / name;
}

// The rows of a file the editor has read, as the correcting tool would have marked them.
std::vector<MarksRow> RowsAsMarked(const CMarksEditor& editor)
{
    std::vector<MarksRow> rows;
    for (int i = 0; i < editor.m_table.GetCount(); ++i) {
        const CMarkRow& read = *editor.m_table.GetAt(i);
        // The raw mark reads as right answers over questions: "12/20" has its slash at 2, so the
        // parts are "12" and "20". std::stoi throws when a part holds no number.
        const auto slash = read.m_strRawMark.find('/');
        MarksRow row;
        row.number = read.m_strNumber;
        row.familyName = read.m_strName;
        row.firstName = read.m_strFirstName;
        row.right = std::stoi(read.m_strRawMark.substr(0, slash));
        row.questions = std::stoi(read.m_strRawMark.substr(slash + 1));
        row.absent = IsAbsentWord(read.m_strVerdict);
        row.doubt = IsYesWord(read.m_strDoubt);
        // An absent row keeps an empty link, since substr(1, ...) would throw on an empty string.
        if (!row.absent)
            row.link = read.m_strScanLink.substr(1, read.m_strScanLink.size() - 2); // the quotes are the writer's
        rows.push_back(row);
    }
    return rows;
}

std::string FinalReport(RecordedEditor& recorded, const fs::path& marksFile, const fs::path& folder)
{
    // The folder has to start empty: the loop below returns the first entry it meets, so the
    // report must be the one file in it.
    fs::create_directory(folder);
    EXPECT_TRUE(recorded.editor.OpenMarksFile(marksFile));
    recorded.editor.ReadOpenedFileIntoTable();
    EXPECT_TRUE(recorded.editor.WriteFinalReport(folder, "Chimie", PaperNumbers::Written));
    for (const auto& entry : fs::directory_iterator(folder))
        return ReadBytes(entry.path());
    return {};
}

} // namespace

TEST(FinalReportFromScans, IsTheReportTheEditorWritesForTheCorrectingProgramsFile)
{
    const std::pair<const char*, const char*> cases[] = {
        { "FR", "fr-identite.htm" }, { "FR", "fr-sans-identite.htm" }, { "EN", "en-identity.htm" }, { "ES", "es-sin-identidad.htm" },
    };
    for (const auto& [language, fixture] : cases) {
        ScopedCurrentFolder folder;
        RecordedEditor fromProgram(language);
        const std::string expected = FinalReport(fromProgram, CorrectingProgramFile(fixture), "program");
        WriteBytes("ours.htm",
            MarksFileBytes(RowsAsMarked(fromProgram.editor),
                fromProgram.editor.m_bHasIdentity ? IdentityColumns::With : IdentityColumns::Without, Language(language)));

        RecordedEditor fromOurs(language);
        EXPECT_EQ(FinalReport(fromOurs, "ours.htm", "ours"), expected) << fixture;
        // Two empty reports would also be equal, so the comparison alone could pass with nothing
        // written.
        EXPECT_FALSE(expected.empty()) << fixture;
    }
}
