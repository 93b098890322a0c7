/*
 * Drives the conversion of Excel class lists from the opening of a workbook to the bytes of the
 * students file. Opening chooses the columns from the header row and shows the student of row 2 in
 * the form; OnNextStudent moves down a row, and OnConvertAll saves the form and moves on until
 * something stops it. TarvelRun joins the real conversion and students file to a recording form
 * and message sink, with a provider that can be told to fail. The tests compare the form, the row
 * counter m_nRow, the messages and the saved file. Fixture texts and messages are in Windows-1252,
 * hence the _w1252 literals.
 */
#include "students/tools/ExcelConversion.h"
#include "students/tools/HeaderWord.h"

#include "EntryForm.h"

#include "platform/text/Cp1252.h"
#include "platform/workbook/FreeXlSheetReader.h"
#include "platform/workbook/IsolatedSheetReader.h"
#include "platform/workbook/SheetWorkbook.h"
#include "support/CurrentFolder.h"
#include "support/FileContents.h"

#include <gtest/gtest.h>

namespace {

std::string workbookPath(std::string_view name)
{
    return std::string(TEST_DATA_DIR "/") + std::string(name);
}

// The provider as Tarvel has it (FreeXL's reader in a child process, the workbook operations over
// it), with the two failures that no file can give (the provider does not
// start, a cell of a readable sheet cannot be read), and a count of quit requests.
class ProviderWithFailures final : public WorkbookAccess {
public:
    WorkbookStatus start() override
    {
        return startFails ? WorkbookStatus::failure("not installed") : m_freeXl.start();
    }
    WorkbookStatus openWorkbook(std::string_view fullPath) override { return m_freeXl.openWorkbook(fullPath); }
    // The name is compared exactly, so one cell such as "A4" fails while its neighbours are still
    // read from the real workbook.
    WorkbookStatus cellText(std::string_view cellName, std::string& text) override
    {
        if (cellName == unreadableCell)
            return WorkbookStatus::failure("unreadable");
        return m_freeXl.cellText(cellName, text);
    }
    void quit() override
    {
        // Counted before the call is passed on, so a test can tell a session that was closed from
        // one that never started.
        ++quitCount;
        m_freeXl.quit();
    }

    bool startFails = false;
    std::string unreadableCell;
    int quitCount = 0;

private:
    // Each of these three is built on the one above it, so their order of declaration must stay:
    // members are constructed in that order and destroyed in reverse.
    FreeXlSheetReader m_reader { "." };
    IsolatedSheetReader m_isolated { m_reader };
    SheetWorkbook m_freeXl { m_isolated };
};

// One run of the program in a folder of its own: language, students file, entry form, conversion.
struct TarvelRun {
    // The other members are built from their own initialisers, in order of declaration, before the
    // body assigns the code. file needs language and messages, form needs file, and conversion
    // needs nearly all of them, so reordering the members would pass on references to objects not
    // yet constructed.
    explicit TarvelRun(const std::filesystem::path& folder, std::string_view code = "FR")
        : file(folder, language, messages)
    {
        language.assign(code);
    }

    std::string studentsFile()
    {
        // Closed first, so that the bytes read are those of the finished file. Call this once the
        // conversion has done its work.
        file.close();
        return ReadBytes(file.path());
    }

    LanguageCode language;
    MessageRecorder messages;
    StudentsFile file;
    EntryForm form { file };
    ProviderWithFailures workbook;
    ExcelConversion conversion { workbook, form, messages, language };
};

const ShownMessage kEndOfListFrench { std::string("Il n'y a plus d'étudiants. Cliquez sur OK pour sauvegarder et quitter"_w1252),
    "Fin", MessageIcon::None };

// The expected column letters, in the order family name, first name, number. Student lists its
// fields the other way round, number first: { "B", "A", "C" } with { "7", "John", "SMITH" } means
// SMITH from column B, John from A and 7 from C.
struct Columns {
    const char* name;
    const char* firstName;
    const char* number;
};

// EXPECT rather than ASSERT, so that one wrong column does not hide the other two; context names
// the case that failed.
void expectColumns(const ExcelConversion& conversion, const Columns& expected, std::string_view context)
{
    EXPECT_EQ(conversion.m_strNameColumn, expected.name) << context;
    EXPECT_EQ(conversion.m_strFirstNameColumn, expected.firstName) << context;
    EXPECT_EQ(conversion.m_strNumberColumn, expected.number) << context;
}

} // namespace

