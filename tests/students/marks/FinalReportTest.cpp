/*
 * Drives the final report from an editor whose messages are recorded, either through
 * WriteFinalReport, which shows a warning, writes the file and then shows the outcome, or through
 * CFinalReport directly when only the bytes matter. The first group of tests compares files,
 * message order and refusals; the second examines statistics, escaping and headers in the returned
 * text. Rows come from fixture files or are put straight into the editor's table, and the last
 * test covers only the naming of the report.
 */
#include "MarksRecorders.h"

#include "students/marks/CFinalReport.h"
#include "students/marks/CMarkListing.h"

#include "support/CurrentFolder.h"
#include "support/FileContents.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

std::filesystem::path ExpectedReport(const char* name)
{
    return std::filesystem::path(TEST_DATA_DIR) / "expected" / name;
}

// Rows go straight into the table, which takes ownership of them, with no file read. Only the mark
// and the verdict are set, which is enough for the statistics.
void AddStudents(CMarksEditor& editor, int count, const char* mark, std::string_view verdict)
{
    for (int i = 0; i < count; ++i) {
        auto row = std::make_unique<CMarkRow>();
        row->m_strMark = mark;
        row->m_strVerdict = verdict;
        editor.m_table.Add(std::move(row));
    }
}

// The statistics follow the table, so the cut starts at its closing tag. A report without that tag
// makes substr throw, which fails the test.
std::string StatisticsOf(const std::string& report)
{
    return report.substr(report.find("</table>"));
}

} // namespace

TEST(FinalReport, IsWrittenByteForByteInEachLanguage)
{
    struct Case {
        const char* language;
        const char* fixture;
        // Positions in the list, not student numbers.
        std::vector<int> deletedListRows;
        std::string title;
        PaperNumbers paperNumbers;
        const char* fileName;
    };
    const Case cases[] = {
        { "FR", "fr-identite.htm", { 1 }, std::string("Contrôle de chimie"_w1252), PaperNumbers::Written, "Notes (finales).htm" },
        { "FR", "fr-sans-identite.htm", {}, "Chimie", PaperNumbers::Omitted, "Notes (finales).htm" },
        { "EN", "en-identity.htm", {}, "Chemistry", PaperNumbers::Omitted, "Marks (final).htm" },
        { "ES", "es-sin-identidad.htm", {}, std::string("Química"_w1252), PaperNumbers::Written, "Notes (finales).htm" },
    };
    for (const auto& c : cases) {
        ScopedCurrentFolder folder;
        // The target differs from the current folder so that the check below can tell a report
        // written to the given folder from one written to the working directory.
        std::filesystem::create_directory("program");
        RecordedEditor recorded(c.language);
        recorded.Read(c.fixture);
        recorded.editor.DeleteListRows(c.deletedListRows);
        // Drops whatever reading and deleting may have shown, so the two messages counted later
        // both belong to the report.
        recorded.messages.shown.clear();

        EXPECT_TRUE(recorded.editor.WriteFinalReport(folder.path() / "program", c.title, c.paperNumbers));

        EXPECT_EQ(ReadBytes(folder.path() / "program" / c.fileName), ReadBytes(ExpectedReport(c.fixture))) << c.fixture;
        EXPECT_FALSE(std::filesystem::exists(folder.path() / c.fileName)) << "the current folder is not the program's";
        ASSERT_EQ(recorded.messages.shown.size(), 2u) << c.fixture;
        EXPECT_EQ(recorded.messages.shown[0].caption, "Tarvel");
        EXPECT_EQ(recorded.messages.shown[0].icon, MessageIcon::None);
    }
}

TEST(FinalReport, TheWarningComesFirstAndTheEndMessageLast)
{
    struct Case {
        const char* language;
        ShownMessage warning;
        ShownMessage finished;
        const char* fileName;
    };
    const Case cases[] = {
        { "FR", { std::string("Attention, le fichier de notes final n'est pas éditable par Tarvel !"_w1252), "Tarvel", MessageIcon::None },
            { std::string("Opération terminée !"_w1252), std::string("Succès"_w1252), MessageIcon::None }, "Notes (finales).htm" },
        { "EN", { "Be careful, the output marks file is not editable by Tarvel !", "Tarvel", MessageIcon::None },
            { "Operation finished !", "Success", MessageIcon::None }, "Marks (final).htm" },
        { "ES", { "Cuidado, no se puede editar con Tarvel el fichero final de notas !", "Tarvel", MessageIcon::None },
            { std::string("Operación terminada ! "_w1252), "Exito", MessageIcon::None }, "Notes (finales).htm" },
    };
    for (const auto& c : cases) {
        ScopedCurrentFolder folder;
        RecordedEditor recorded(c.language);
        // A relative program folder still gives the full path in the end message.
        std::filesystem::create_directory("program");
        // No marks file has been read here: an empty table and an empty title still give a report
        // and both messages.
        EXPECT_TRUE(recorded.editor.WriteFinalReport("program", "", PaperNumbers::Written));
        ShownMessage finished = c.finished;
        finished.text += "\n\n" + (folder.path() / "program" / c.fileName).string();
        EXPECT_EQ(recorded.messages.shown, (std::vector<ShownMessage> { c.warning, finished }));
    }
}