// Headers are recognised whatever the interface's language: french.xls gives the same columns
// under FR and EN, and spanish.xls under ES and DE. Without usable headers the columns are B, A,
// C. Two fields may share a column, as in name_blank.xls, where the name and the number both come
// from B and the form shows "9" twice.
TEST(ExcelConversion, HeaderWordsChooseTheColumnsAndTheFirstStudentIsShown)
{
    const struct {
        const char* file;
        const char* code;
        Columns columns;
        Student shown;
    } cases[] = {
        { "french.xls", "FR", { "A", "B", "C" }, { "20240001", "Jean", "Dupont" } },
        { "french_accent.xls", "FR", { "A", "B", "C" }, { "1", "Jean", "DUPONT" } },
        { "accented_names.xls", "FR", { "A", "B", "C" }, { "1", "Anh", "Nguyen" } },
        { "english_first.xls", "EN", { "B", "A", "C" }, { "7", "John", "SMITH" } },
        { "english_number_first.xls", "EN", { "B", "C", "A" }, { "8", "Ann", "BROWN" } },
        { "name_blank.xls", "EN", { "B", "C", "B" }, { "9", "Kim", "9" } },
        { "spanish.xls", "ES", { "A", "B", "C" }, { "11", std::string("Lucía"_w1252), std::string("GARCÍA"_w1252) } },
        { "spanish.xls", "DE", { "A", "B", "C" }, { "11", std::string("Lucía"_w1252), std::string("GARCÍA"_w1252) } },
        { "french.xls", "EN", { "A", "B", "C" }, { "20240001", "Jean", "Dupont" } },
        { "no_header.xls", "FR", { "B", "A", "C" }, { "12", "Jean", "DUPONT" } },
        { "wide_header.xls", "FR", { "B", "A", "C" }, { "13", "Jean", "DUPONT" } },
    };
    for (const auto& c : cases) {
        const std::string context = std::string(c.file) + " in " + c.code;
        ScopedCurrentFolder folder;
        TarvelRun run(folder.path(), c.code);
        run.conversion.OpenChosenWorkbook(workbookPath(c.file));
        expectColumns(run.conversion, c.columns, context);
        EXPECT_EQ(run.form.boxes, c.shown) << context;
        // Row 1 is taken as the header row even in no_header.xls, so the first student is in row
        // 2.
        EXPECT_EQ(run.conversion.m_nRow, 2) << context;
        EXPECT_EQ(run.conversion.m_strExcelPath, workbookPath(c.file)) << context;
        EXPECT_TRUE(run.messages.shown.empty()) << context;
    }
}

// french.xls has its students in rows 2 to 4, so the counter ends at 4 and row 5 is the empty one
// that ends the list.
TEST(ExcelConversion, ConvertAllSavesEveryRowUpToTheFirstEmptyOneThenSaysSo)
{
    ScopedCurrentFolder folder;
    TarvelRun run(folder.path());
    run.conversion.OpenChosenWorkbook(workbookPath("french.xls"));
    EXPECT_EQ(run.form.boxes.familyName, "Dupont");
    run.conversion.OnConvertAll();
    EXPECT_EQ(run.conversion.m_nRow, 4);
    EXPECT_EQ(run.messages.shown, std::vector { kEndOfListFrench });

    run.conversion.OnNextStudent();
    EXPECT_EQ(run.conversion.m_nRow, 4) << "the end leaves the counter on the last row loaded";
    // Asking again at the end repeats the message, and the counter does not drift further down
    // with each click.
    EXPECT_EQ(run.messages.shown, std::vector(2, kEndOfListFrench));
    // \xC9 is É in Windows-1252. The escape ends there because the next letter, l, is not a
    // hexadecimal digit; before a letter from a to f the literal would have to be split. The
    // finished file ends with an empty line.
    EXPECT_EQ(run.studentsFile(),
        "20240001\tJean\tDupont\r\n20240002\t\xC9lodie\tMARTIN\r\n20240003\tLuc\tDurand\r\n\r\n");
}

// english_first.xls holds a single student, so one step past it reaches the end. The wording
// follows the interface's code and not the workbook's language; only the French caption is "Fin".
TEST(ExcelConversion, TheEndOfTheListIsToldInTheLanguageOfTheCode)
{
    const struct {
        const char* code;
        ShownMessage message;
    } cases[] = {
        { "FR", kEndOfListFrench },
        { "EN", { "There is no student left. Click on OK to save and exit", "End", MessageIcon::None } },
        { "ES", { "Ya no quedan estudiantes. Click en OK para grabar y salir", "End", MessageIcon::None } },
    };
    for (const auto& c : cases) {
        ScopedCurrentFolder folder;
        TarvelRun run(folder.path(), c.code);
        run.conversion.OpenChosenWorkbook(workbookPath("english_first.xls"));
        run.conversion.OnNextStudent();
        EXPECT_EQ(run.messages.shown, std::vector { c.message }) << c.code;
    }
}

// A row with some cells filled is not the end of the list: the save refuses it with a message and
// the conversion goes on, so students 21 and 23 are both in the file. Line breaks inside a cell
// become blanks, since a break would split a student over two lines of the students file.
TEST(ExcelConversion, RowsWithAGapAreRefusedByTheSaveAndBreaksBecomeBlanks)
{
    ScopedCurrentFolder folder;
    TarvelRun run(folder.path());
    run.conversion.OpenChosenWorkbook(workbookPath("gaps_and_breaks.xls"));
    run.conversion.OnConvertAll();
    const ShownMessage missing { std::string("L'une des données est manquante"_w1252), "Erreur", MessageIcon::Error };
    EXPECT_EQ(run.messages.shown, (std::vector { missing, kEndOfListFrench }));
    EXPECT_EQ(run.studentsFile(), "21\tPaul\tPETIT\r\n23\tJean Claude\tVAN DAM\r\n\r\n");
}

// OnConvertAll saves what is in the form before it looks for a next row, so a student typed by
// hand is kept even with no workbook open. The form is then emptied.
TEST(ExcelConversion, ConvertAllBeforeAnyWorkbookSavesTheFormAndStopsSilently)
{
    ScopedCurrentFolder folder;
    TarvelRun run(folder.path());
    run.form.boxes = { "5", "Marie", "CURIE" };
    run.conversion.OnConvertAll();
    EXPECT_EQ(run.form.boxes, Student {});
    EXPECT_TRUE(run.messages.shown.empty());
    EXPECT_EQ(run.studentsFile(), "5\tMarie\tCURIE\r\n\r\n");
}

// Unlike OnConvertAll, this neither saves nor clears the form. The counter keeps its starting
// value of 1, and the students file is not even created.
TEST(ExcelConversion, NextStudentBeforeAnyWorkbookDoesNothing)
{
    ScopedCurrentFolder folder;
    TarvelRun run(folder.path());
    run.form.boxes = { "5", "Marie", "CURIE" };
    run.conversion.OnNextStudent();
    EXPECT_EQ(run.form.boxes, (Student { "5", "Marie", "CURIE" }));
    EXPECT_EQ(run.conversion.m_nRow, 1);
    EXPECT_TRUE(run.messages.shown.empty());
    EXPECT_FALSE(run.file.isOpen());
}

// Nothing may carry over from the workbook before: the counter goes from row 4 back to 2, and the
// columns are chosen afresh. The last workbook has no headers, so columns left from an earlier one
// would show here in place of B, A, C.
TEST(ExcelConversion, ASecondWorkbookStartsAtItsOwnFirstStudentAndColumns)
{
    ScopedCurrentFolder folder;
    TarvelRun run(folder.path());
    run.conversion.OpenChosenWorkbook(workbookPath("french.xls"));
    run.conversion.OnNextStudent();
    run.conversion.OnNextStudent();
    EXPECT_EQ(run.form.boxes.familyName, "Durand");
    run.conversion.OpenChosenWorkbook(workbookPath("second.xls"));
    EXPECT_EQ(run.form.boxes, (Student { "32", "row 2", "SECOND" }));
    EXPECT_EQ(run.conversion.m_nRow, 2);
    run.conversion.OpenChosenWorkbook(workbookPath("no_header.xls"));
    expectColumns(run.conversion, { "B", "A", "C" }, "a workbook without headers after one with them");
    EXPECT_EQ(run.form.boxes, (Student { "12", "Jean", "DUPONT" }));
}