TEST(FinalReport, AFolderThatCannotHoldTheFileLeavesNothingWrittenAndSaysWhy)
{
    ScopedCurrentFolder folder;
    // A plain file takes the place of the folder, so creating anything beneath it fails whatever
    // the permissions are.
    WriteBytes("not-a-folder", "");
    RecordedEditor recorded;
    recorded.Read("fr-identite.htm");

    EXPECT_FALSE(recorded.editor.WriteFinalReport(folder.path() / "not-a-folder", "Chimie", PaperNumbers::Written));

    const auto path = folder.path() / "not-a-folder" / "Notes (finales).htm";
    // The warning is shown before the attempt to write, so the error comes second.
    ASSERT_EQ(recorded.messages.shown.size(), 2u);
    EXPECT_EQ(recorded.messages.shown[1],
        (ShownMessage { std::string("Impossible de créer le fichier \""_w1252) + path.string()
                + "\" : une partie du chemin n'est pas un dossier.",
            "Tarvel", MessageIcon::Error }));
    EXPECT_EQ(ReadBytes("not-a-folder"), "");
    EXPECT_EQ(recorded.editor.m_table.GetCount(), 4);
}

TEST(FinalReport, AReadOnlyReportIsNotReplacedAndTheTeacherIsTold)
{
    struct Case {
        const char* language;
        const char* fileName;
        std::string message;
    };
    // The % marks where the full path goes; it is filled in below because the folder differs on
    // each run.
    const Case cases[] = {
        { "FR", "Notes (finales).htm", std::string("Impossible de remplacer le fichier \"%\" : il est en lecture seule."_w1252) },
        { "EN", "Marks (final).htm", "Cannot replace the file \"%\" : it is read-only." },
        { "ES", "Notes (finales).htm", "No se puede reemplazar el fichero \"%\" : es de solo lectura." },
    };
    for (const auto& c : cases) {
        ScopedCurrentFolder folder;
        WriteBytes(c.fileName, "last year's report");
        // Only the file loses its write permission. The folder stays writable, and there POSIX
        // lets a rename replace even a read-only file, so the refusal has to depend on the file's
        // own permissions.
        std::filesystem::permissions(c.fileName, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
        RecordedEditor recorded(c.language);
        recorded.Read("fr-identite.htm");

        EXPECT_FALSE(recorded.editor.WriteFinalReport(folder.path(), "Chimie", PaperNumbers::Written));

        std::string message = c.message;
        message.replace(message.find('%'), 1, (folder.path() / c.fileName).string());
        ASSERT_EQ(recorded.messages.shown.size(), 2u);
        EXPECT_EQ(recorded.messages.shown[1], (ShownMessage { message, "Tarvel", MessageIcon::Error }));
        EXPECT_EQ(ReadBytes(c.fileName), "last year's report");
    }
}

TEST(FinalReport, DeletedStudentsCountInTheStatistics)
{
    RecordedEditor recorded;
    AddStudents(recorded.editor, 20, "12.00", "ADMIS");
    AddStudents(recorded.editor, 6, "8.00", "REFUSE");
    AddStudents(recorded.editor, 4, "0.00", "DEFAILLANT");
    // List rows 0 to 19 passed, 20 to 25 failed and 26 to 29 were absent, so this deletes one
    // student of each kind.
    recorded.editor.DeleteListRows({ 0, 25, 29 });
    const std::string report = CFinalReport(recorded.editor.m_table, false, recorded.editor.m_szLanguage).Bytes("", PaperNumbers::Omitted);
    // The average is (20 * 12 + 6 * 8) / 26 = 11.08, over those present only. The rates are 26/30,
    // 20/26 and 20/30. Leaving out the deleted students would give 268 / 24 = 11.17 and 27
    // registered.
    EXPECT_EQ(StatisticsOf(report),
        std::string("</table><br><br><u>Moyenne</u> (hors défaillants) = <b>11.08 / 20</b><br>Inscrits : <b>30</b><br>"
                    "Présents : <b>26</b> (86.67 % des inscrits)<br>Admis : <b>20</b> (76.92 % des présents et 66.67 % des "
                    "inscrits)<br></html>"_w1252));
}

TEST(FinalReport, AClassWithNobodyPresentGivesZeroRatherThanADivisionByNothing)
{
    struct Case {
        int absent;
        const char* registered;
    };
    // With no students every divisor is zero. With two absent ones the number listed is 2, but the
    // average and the share of those presented still divide by zero.
    for (const Case c : { Case { 0, "0" }, Case { 2, "2" } }) {
        RecordedEditor recorded("EN");
        AddStudents(recorded.editor, c.absent, "0.00", "NOT PRESENT");
        const std::string report = CFinalReport(recorded.editor.m_table, true, recorded.editor.m_szLanguage).Bytes("", PaperNumbers::Omitted);
        EXPECT_EQ(StatisticsOf(report),
            std::string("</table><br><br><u>Average</u> (without including the not presents) = <b>0.00 / 20</b><br>Listed : <b>")
                + c.registered
                + "</b><br>Presented : <b>0</b> (0.00 % of the listed)<br>Accepted : <b>0</b> (0.00 % of the presented and "
                  "0.00 % of the listed)<br></html>");
    }
}

TEST(FinalReport, TypedTextsCannotAddMarkupAndFileTextsStayAsRead)
{
    RecordedEditor recorded;
    recorded.Read("fr-identite.htm");
    // Setting the field directly stands for a text that came from a file: its entity must reach
    // the report unchanged, not escaped a second time.
    recorded.Row(3).m_strName = "O&#39;NEIL";
    // A typed family name is put in capitals before it is escaped, which is why the report has
    // &lt;B&gt; with the entities in lower case. A typed first name keeps its case.
    recorded.editor.EndLabelEdit(0, kColumnName, "<b>dupont</b>");
    recorded.editor.EndLabelEdit(1, kColumnFirstName, "Marie<br>");
    recorded.editor.EndLabelEdit(2, kColumnNumber, "<21003>");
    const std::string report = CFinalReport(recorded.editor.m_table, true, recorded.editor.m_szLanguage)
                                   .Bytes("<script>Chimie</script>", PaperNumbers::Omitted);

    for (const char* expected : { "<b><u>&lt;script&gt;Chimie&lt;/script&gt;</u></b>", ">&lt;B&gt;DUPONT&lt;/B&gt;</th>",
             ">Marie&lt;br&gt;</th>", ">&lt;21003&gt;</th>", ">O&#39;NEIL</th>", ">Jean </th>" })
        EXPECT_NE(report.find(expected), std::string::npos) << expected;
    EXPECT_EQ(report.find("<script>"), std::string::npos);
}

TEST(FinalReport, AMarkTypedWithACommaIsReportedAsTyped)
{
    RecordedEditor recorded;
    recorded.Read("fr-sans-identite.htm");
    // Row 1 is student 1002, and without name columns the mark is in column 2.
    recorded.editor.EndLabelEdit(1, 2, "12,5");
    const std::string report = CFinalReport(recorded.editor.m_table, false, recorded.editor.m_szLanguage).Bytes("", PaperNumbers::Omitted);
    EXPECT_NE(report.find("<th><align=\"CENTER\">1002</th><th><align=\"CENTER\">12,5</th>"), std::string::npos);
    EXPECT_NE(report.find("<b>14.00 / 20</b>"), std::string::npos) << "12,5 counts as 12.5";
}

TEST(FinalReport, BeforeAnyFileTheReportCarriesTheNameHeaders)
{
    RecordedEditor recorded;
    // The editor's own flag is passed as it stands before any reading, so this also pins its
    // initial value: identity columns are present.
    const std::string report = CFinalReport(recorded.editor.m_table, recorded.editor.m_bHasIdentity, recorded.editor.m_szLanguage)
                                   .Bytes("", PaperNumbers::Omitted);
    EXPECT_NE(report.find("Nom</th><th><align=\"CENTER\"><font color=\"#CC9933\">Prénom</th>"_w1252), std::string::npos);
    EXPECT_EQ(recorded.editor.ColumnCount(), 9);
}

TEST(FinalReport, ANameOfItsOwnIsMadeFromTheMarksFile)
{
    // The extension is dropped, and an ending such as " - notes" or " - marks" is absorbed instead
    // of being repeated. In Spanish " - notas" is recognised, but the result says "notes". With no
    // marks file the plain report name is used.
    const struct {
        const char* marksFile;
        const char* language;
        const char* name;
    } cases[] = {
        { "Chimie3B.htm", "FR", "Chimie3B - notes (finales).htm" },
        { "Chimie3B - notes.htm", "FR", "Chimie3B - notes (finales).htm" },
        { "Physics 2 - marks.htm", "EN", "Physics 2 - marks (final).htm" },
        { "Química - notas.html", "ES", "Química - notes (finales).htm" },
        { "", "FR", "Notes (finales).htm" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFinalReport::NameAfterMarksFile(c.marksFile, Language(c.language)), c.name) << c.marksFile;
}