// Only letters that have a plain base letter change. Ligatures, ß, Ð and Þ stay as they are, and
// so do × and ÷, which lie among the accented letters in Windows-1252 and would be caught by a
// careless range. Š, Ž and Ÿ lie outside that range and need their own treatment. Blanks are kept,
// so "NAME " does not become "NAME".
TEST(HeaderCapitals, AccentsAndCaseAreSetAside)
{
    const struct {
        std::string_view cell;
        std::string_view word;
    } cases[] = {
        { "Prénom"_w1252, "PRENOM" },
        { "PRÉNOM"_w1252, "PRENOM" },
        { "Numéro"_w1252, "NUMERO" },
        { "número"_w1252, "NUMERO" },
        { "àáâãäå ÀÁÂÃÄÅ"_w1252, "AAAAAA AAAAAA" },
        { "çèéêëìíîïñòóôõöøùúûüýÿ"_w1252, "CEEEEIIIINOOOOOOUUUUYY" },
        { "ÇÈÉÊËÌÍÎÏÑÒÓÔÕÖØÙÚÛÜÝŸ"_w1252, "CEEEEIIIINOOOOOOUUUUYY" },
        { "Šš Žž"_w1252, "SS ZZ" },
        { "Æ Œ ß Ð × ÷ Þ"_w1252, "Æ Œ ß Ð × ÷ Þ"_w1252 },
        { "First name", "FIRST NAME" },
        { "NAME ", "NAME " },
    };
    for (const auto& c : cases)
        EXPECT_EQ(HeaderCapitals(c.cell), c.word) << cp1252::toUtf8(c.cell);
}

// french.xls is opened first so that there is a workbook to lose. The form is then changed by
// hand, which shows that a failed opening leaves it untouched.
TEST(ExcelConversion, AWorkbookThatCannotBeOpenedIsNamedAndNothingIsLoaded)
{
    const std::string platformFixtures = TEST_DATA_DIR "/../../platform/workbook/";
    const struct {
        const char* code;
        std::string path;
        const char* before;
        const char* caption;
    } cases[] = {
        { "FR", platformFixtures + "corrupt.xls", "Impossible d'ouvrir le fichier Excel \"", "Erreur" },
        { "EN", platformFixtures + "not_a_workbook.xls", "Unable to open the Excel file \"", "Error" },
        { "ES", workbookPath("missing.xls"), "Imposible abrir el fichero Excel \"", "Error" },
    };
    for (const auto& c : cases) {
        ScopedCurrentFolder folder;
        TarvelRun run(folder.path(), c.code);
        run.conversion.OpenChosenWorkbook(workbookPath("french.xls"));
        run.form.boxes = { "5", "Marie", "CURIE" };
        run.conversion.OpenChosenWorkbook(c.path);
        EXPECT_EQ(run.messages.shown, std::vector<ShownMessage>({ { c.before + c.path + "\"", c.caption, MessageIcon::Error } }));
        // The path is that of the file that failed, although no worksheet is open.
        EXPECT_EQ(run.conversion.m_strExcelPath, c.path);
        EXPECT_EQ(run.form.boxes, (Student { "5", "Marie", "CURIE" }));
        EXPECT_FALSE(run.conversion.HasWorksheet());
        run.conversion.OnNextStudent();
        EXPECT_EQ(run.conversion.m_nRow, 2) << "the earlier workbook is given up with the failed one";
        EXPECT_EQ(run.messages.shown.size(), 1u);
    }
}

TEST(ExcelConversion, ACellThatCannotBeReadStopsTheOperationWithItsName)
{
    ScopedCurrentFolder folder;
    TarvelRun run(folder.path());
    run.conversion.OpenChosenWorkbook(workbookPath("french.xls"));
    // Set after the opening, which reads the headers and row 2, so the failure comes in the middle
    // of the conversion.
    run.workbook.unreadableCell = "A4";
    run.conversion.OnConvertAll();
    const std::string expected = "Impossible de lire la cellule A4 du fichier Excel \"" + workbookPath("french.xls") + "\"";
    EXPECT_EQ(run.messages.shown, std::vector<ShownMessage>({ { expected, "Erreur", MessageIcon::Error } }));
    // Row 4 was never loaded, so the counter stays on row 3, the last good one. The students of
    // rows 2 and 3 were saved before the failure and remain in the file.
    EXPECT_EQ(run.conversion.m_nRow, 3);
    EXPECT_EQ(run.studentsFile(), "20240001\tJean\tDupont\r\n20240002\t\xC9lodie\tMARTIN\r\n\r\n");
}

// The headers are read while the workbook is being opened, so the cell is made unreadable
// beforehand. With its columns unknown the workbook is dropped: the form stays empty, and a later
// OnNextStudent does nothing and shows no second message.
TEST(ExcelConversion, AnUnreadableHeaderGivesTheWorkbookUp)
{
    const struct {
        const char* code;
        const char* before;
        const char* caption;
    } cases[] = {
        { "FR", "Impossible de lire la cellule B1 du fichier Excel \"", "Erreur" },
        { "EN", "Unable to read cell B1 of the Excel file \"", "Error" },
        { "ES", "Imposible leer la celda B1 del fichero Excel \"", "Error" },
    };
    for (const auto& c : cases) {
        ScopedCurrentFolder folder;
        TarvelRun run(folder.path(), c.code);
        run.workbook.unreadableCell = "B1";
        run.conversion.OpenChosenWorkbook(workbookPath("french.xls"));
        const std::string expected = c.before + workbookPath("french.xls") + "\"";
        EXPECT_EQ(run.messages.shown, std::vector<ShownMessage>({ { expected, c.caption, MessageIcon::Error } }));
        EXPECT_EQ(run.form.boxes, Student {});
        run.conversion.OnNextStudent();
        EXPECT_EQ(run.messages.shown.size(), 1u);
    }
}

// The caption is "Erreur" in all three languages here, unlike the other errors, whose caption
// follows the code. The path is already recorded by then, while the columns and the counter still
// have their starting values: B, A, C and row 1.
TEST(ExcelConversion, AProviderThatCannotStartIsToldWithoutIcon)
{
    const struct {
        const char* code;
        const char* text;
    } cases[] = {
        { "FR", "Impossible de lancer Excel" },
        { "EN", "Unable to launch Excel" },
        { "ES", "Imposible arrancar Excel" },
    };
    for (const auto& c : cases) {
        ScopedCurrentFolder folder;
        TarvelRun run(folder.path(), c.code);
        run.workbook.startFails = true;
        run.conversion.OpenChosenWorkbook(workbookPath("french.xls"));
        EXPECT_EQ(run.messages.shown, std::vector<ShownMessage>({ { c.text, "Erreur", MessageIcon::None } })) << c.code;
        EXPECT_EQ(run.conversion.m_strExcelPath, workbookPath("french.xls"));
        expectColumns(run.conversion, { "B", "A", "C" }, c.code);
        EXPECT_EQ(run.conversion.m_nRow, 1);
        run.conversion.CloseSession();
        EXPECT_EQ(run.workbook.quitCount, 0) << "nothing was started, so nothing is asked to quit";
    }
}

// After the close there is no worksheet left, so OnNextStudent keeps Dupont on display instead of
// moving to the student of row 3, and shows no message.
TEST(ExcelConversion, ClosingQuitsTheStartedProvider)
{
    ScopedCurrentFolder folder;
    TarvelRun run(folder.path());
    run.conversion.OpenChosenWorkbook(workbookPath("french.xls"));
    run.conversion.CloseSession();
    EXPECT_EQ(run.workbook.quitCount, 1);
    run.conversion.OnNextStudent();
    EXPECT_EQ(run.form.boxes.familyName, "Dupont");
    EXPECT_TRUE(run.messages.shown.empty());
}

TEST(ExcelConversion, ConvertAllStopsWhenTheStudentsFileCannotBeCreated)
{
    ScopedCurrentFolder folder;
    LanguageCode language;
    language.assign("FR");
    MessageRecorder messages;
    // The students file is placed in a folder that does not exist, so the first save cannot create
    // it. The conversion must stop there: going on would replace the student on display with the
    // next one, unsaved. The counter therefore stays at 2, with a single message instead of one
    // for each row.
    StudentsFile file(folder.path() / "missing folder", language, messages);
    EntryForm form(file);
    FreeXlSheetReader reader(".");
    IsolatedSheetReader isolated(reader);
    SheetWorkbook workbook(isolated);
    ExcelConversion conversion(workbook, form, messages, language);
    conversion.OpenChosenWorkbook(workbookPath("french.xls"));
    conversion.OnConvertAll();
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(form.boxes, (Student { "20240001", "Jean", "Dupont" })) << "the student on display is kept";
    EXPECT_EQ(conversion.m_nRow, 2);
}
