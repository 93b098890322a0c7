/*
 * Runs ordalon-correct as a real process on simulated scans and checks its exit status, its
 * messages and the marks, answers and statistics files it writes. The CorrectTool fixture prepares
 * a project, has ordalon-batch write its correction model, and renders the same blank sheet in the
 * test process. A test draws pen marks on that sheet, saves the result as scans, runs the tool,
 * then reads the files back through the program's own readers. The project, the rendered sheet and
 * the key must agree, since the expected marks are worked out from all three. The messages are
 * UTF-8, while names in the marks file are Windows-1252, hence the conversions around accented
 * text.
 */
#include "creator/engine/EngineFixture.h"

#include "creator/answers/AnswersFile.h"
#include "creator/engine/SheetLayout.h"
#include "platform/image/ScanImageFile.h"
#include "platform/text/Cp1252.h"
#include "platform/text/FileNames.h"
#include "shared/Languages.h"
#include "shared/ProgramVersion.h"
#include "shared/marksfile/CMarksFileScanner.h"
#include "students/marks/CMarkTable.h"
#include "students/marks/MarksTableReading.h"
#include "support/FileContents.h"
#include "support/ScanPdf.h"
#include "support/faults/FaultShim.h"
#include "support/ScanSimulator.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;

// Question q, counted from 0, has the right answer q % 4. Answers() below relies on this cycle, so
// the key and that function must change together.
const char* const kKey = "A,B,C,D,A,B,C,D,A,B,C,D,A,B,C,D,A,B,C,D";

// `errors` and `output` hold the whole text of the two streams; `status` is -1 when the command
// did not exit normally.
struct ToolRun {
    int status = -1;
    std::string errors;
    std::string output;
};

// Puts the tool and its arguments in single quotes, so that spaces, commas and '>' reach the tool
// unchanged. An argument must not hold a single quote itself, since none is escaped.
std::string ToolCommand(const std::vector<std::string>& arguments, const char* tool = ORDALON_CORRECT)
{
    std::string command = std::string("'") + tool + "'";
    for (const auto& argument : arguments)
        command += " '" + argument + "'";
    return command;
}

// `environment` is put before the command, as the fault shim's variables are.
ToolRun RunCorrect(const std::vector<std::string>& arguments, const char* tool = ORDALON_CORRECT, const std::string& environment = {})
{
    // The variables stand before the command, so the shell sets them for this one run. Both output
    // files lie in the current folder and are overwritten by the next run, which is why their text
    // is read at once.
    const std::string command = environment + " " + ToolCommand(arguments, tool) + " 2>errors.txt >output.txt";
    const int status = std::system(command.c_str());
    return { WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes("errors.txt"), ReadBytes("output.txt") };
}

// number, family name, first name, raw mark, mark, verdict, doubt, link
using RowFields = std::vector<std::string>;

// Reads a marks file with the scanner and table of the marks editor, so a test sees what the
// teacher's editor would see and not the raw HTML. The language given is the one the run was told
// to use. A file that does not open fails the test without stopping it.
std::vector<RowFields> ReadMarks(const fs::path& file, const char* language)
{
    CMarksFileScanner scanner;
    EXPECT_TRUE(scanner.OpenFile(file)) << file;
    CMarkTable table;
    LanguageCode code;
    code.assign(language);
    AppendMarksFileRows(scanner, table, code);
    std::vector<RowFields> rows;
    for (int i = 0; i < table.GetCount(); ++i) {
        const CMarkRow& row = *table.GetAt(i);
        // The expected rows in the tests list their fields by position, in this order: a field
        // added or moved here changes them all.
        rows.push_back({ row.m_strNumber, row.m_strName, row.m_strFirstName, row.m_strRawMark, row.m_strMark,
            row.m_strVerdict, row.m_strDoubt, row.m_strScanLink });
    }
    return rows;
}

// Lists folders and names that start with a dot as well, so a temporary file left behind by a run
// shows up in the comparison.
std::set<std::string> FilesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Runs a tool with its standard error on a pipe whose reader is already gone, and with the signal
// that a write there raises in its default action, whatever this process does with it.
int RunUnheard(const std::vector<std::string>& arguments, const char* tool)
{
    // The read end is closed before the child starts, so no write to the pipe can succeed, from
    // the first line on. The write end becomes the child's standard error, and its standard output
    // goes to /dev/null.
    int ends[2];
    if (::pipe(ends) != 0)
        return -1;
    ::close(ends[0]);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    // A signal that is ignored stays ignored in a program started from this process. Putting
    // SIGPIPE back to its default makes a write to the pipe kill a tool that does not deal with
    // it, even if the test runner ignores the signal.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    std::vector<std::string> words { tool };
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The pointers lead into the strings of `words`, which must stay unchanged until the child is
    // started. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // The tool is started by its path and without a shell, so the status waited for below is its
    // own.
    const int spawned = ::posix_spawn(&child, tool, &actions, &attributes, argv.data(), environ);
    ::close(ends[1]);
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attributes);
    int status = 0;
    if (spawned != 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    // A tool killed by a signal gives 128 plus the signal's number, as a shell reports it:
    // SIGPIPE, 13, gives 141. That cannot be mistaken for the 0 the tests expect, nor for the -1
    // of a tool that could not be started.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A project of 20 questions with the digit grid, its correction model written by ordalon-batch,
// a class of three, and sheets filled in by the scan simulator.
class CorrectTool : public EngineFixture {
protected:
    // The steps depend on each other: the project file must exist before ordalon-batch runs, and
    // the sheet is rendered once the settings repeat that project. A failed ASSERT here keeps the
    // test's body from running.
    void SetUp() override
    {
        EngineFixture::SetUp();
        // 20 questions of 4 answers, no individualized copies, PNG output and no numbered copies,
        // so the batch run writes models alone. The last line, 1, chooses the digit grid for the
        // student's number.
        WriteBytes("Optique.ini", "20\r\n4\r\nOptique\r\n0\r\n1\r\n4\r\n0\r\nOptiqueVide\r\n1\r\n");
        // The key goes into the correction model that this run writes. The tests that give
        // ordalon-correct no --key depend on that image.
        ASSERT_EQ(RunCorrect({ "--language", "FR", "--key", kKey, "Optique.ini" }, ORDALON_BATCH).status, 0);
        // The first name comes before the family name here, while the rows of the marks file show
        // the family name first. The content is Windows-1252, like the names compared later.
        WriteBytes(filenames::nativePath(StudentsFile()), "21001\tAmélie\tLEFÈVRE\r\n21002\tJean\tMARTIN\r\n21003\tPaul\tMOREAU\r\n"_w1252);
        // These must match Optique.ini: the pen marks are placed from these settings, and the tool
        // looks for them where the project puts the boxes.
        m_settings.m_nQuestionCount = 20;
        m_settings.m_strAnswerCount = "4";
        m_settings.m_strTitle = "Optique";
        // -1 renders the sheet with no student on it. It stays in the engine, and Sheet() draws on
        // it for each student.
        ASSERT_TRUE(m_engine.RenderSheet(-1));
        fs::create_directory("scans");
    }
    // This is the French name. Runs in English look for "students.txt", which the fixture does not
    // write, so their marks files hold neither names nor absent students.
    static std::string StudentsFile() { return std::string("étudiants.txt"_w1252); }

    // A sheet of the student with `right` questions answered as the key says and the others wrong.
    GreyImage Sheet(int number, int right, const ScanConditions& conditions = {}) const
    {
        std::vector<PenMark> marks = Answers(right);
        // Every digit position gets one filled box, leading zeros included: the answers file gives
        // 21002 back as 00021002.
        for (int position = 0; position < SheetLayout::kDigitCount; ++position)
            marks.push_back({ SheetLayout::gridBox(SheetLayout::digitOf(number, position), position), Pen::Fill });
        return SimulateScan(*m_engine.m_pSheet, marks, conditions, static_cast<unsigned>(number));
    }
    std::vector<PenMark> Answers(int right) const
    {
        const SheetLayout layout(m_settings);
        std::vector<PenMark> marks;
        for (int question = 0; question < 20; ++question) {
            // A wrong answer is the one after the right answer, going round from D to A. With 12
            // right, question 11 gets D as the key says, while question 12, whose key is A, gets
            // B. One box is filled for each question, so no question is blank or has two answers.
            const int answer = question < right ? question % 4 : (question + 1) % 4;
            marks.push_back({ layout.answerBox(0, question, answer), Pen::Fill });
        }
        return marks;
    }
};

} // namespace

// Takes the plain path from scans to marks file, with no --key: the answers come from the
// correction model. The scans mix a TIFF of two pages with a JPEG and vary the scan conditions.
TEST_F(CorrectTool, TheMarksFileOfAClassReadsInTheMarksEditor)
{
    // Student 21002 is on page 1 and 21001 on page 2. The rows must still come in the order of the
    // class, and each link must name the page its student was found on.
    ASSERT_TRUE(ScanImageFile::saveTiffPages({ Sheet(21002, 9), Sheet(21001, 20, { 200, 2, 0, 0, true, 10, 240, false }) }, "scans/lot 1.tif"));
    ASSERT_TRUE(ScanImageFile::save(Sheet(99, 15, { 300, -1, 0, 0, false, 10, 230, true }), "scans/x.jpg", ScanSaveFormat::Jpeg));

    const ToolRun run = RunCorrect({ "--language", "FR", "Optique.ini", "scans" });

    EXPECT_EQ(run.status, 0) << run.errors;
    // 21003 is in the class but has no scan: a row with 0, the absent verdict and no link. 99 was
    // scanned but is not in the class: it keeps its mark, has "?" for both names and comes after
    // the listed students, although its number is the smallest.
    const std::vector<RowFields> expected {
        { "21001", std::string("LEFÈVRE"_w1252), std::string("Amélie"_w1252), "20/20", "20.00", "ADMIS", "non", "\"scans/lot 1.tif#page=2\"" },
        { "21002", "MARTIN", "Jean", "9/20", "9.00", "REFUSE", "non", "\"scans/lot 1.tif#page=1\"" },
        { "21003", "MOREAU", "Paul", "0/20", "0.00", "DEFAILLANT", "non", "" },
        { "99", "?", "?", "15/20", "15.00", "ADMIS", "non", "\"scans/x.jpg\"" },
    };
    EXPECT_EQ(ReadMarks("Optique - notes.htm", "FR"), expected);
    // The counter goes by pages and not by files: two files hold three pages.
    EXPECT_NE(run.errors.find("[3/3]"), std::string::npos) << run.errors;
}

TEST_F(CorrectTool, BadPagesAreNamedAndSkippedAndTheOthersStillRead)
{
    ASSERT_TRUE(ScanImageFile::save(Sheet(21001, 12), "scans/a-good.png", ScanSaveFormat::Png));
    ASSERT_TRUE(ScanImageFile::save(GreyImage(1240, 1754, 250), "scans/b-blank.png", ScanSaveFormat::Png));
    // Dark lines one pixel high, every 30 rows from x = 100 to x = 1100, stand for a page of text.
    // Unlike the blank page it has plenty of ink, yet none of the corner marks.
    GreyImage letter(1240, 1754, 250);
    for (int y = 150; y < 1600; y += 30)
        std::fill(letter.pixels.begin() + y * 1240 + 100, letter.pixels.begin() + y * 1240 + 1100, 30);
    ASSERT_TRUE(ScanImageFile::save(letter, "scans/c-letter.png", ScanSaveFormat::Png));
    const std::string png = ReadBytes("scans/a-good.png");
    WriteBytes("scans/d-cut.png", png.substr(0, png.size() / 3));
    WriteBytes("scans/e-not-an-image.png", "hello");
    fs::copy_file(fs::path(TEST_DATA_DIR) / "files" / "empty.pdf", "scans/f-empty.pdf");
    // Cutting the file at half its bytes leaves the first of the three pages readable. Student
    // 21003, on the two other pages, must therefore be missing from the marks, while 21002 keeps
    // its row.
    ASSERT_TRUE(ScanImageFile::saveTiffPages({ Sheet(21002, 7), Sheet(21003, 5), Sheet(21003, 5) }, "scans/g-cut.tif"));
    const std::string tiff = ReadBytes("scans/g-cut.tif");
    WriteBytes("scans/g-cut.tif", tiff.substr(0, tiff.size() / 2));
    // A PNG whose header claims 20000 x 20000 pixels, 99 bytes in all: refused before decoding.
    fs::copy_file(fs::path(TEST_DATA_DIR) / "files" / "huge-page.png", "scans/h-huge.png");

    // The folder "out" does not exist yet, and the tool does not create it. This run thus shows
    // the messages about the pages together with the one about the output.
    const ToolRun run = RunCorrect({ "--language", "EN", "--key", kKey, "--out", "out/class.htm", "Optique.ini", "scans" });

    EXPECT_EQ(run.status, 1);
    for (const char* named : { "The three corner marks are not found on scans/b-blank.png: the page is skipped",
             "The three corner marks are not found on scans/c-letter.png", "scans/d-cut.png",
             "Unable to read the scan scans/e-not-an-image.png", "scans/f-empty.pdf",
             "The scan scans/g-cut.tif is cut short after page 1: the pages after it are lost, scan them again",
             "The page scans/h-huge.png is too large (20000 x 20000 pixels): scan it at 600 dpi or less; the page is skipped" })
        EXPECT_NE(run.errors.find(named), std::string::npos) << named << " in:\n" << run.errors;
    // With the colon, the search would find a message that begins with the good page's name, not a
    // mere mention of it.
    EXPECT_EQ(run.errors.find("a-good.png:"), std::string::npos) << run.errors;
    // The search depends on the capital letter: "Unable to write the marks file", expected just
    // below, does not match it.
    EXPECT_EQ(run.errors.find("The marks file"), std::string::npos) << "no marks file, no line about it:\n" << run.errors;
    // The output's folder is missing: nothing can be written, and that is said too.
    EXPECT_NE(run.errors.find("Unable to write the marks file"), std::string::npos) << run.errors;

    fs::create_directory("out");
    // The same command with the folder in place now writes its files, yet the status stays 1
    // because pages were lost.
    const ToolRun written = RunCorrect({ "--language", "EN", "--key", kKey, "--out", "out/class.htm", "Optique.ini", "scans" });
    EXPECT_EQ(written.status, 1);
    EXPECT_NE(written.errors.find("The marks file class.htm leaves out the pages skipped: scans/b-blank.png, scans/c-letter.png, "
                                  "scans/d-cut.png, scans/h-huge.png; their students show in it as absent"),
        std::string::npos)
        << written.errors;
    // The English students file is "students.txt", which this folder lacks: no identity columns.
    EXPECT_EQ(ReadMarks("out/class.htm", "EN"),
        (std::vector<RowFields> { { "21001", "", "", "12/20", "12.00", "ACCEPTED", "no", "\"../scans/a-good.png\"" },
            { "21002", "", "", "7/20", "7.00", "FAILED", "no", "\"../scans/g-cut.tif\"" } }));
    // The whole content of the folder is compared, so a temporary file would be seen. The two
    // answers files go beside the marks file, even when --out names another folder.
    std::set<fs::path> inOut;
    for (const auto& entry : fs::directory_iterator("out"))
        inOut.insert(entry.path().filename());
    EXPECT_EQ(inOut, (std::set<fs::path> { "class.htm", "Optique - answers.csv", "Optique - answers.xlsx" }))
        << "no partial file is left beside them";
}

// What a folder of scans holds besides files is named, never passed over in silence.
TEST_F(CorrectTool, AFolderOrAPipeInsideTheScansFolderIsNamedAndSkipped)
{
    ASSERT_TRUE(ScanImageFile::save(Sheet(21001, 12), "scans/a.png", ScanSaveFormat::Png));
    fs::create_directory("scans/lot 2");
    ASSERT_TRUE(ScanImageFile::save(Sheet(21002, 9), "scans/lot 2/b.png", ScanSaveFormat::Png));
    // Opening a pipe that nobody writes to would keep a reader waiting for ever, so a tool that
    // opened it in the ordinary way would never end this test.
    ASSERT_EQ(::mkfifo("scans/pipe", 0600), 0);

    const ToolRun run = RunCorrect({ "--language", "EN", "--key", kKey, "Optique.ini", "scans" });

    EXPECT_EQ(run.status, 1);
    for (const char* named : { "The folder scans/lot 2 is skipped: only the files of a folder given are read",
             "Unable to read the scan scans/pipe" })
        EXPECT_NE(run.errors.find(named), std::string::npos) << named << " in:\n" << run.errors;
    // Student 21002, whose sheet is in the inner folder, has no row: the files of inner folders
    // are left out of the marks.
    EXPECT_EQ(ReadMarks("Optique - marks.htm", "EN"),
        (std::vector<RowFields> { { "21001", "", "", "12/20", "12.00", "ACCEPTED", "no", "\"scans/a.png\"" } }));
}

// One sheet scanned twice, or a number filled in wrongly: the number stays one student, whose row
// is its first page's, marked as a doubt; the pages are named.
TEST_F(CorrectTool, PagesThatCarryTheSameNumberAreOneStudentAndNamed)
{
    // The order of the file names decides which page comes first. The two pages of 21002 have 9
    // and 14 right, so the mark tells which one was used: 9, neither the better one nor the last.
    ASSERT_TRUE(ScanImageFile::save(Sheet(21002, 9), "scans/a.png", ScanSaveFormat::Png));
    ASSERT_TRUE(ScanImageFile::save(Sheet(21001, 20), "scans/b.png", ScanSaveFormat::Png));
    ASSERT_TRUE(ScanImageFile::save(Sheet(21002, 14), "scans/c.png", ScanSaveFormat::Png));

    const ToolRun run = RunCorrect({ "--language", "FR", "--key", kKey, "Optique.ini", "scans" });

    // A repeated number is reported and marked as a doubt, but unlike a page that cannot be read
    // it does not make the run fail.
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.errors.find(cp1252::toUtf8("Le numéro 21002 figure sur plusieurs pages : scans/a.png, scans/c.png ; seule la "
                                              "première compte pour l'étudiant, marquée douteuse, les autres sont à revoir"_w1252)),
        std::string::npos)
        << run.errors;
    const std::vector<RowFields> expected {
        { "21001", std::string("LEFÈVRE"_w1252), std::string("Amélie"_w1252), "20/20", "20.00", "ADMIS", "non", "\"scans/b.png\"" },
        { "21002", "MARTIN", "Jean", "9/20", "9.00", "REFUSE", "oui", "\"scans/a.png\"" },
        { "21003", "MOREAU", "Paul", "0/20", "0.00", "DEFAILLANT", "non", "" },
    };
    EXPECT_EQ(ReadMarks("Optique - notes.htm", "FR"), expected);
}

// The empty model scanned with the class's sheets is no student's page: it is named and left out.
TEST_F(CorrectTool, TheScannedEmptyModelIsNamedAndLeftOut)
{
    ASSERT_TRUE(ScanImageFile::save(Sheet(21001, 12), "scans/a.png", ScanSaveFormat::Png));
    // The empty list of pen marks makes this a scan of the bare sheet. It has its corner marks, so
    // it is recognised as the model, which a blank page is not.
    ASSERT_TRUE(ScanImageFile::save(SimulateScan(*m_engine.m_pSheet, {}, { 300, 1, 0, 0, false, 8, 240, false }, 5), "scans/b-model.png",
        ScanSaveFormat::Png));

    const ToolRun run = RunCorrect({ "--language", "EN", "--key", kKey, "--out", "class.htm", "Optique.ini", "scans" });

    // Leaving out the model loses no student, so the status is 0; a page skipped for want of
    // corner marks gives 1.
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.errors.find("scans/b-model.png is the empty model, without any mark: the page is skipped"), std::string::npos)
        << run.errors;
    const std::vector<RowFields> rows = ReadMarks("class.htm", "EN");
    ASSERT_EQ(rows.size(), 1u) << "the student's page only";
    EXPECT_EQ(rows[0].back(), "\"scans/a.png\"");
}

// The model is gone, or a named pipe stands under its name (which would keep a reader waiting).
TEST_F(CorrectTool, WithoutAKeyNothingIsWrittenAndAnOlderFileStaysAsItWas)
{
    ASSERT_TRUE(ScanImageFile::save(Sheet(21001, 12), "scans/a.png", ScanSaveFormat::Png));
    // The correction model written by the fixture's batch run, in its French name.
    const fs::path model = filenames::nativePath("OptiqueModèleCorrigé.png"_w1252);
    for (const bool pipe : { false, true }) {
        // Clears the name for both rounds: the first removes the model itself, and in the second
        // there is nothing left to remove before the pipe is made.
        fs::remove(model);
        if (pipe) {
            ASSERT_EQ(::mkfifo(model.c_str(), 0600), 0);
        }
        // Stands for the marks of an earlier run, and is written again for each round so that both
        // start alike.
        WriteBytes("Optique - notes.htm", "older");

        const ToolRun run = RunCorrect({ "--language", "FR", "Optique.ini", "scans/a.png" });

        EXPECT_EQ(run.status, 1) << pipe;
        EXPECT_NE(run.errors.find(cp1252::toUtf8("Modèle de correction introuvable : OptiqueModèleCorrigé.png"_w1252)),
            std::string::npos)
            << run.errors;
        EXPECT_EQ(ReadBytes("Optique - notes.htm"), "older");
    }
}

// A run that read no page has nothing to say about the class: an earlier marks file stays.
TEST_F(CorrectTool, WhenNoPageIsReadNothingIsWrittenAndTheRunSaysWhy)
{
    fs::create_directory("blank");
    ASSERT_TRUE(ScanImageFile::save(GreyImage(1240, 1754, 250), "blank/a.png", ScanSaveFormat::Png));
    // The fixture's "scans" folder is empty, so that case has no cause to name and expects the
    // general message alone. The two others must name what went wrong as well.
    const std::pair<const char*, const char*> cases[] = {
        { "scans", nullptr },
        { "no-such-folder", "Unable to read the scan no-such-folder" },
        { "blank", "The three corner marks are not found on blank/a.png" },
    };
    for (const auto& [scans, cause] : cases) {
        WriteBytes("Optique - marks.htm", "older");

        const ToolRun run = RunCorrect({ "--language", "EN", "--key", kKey, "Optique.ini", scans });

        EXPECT_EQ(run.status, 1) << scans;
        // The message gives the marks file's full path, although the project was given by a
        // relative one.
        EXPECT_NE(run.errors.find("No page was read from the scans given: the marks file " + (fs::current_path() / "Optique - marks.htm").string()
                      + " is not written"),
            std::string::npos)
            << run.errors;
        if (cause) {
            EXPECT_NE(run.errors.find(cause), std::string::npos) << run.errors;
        }
        EXPECT_EQ(ReadBytes("Optique - marks.htm"), "older") << scans;
    }
}

// The key given once to the generation stays in the correction model beside the individualized
// copies, so their scans are corrected without it.
TEST_F(CorrectTool, IndividualizedCopiesAreCorrectedFromTheirCorrectionModel)
{
    const fs::path model = filenames::nativePath("OptiqueModèleCorrigé.png"_w1252);
    // The fixture's model is removed first, so finding it again below proves that this run with
    // individualized copies wrote it.
    fs::remove(model);
    // The fourth line, now 1, asks for individualized copies, and the last, 0, for handwritten
    // digits instead of the grid. The settings given to the engine below repeat both.
    WriteBytes("Optique.ini", "20\r\n4\r\nOptique\r\n1\r\n0\r\n4\r\n0\r\nOptiqueVide\r\n0\r\n");
    ASSERT_EQ(RunCorrect({ "--language", "FR", "--key", kKey, "Optique.ini" }, ORDALON_BATCH).status, 0);
    ASSERT_TRUE(fs::exists(model));
    ASSERT_TRUE(fs::exists("21002.png"));
    m_settings.m_nStudentNumberMode = StudentNumberMode::kHandwrittenDigits;
    m_settings.m_bIndividualized = 1;
    ASSERT_TRUE(m_engine.RenderSheet(21002, "Jean MARTIN"));
    // Only the answers are marked, and no digit of the number is filled in: the tool has to take
    // 21002 from what is printed on the copy.
    ASSERT_TRUE(ScanImageFile::save(SimulateScan(*m_engine.m_pSheet, Answers(14), {}, 7), "scans/martin.png", ScanSaveFormat::Png));

    const ToolRun run = RunCorrect({ "--language", "FR", "Optique.ini", "scans" });

    EXPECT_EQ(run.status, 0) << run.errors;
    const std::vector<RowFields> expected {
        { "21001", std::string("LEFÈVRE"_w1252), std::string("Amélie"_w1252), "0/20", "0.00", "DEFAILLANT", "non", "" },
        { "21002", "MARTIN", "Jean", "14/20", "14.00", "ADMIS", "non", "\"scans/martin.png\"" },
        { "21003", "MOREAU", "Paul", "0/20", "0.00", "DEFAILLANT", "non", "" },
    };
    EXPECT_EQ(ReadMarks("Optique - notes.htm", "FR"), expected);
}

// A name the marks file cannot hold gets its look-alike there, and the teacher is told; a scan's
// name reaches the editor's reader whole, percent-encoded.
TEST_F(CorrectTool, NamesAndScanNamesWithAngleBracketsReachTheEditorWhole)
{
    // This replaces the class of three by a single student, so the marks file holds one row.
    WriteBytes(filenames::nativePath(StudentsFile()), "21001\tJean\tO<NEIL\r\n");
    ASSERT_TRUE(ScanImageFile::save(Sheet(21001, 20), "scans/copie>2.png", ScanSaveFormat::Png));

    const ToolRun run = RunCorrect({ "--language", "FR", "--key", kKey, "Optique.ini", "scans" });

    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.errors.find(cp1252::toUtf8("Le nom O<NEIL est écrit O‹NEIL dans le fichier de notes"_w1252)), std::string::npos)
        << run.errors;
    // In the name, '<' has become the look-alike '‹', which Windows-1252 can hold. In the link,
    // '>' is written as %3E, so the scan's real name can be recovered from it.
    EXPECT_EQ(ReadMarks("Optique - notes.htm", "FR"),
        (std::vector<RowFields> { { "21001", std::string("O‹NEIL"_w1252), "Jean", "20/20", "20.00", "ADMIS", "non", "\"scans/copie%3E2.png\"" } }));
}

// `ordalon-batch … 2>&1 | head -3`: the lines after the third reach nobody, and both tools still
// write every file whole, the same as when their lines are read.
TEST_F(CorrectTool, BothToolsFinishTheirFilesWhenNobodyReadsTheirStandardError)
{
    fs::create_directory("copies");
    // 12 numbered copies, the empty model and the correction model make the 14 images counted
    // below. The font is copied too, because the tool looks for it in the project's folder.
    WriteBytes("copies/Copies.ini", "20\r\n4\r\nCopies\r\n0\r\n1\r\n4\r\n12\r\nCopiesVide\r\n1\r\n");
    fs::copy_file("times.ttf", "copies/times.ttf");
    ASSERT_EQ(RunCorrect({ "--language", "FR", "--jobs", "2", "--key", kKey, "copies/Copies.ini" }, ORDALON_BATCH).status, 0);
    std::map<std::string, std::string> images;
    for (const auto& entry : fs::directory_iterator("copies")) {
        if (entry.path().extension() == ".png")
            images[entry.path().string()] = ReadBytes(entry.path());
    }
    ASSERT_EQ(images.size(), 14u);
    // The list is taken before the images are deleted. The second run must bring back exactly
    // these names, with no temporary file beside them.
    const std::set<std::string> before = FilesIn("copies");
    for (const auto& [name, bytes] : images)
        fs::remove(name);

    // A tool killed by its first unread line would give 141 here instead of 0, and the images
    // deleted above would be missing.
    EXPECT_EQ(RunUnheard({ "--language", "FR", "--jobs", "2", "--key", kKey, "copies/Copies.ini" }, ORDALON_BATCH), 0);
    for (const auto& [name, bytes] : images)
        EXPECT_EQ(ReadBytes(name), bytes) << name;
    EXPECT_EQ(FilesIn("copies"), before);

    for (int student = 0; student < 3; ++student)
        ASSERT_TRUE(ScanImageFile::save(Sheet(21001 + student, 5 * student), "scans/" + std::to_string(student) + ".png", ScanSaveFormat::Png));
    // Both marks files go to the same folder and read the same scans, so their relative links
    // agree and the files can be compared byte for byte.
    ASSERT_EQ(RunCorrect({ "--language", "FR", "--jobs", "2", "--out", "heard.htm", "Optique.ini", "scans" }).status, 0);
    EXPECT_EQ(RunUnheard({ "--language", "FR", "--jobs", "2", "--out", "unheard.htm", "Optique.ini", "scans" }, ORDALON_CORRECT), 0);
    EXPECT_EQ(ReadBytes("unheard.htm"), ReadBytes("heard.htm"));
}

// A full disk or a kill while the marks file is written leaves the older file as it was; the next
// run writes its own whole and clears what the killed one left.
TEST_F(CorrectTool, AMarksFileCutByAFullDiskOrAKillLeavesTheOlderFileAndNoLeftover)
{
    ASSERT_TRUE(ScanImageFile::save(Sheet(21001, 12), "scans/a.png", ScanSaveFormat::Png));
    fs::create_directory("out");
    const std::vector<std::string> arguments { "--language", "EN", "--key", kKey, "--out", "out/class.htm", "Optique.ini", "scans" };
    for (const FaultAction action : { FaultAction::FullDisk, FaultAction::Kill }) {
        // Written again in each round, since the complete run at the end of the round before has
        // replaced it.
        WriteBytes("out/class.htm", "older");

        // The shim acts on the file that is to become class.htm, once 100 bytes have been written:
        // the older file must not have been opened for writing by then.
        const ToolRun cut = RunCorrect(arguments, ORDALON_CORRECT, faultEnvironment("class.htm", 100, action));

        if (action == FaultAction::FullDisk) {
            EXPECT_EQ(cut.status, 1);
            EXPECT_NE(cut.errors.find("Unable to write the marks file " + (fs::current_path() / "out/class.htm").string() + ": the disk is full"),
                std::string::npos)
                << cut.errors;
            // The folder's content is checked at this point for the full disk alone. A killed run
            // has no chance to remove its temporary file, which is left for the next run to clear.
            EXPECT_EQ(FilesIn("out"), std::set<std::string> { "class.htm" });
        } else {
            // SIGKILL is 9, so the status is 137.
            EXPECT_EQ(cut.status, 128 + SIGKILL) << "the shell says a child was killed so";
        }
        EXPECT_EQ(ReadBytes("out/class.htm"), "older");

        EXPECT_EQ(RunCorrect(arguments).status, 0);
        EXPECT_EQ(ReadMarks("out/class.htm", "EN").size(), 1u);
        // In the second round this also shows that the killed run's leftover is gone.
        EXPECT_EQ(FilesIn("out"), (std::set<std::string> { "class.htm", "Optique - answers.csv", "Optique - answers.xlsx" }));
    }
}

// One run stops while it writes the marks file, a second runs from start to end meanwhile, then the
// first goes on: each run's file is whole when it lands, and the last one to land stays.
TEST_F(CorrectTool, TwoRunsAtOnceEachLandTheirWholeFile)
{
    ASSERT_TRUE(ScanImageFile::save(Sheet(21001, 12), "scans/a.png", ScanSaveFormat::Png));
    fs::create_directory("more");
    ASSERT_TRUE(ScanImageFile::save(Sheet(21002, 9), "more/b.png", ScanSaveFormat::Png));
    ASSERT_TRUE(ScanImageFile::save(Sheet(21003, 5), "more/c.png", ScanSaveFormat::Png));
    fs::create_directory("out");
    std::vector<std::string> first { "--language", "EN", "--key", kKey, "--out", "out/class.htm", "Optique.ini", "scans" };
    // With `exec` the tool takes the place of the shell and keeps its process number, so the wait
    // and the signal below reach the tool itself.
    const std::string command = faultEnvironment("class.htm", 0, FaultAction::Stop) + " exec " + ToolCommand(first) + " 2>first.txt";
    const char* const shell[] = { "sh", "-c", command.c_str(), nullptr };
    pid_t firstRun = 0;
    ASSERT_EQ(::posix_spawn(&firstRun, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(shell), environ), 0);
    int status = 0;
    // WUNTRACED makes the wait return when the process stops; without it the wait would last until
    // the process ended, which a stopped one never does.
    ASSERT_EQ(::waitpid(firstRun, &status, WUNTRACED), firstRun);
    ASSERT_TRUE(WIFSTOPPED(status)) << "the first run ended before writing: " << ReadBytes("first.txt");

    // The second run reads one more folder and finds three students against the first run's one,
    // so the two marks files can be told apart. It has no shim variables and runs to its end.
    std::vector<std::string> second = first;
    second.push_back("more");
    EXPECT_EQ(RunCorrect(second).status, 0);
    EXPECT_EQ(ReadMarks("out/class.htm", "EN").size(), 3u);
    const std::string secondFile = ReadBytes("out/class.htm");

    ::kill(firstRun, SIGCONT);
    // Reached once the signal above has let the first run go on. The wait must come before the
    // files are compared, since that run writes its own only now.
    ASSERT_EQ(::waitpid(firstRun, &status, 0), firstRun);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadBytes("first.txt");
    // Element 5 is the value of --out. The same arguments run alone give the reference for what
    // the first run should have written.
    first[5] = "out/alone.htm";
    EXPECT_EQ(RunCorrect(first).status, 0);
    // The first run lands last, so its one student replaces the three of the second run; the next
    // check makes sure that the two files really differ.
    EXPECT_EQ(ReadBytes("out/class.htm"), ReadBytes("out/alone.htm"));
    EXPECT_NE(ReadBytes("out/class.htm"), secondFile);
    EXPECT_EQ(FilesIn("out"), (std::set<std::string> { "alone.htm", "class.htm", "Optique - answers.csv", "Optique - answers.xlsx" }));
}

// Six pages in one file, corrected with one thread and with four, must give the same bytes: the
// order in which threads finish must not reach the file. The numbers run from 21001 to 21006, so
// the last three are not in the class and are still listed, which makes six rows.
TEST_F(CorrectTool, OneThreadAndManyWriteTheSameFile)
{
    std::vector<GreyImage> pages;
    for (int student = 0; student < 6; ++student)
        pages.push_back(Sheet(21001 + student, 3 * student));
    ASSERT_TRUE(ScanImageFile::saveTiffPages(pages, "scans/all.tif"));

    ASSERT_EQ(RunCorrect({ "--language", "FR", "--jobs", "1", "--out", "one.htm", "Optique.ini", "scans" }).status, 0);
    ASSERT_EQ(RunCorrect({ "--language", "FR", "--jobs", "4", "--out", "four.htm", "Optique.ini", "scans" }).status, 0);

    EXPECT_EQ(ReadBytes("one.htm"), ReadBytes("four.htm"));
    EXPECT_EQ(ReadMarks("one.htm", "FR").size(), 6u);
}

// The PDF library once freed its colour profiles twice when pages of colour scans were first drawn
// on several threads at once: a crash in a few runs out of a hundred, so the run is repeated.
TEST_F(CorrectTool, AColourPdfIsReadOnEveryCoreWithoutACrash)
{
    const GreyImage sheet = Sheet(21002, 9);
    ASSERT_TRUE(ScanImageFile::save(sheet, "sheet.jpg", ScanSaveFormat::ColourJpeg));
    // The 40 pages share one JPEG image, so each has the same student and the same answers, and
    // any difference between pages would come from the reading.
    WriteBytes("scans/lot.pdf", ColourScanPdf(ReadBytes("sheet.jpg"), sheet.width, sheet.height, 40));

    for (int run = 0; run < 50; ++run) {
        const ToolRun result = RunCorrect({ "--language", "FR", "--jobs", "8", "--key", kKey, "Optique.ini", "scans/lot.pdf" });
        // Stops at the first run that fails and prints its messages, since a crash gives a status
        // other than 0.
        ASSERT_EQ(result.status, 0) << "run " << run << ":\n" << result.errors;
    }
    // The 40 pages carry one number: one student in the marks file, every page in the answers file.
    const std::vector<RowFields> rows = ReadMarks("Optique - notes.htm", "FR");
    // The class of three and nothing more. The number is repeated on the pages, so the row of
    // 21002 links to page 1 and is marked as a doubt.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], (RowFields { "21002", "MARTIN", "Jean", "9/20", "9.00", "REFUSE", "oui", "\"scans/lot.pdf#page=1\"" }));
    AnswersFileProblem problem;
    const std::optional<AnswersTable> answers = AnswersFile::read(ReadBytes(filenames::nativePath("Optique - réponses.csv"_w1252)), problem);
    ASSERT_TRUE(answers);
    ASSERT_EQ(answers->pages.size(), 40u);
    // The answers file keeps the pages in the order of the PDF, whatever thread read them: the
    // last element is page 40.
    EXPECT_EQ(answers->pages[39].page, 40);
    EXPECT_EQ(answers->pages[39].number, "00021002");
    EXPECT_EQ(answers->pages[39].points, 9);
}

// Works without the fixture, on a stored project and PDF in a folder of its own. The sheet has 10
// questions and the mark is out of 20, so 10 right give 20.00. There is no students file, so the
// names are empty.
TEST(CorrectToolPdf, PdfPagesAreReadAtTheScannersResolution)
{
    ScopedCurrentFolder folder;
    for (const char* name : { "Essai.ini", "scans.pdf" })
        fs::copy_file(fs::path(TEST_DATA_DIR) / "files" / name, name);
    fs::copy_file(TIMES_TTF_SOURCE, "times.ttf");

    const ToolRun run = RunCorrect({ "--language", "ES", "--key", "A,B,C,D,A,B,C,D,A,B", "Essai.ini", "scans.pdf" });

    EXPECT_EQ(run.status, 0) << run.errors;
    const std::vector<RowFields> expected {
        { "1", "", "", "0/10", "0.00", "SUSPENDIDO", "no", "\"scans.pdf#page=1\"" },
        { "2", "", "", "0/10", "0.00", "SUSPENDIDO", "no", "\"scans.pdf#page=2\"" },
        // The correction model itself: every answer right, and no printed number.
        { "?", "", "", "10/10", "20.00", "APROBADO", std::string("sí"_w1252), "\"scans.pdf#page=3\"" },
    };
    EXPECT_EQ(ReadMarks("Essai - notas.htm", "ES"), expected);
}

// The cases are a missing scan, two bad thread counts, an unknown language, a project not ending
// in .ini and an option without its value. The files named do not exist in this fresh folder, so
// status 2, and not the 1 of a failed run, shows that the command line was refused first.
TEST(CorrectToolUsage, CommandLineErrorsEndWithStatus2)
{
    ScopedCurrentFolder folder;
    const std::vector<std::vector<std::string>> cases {
        { "Optique.ini" }, { "--jobs", "0", "Optique.ini", "a.png" }, { "--jobs", "x", "Optique.ini", "a.png" },
        { "--language", "DE", "Optique.ini", "a.png" }, { "Optique.txt", "a.png" }, { "--out" },
    };
    for (const auto& arguments : cases) {
        const ToolRun run = RunCorrect(arguments);
        EXPECT_EQ(run.status, 2) << arguments.front();
        EXPECT_NE(run.errors.find("Try ordalon-correct --help."), std::string::npos) << run.errors;
    }
}

// --language sets the language of the usage errors too, wherever it stands; without a valid one
// they are English.
TEST(ToolUsage, CommandLineErrorsFollowTheLanguageOption)
{
    ScopedCurrentFolder folder;
    struct Case {
        const char* tool;
        std::vector<std::string> arguments;
        std::string errors; // UTF-8
    };
    // The second case has its error before --language and must still be answered in Spanish; the
    // last names a language the tools lack and is answered in English. The two tools differ on
    // --jobs: ordalon-correct also has an upper limit of 256, so 999 is refused.
    const Case cases[] = {
        { ORDALON_BATCH, { "--language", "FR", "--jobs", "0", "Chimie.ini" },
            "ordalon-batch: --jobs attend un nombre entier d'au moins 1, et non \"0\".\nEssayez ordalon-batch --help.\n" },
        { ORDALON_BATCH, { "--jobs", "x", "--language", "ES", "Chimie.ini" },
            "ordalon-batch: --jobs necesita un número entero de al menos 1, no \"x\".\nPruebe ordalon-batch --help.\n" },
        { ORDALON_BATCH, { "--language", "FR", "--pdf", "a.pdf", "--paper", "a3", "Chimie.ini" },
            "ordalon-batch: Le papier doit être a4 ou letter, et non \"a3\".\nEssayez ordalon-batch --help.\n" },
        { ORDALON_BATCH, { "--images", "--language", "ES", "Chimie.ini" },
            "ordalon-batch: --images y --paper van con --pdf FICHERO.\nPruebe ordalon-batch --help.\n" },
        { ORDALON_BATCH, { "--language", "FR", "Chimie.txt" },
            "ordalon-batch: Le fichier de projet doit se terminer par \".ini\" : Chimie.txt\nEssayez ordalon-batch --help.\n" },
        { ORDALON_CORRECT, { "--language", "ES", "Optique.ini" },
            "ordalon-correct: No se ha dado ningún escaneo.\nPruebe ordalon-correct --help.\n" },
        { ORDALON_CORRECT, { "--language", "FR", "--out" },
            "ordalon-correct: --out attend une valeur.\nEssayez ordalon-correct --help.\n" },
        { ORDALON_CORRECT, { "--language", "FR", "--jobs", "999", "Optique.ini", "a.png" },
            "ordalon-correct: --jobs attend un nombre entier de 1 à 256, et non \"999\".\nEssayez ordalon-correct --help.\n" },
        { ORDALON_CORRECT, { "--language", "ES", "--scans", "Optique.ini" },
            "ordalon-correct: Argumento inesperado: \"--scans\".\nPruebe ordalon-correct --help.\n" },
        { ORDALON_CORRECT, { "--language", "DE", "Optique.ini", "a.png" },
            "ordalon-correct: The language must be FR, EN or ES, not \"DE\".\nTry ordalon-correct --help.\n" },
    };
    for (const Case& c : cases) {
        const ToolRun run = RunCorrect(c.arguments, c.tool);
        EXPECT_EQ(run.status, 2) << c.errors;
        // The text is compared whole, so a second message or a line in another language would
        // fail.
        EXPECT_EQ(run.errors, c.errors);
    }
}

// Both tools share their main function: each names itself in --version and lists --version in --help.
TEST(ToolUsage, VersionNamesTheToolAndHelpListsIt)
{
    ScopedCurrentFolder folder;
    for (const auto& [tool, name] : { std::pair { ORDALON_BATCH, "ordalon-batch" }, std::pair { ORDALON_CORRECT, "ordalon-correct" } }) {
        const ToolRun version = RunCorrect({ "--version" }, tool);
        EXPECT_EQ(version.status, 0) << name;
        EXPECT_EQ(version.output, std::string(name) + " " + kProgramVersion + "\n");
        EXPECT_EQ(version.errors, "") << name;
        const ToolRun help = RunCorrect({ "--help" }, tool);
        EXPECT_EQ(help.status, 0) << name;
        EXPECT_NE(help.output.find(std::string("Usage: ") + name), std::string::npos) << help.output;
        // The spaces on both sides look for --version as an entry in the list of options, not as a
        // word inside a sentence.
        EXPECT_NE(help.output.find("  --version  "), std::string::npos) << help.output;
    }
}

// A key to correct with names every question; its letters may be small and spaced.
TEST_F(CorrectTool, AShortKeyIsRefusedAndASpacedLowerCaseOneIsRead)
{
    ASSERT_TRUE(ScanImageFile::save(Sheet(21001, 12), "scans/a.png", ScanSaveFormat::Png));
    // The key in capitals without spaces gives the reference file for the spaced one.
    ASSERT_EQ(RunCorrect({ "--language", "EN", "--key", kKey, "--out", "capital.htm", "Optique.ini", "scans" }).status, 0);

    const ToolRun spaced = RunCorrect({ "--language", "EN", "--key", "a, b ,C,d,A, B,c,D,a,b,c,d,a,b,c,d,a,b,c,d ", "--out",
        "spaced.htm", "Optique.ini", "scans" });
    // Two entries for 20 questions. The generation accepts a key that stops early, but here the
    // questions left out could not be marked.
    const ToolRun shortKey = RunCorrect({ "--language", "EN", "--key", "A,B", "--out", "short.htm", "Optique.ini", "scans" });

    EXPECT_EQ(spaced.status, 0) << spaced.errors;
    EXPECT_EQ(ReadBytes("spaced.htm"), ReadBytes("capital.htm"));
    // The status is 1 and not 2: the key can be found too short only once the project has told how
    // many questions the sheet has.
    EXPECT_EQ(shortKey.status, 1);
    EXPECT_NE(shortKey.errors.find("The key gives 2 questions, but the sheet has 20"), std::string::npos) << shortKey.errors;
    EXPECT_FALSE(fs::exists("short.htm"));
}

// What was read, page by page, goes into the answers file beside the marks file; the teacher's
// settled cells replace what was read, and a second run over the same scans keeps them.
TEST_F(CorrectTool, TheAnswersFileHoldsWhatWasReadAndKeepsWhatTheTeacherSettled)
{
    const SheetLayout layout(m_settings);
    // The key's first three answers are A, B and C. Question 1 has a cross on A and is right.
    // Question 2 has an erased mark on B, which is read as a doubt. Question 3 has a tick on A and
    // a filled C, which is read as "AC" and is wrong. The other questions stay blank, so the page
    // earns 1 point.
    std::vector<PenMark> marks { { layout.answerBox(0, 0, 0), Pen::Cross }, { layout.answerBox(0, 1, 1), Pen::Erased },
        { layout.answerBox(0, 2, 0), Pen::Tick }, { layout.answerBox(0, 2, 2), Pen::Fill } };
    for (int position = 0; position < SheetLayout::kDigitCount; ++position)
        marks.push_back({ SheetLayout::gridBox(SheetLayout::digitOf(21002, position), position), Pen::Fill });
    ASSERT_TRUE(ScanImageFile::save(Sheet(21001, 12), "scans/a.png", ScanSaveFormat::Png));
    ASSERT_TRUE(ScanImageFile::save(SimulateScan(*m_engine.m_pSheet, marks, {}, 4), "scans/b.png", ScanSaveFormat::Png));
    ASSERT_TRUE(ScanImageFile::save(SimulateScan(*m_engine.m_pSheet, {}, {}, 5), "scans/c-model.png", ScanSaveFormat::Png));
    const fs::path answersFile = filenames::nativePath("Optique - réponses.csv"_w1252);

    const ToolRun first = RunCorrect({ "--language", "FR", "--key", kKey, "Optique.ini", "scans" });

    EXPECT_EQ(first.status, 0) << first.errors;
    EXPECT_NE(first.errors.find(cp1252::toUtf8("scans/c-model.png est le modèle vide, sans aucune marque : page ignorée"_w1252)),
        std::string::npos)
        << first.errors;
    EXPECT_NE(first.errors.find(cp1252::toUtf8("scans/b.png est douteuse : question 2"_w1252)), std::string::npos) << first.errors;
    AnswersFileProblem problem;
    std::optional<AnswersTable> table = AnswersFile::read(ReadBytes(answersFile), problem);
    ASSERT_TRUE(table) << static_cast<int>(problem.rule) << " at line " << problem.line;
    // Two pages for three scans: the empty model has no entry in the answers file.
    ASSERT_EQ(table->pages.size(), 2u);
    // The expected page has the number in eight digits, the family name before the first name, the
    // 12 points and 20 empty cells for what the teacher may settle. Its answers follow the same
    // rule as Answers(12): right up to question 12, then one letter further on.
    AnsweredPage a { "scans/a.png", 1, "00021001", std::string("LEFÈVRE Amélie"_w1252), {}, 12, "", std::vector<std::string>(20) };
    for (int question = 0; question < 20; ++question)
        a.answers.push_back(std::string(1, static_cast<char>('A' + (question < 12 ? question % 4 : (question + 1) % 4))));
    // "?" stands for the doubtful question 2. The resize adds 17 empty answers for the questions
    // without a mark.
    std::vector<std::string> bAnswers { "A", "?", "AC" };
    bAnswers.resize(20);
    const AnsweredPage b { "scans/b.png", 1, "00021002", "MARTIN Jean", bAnswers, 1, "", std::vector<std::string>(20) };
    EXPECT_EQ(table->pages[0], a);
    EXPECT_EQ(table->pages[1], b);
    EXPECT_EQ(ReadMarks("Optique - notes.htm", "FR")[1],
        (RowFields { "21002", "MARTIN", "Jean", "1/20", "1.00", "REFUSE", "oui", "\"scans/b.png\"" }));

    // The teacher settles question 2 as B and question 3 as C, both right by the key, and question
    // 4 as having no box marked. The points go from 1 to 3, since question 4 earns nothing.
    table->pages[1].settledAnswers[1] = "B";
    table->pages[1].settledAnswers[2] = "C";
    table->pages[1].settledAnswers[3] = std::string(AnswersFile::kNoBox);
    LanguageCode french;
    french.assign("FR");
    // Written back with the program's own writer, in place of the teacher's editing, so that the
    // second run finds a file it can read.
    WriteBytes(answersFile, AnswersFile::bytes(*table, french));

    const ToolRun second = RunCorrect({ "--language", "FR", "--key", kKey, "Optique.ini", "scans" });

    EXPECT_EQ(second.status, 0) << second.errors;
    // With question 2 settled, the page is no longer named as doubtful, and its row in the marks
    // file changes from "oui" to "non".
    EXPECT_EQ(second.errors.find("douteuse"), std::string::npos) << second.errors;
    const std::optional<AnswersTable> kept = AnswersFile::read(ReadBytes(answersFile), problem);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->pages[1].settledAnswers, table->pages[1].settledAnswers);
    EXPECT_EQ(kept->pages[1].points, 3);
    EXPECT_EQ(ReadMarks("Optique - notes.htm", "FR")[1],
        (RowFields { "21002", "MARTIN", "Jean", "3/20", "3.00", "REFUSE", "non", "\"scans/b.png\"" }));
}

// An answers file that cannot be read may hold the teacher's work: it stays as it was.
TEST_F(CorrectTool, AnUnreadableAnswersFileIsNamedAndLeftAsItWas)
{
    ASSERT_TRUE(ScanImageFile::save(Sheet(21001, 12), "scans/a.png", ScanSaveFormat::Png));
    // The header breaks off after two columns, so the file is not recognised as an answers file.
    WriteBytes("Optique - answers.csv", "Scan,Page\r\n");

    const ToolRun run = RunCorrect({ "--language", "EN", "--key", kKey, "Optique.ini", "scans" });

    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("The answers file Optique - answers.csv cannot be read: line 1, the header is not an answers "
                              "file's; it is left as it was"),
        std::string::npos)
        << run.errors;
    EXPECT_EQ(ReadBytes("Optique - answers.csv"), "Scan,Page\r\n");
    // The unreadable answers file makes the status 1 but does not hold back the marks, which are
    // written all the same.
    EXPECT_TRUE(fs::exists("Optique - marks.htm"));
}

// The tools take their languages from the language table: each row is offered by --help and
// accepted, and a code of no row is refused with a message that names every one.
TEST(ToolUsage, EveryLanguageOfTheTableIsOfferedAndAnyOtherRefused)
{
    ScopedCurrentFolder folder;
    for (const auto& [tool, name] : { std::pair { ORDALON_BATCH, "ordalon-batch" }, std::pair { ORDALON_CORRECT, "ordalon-correct" } }) {
        const ToolRun help = RunCorrect({ "--help" }, tool);
        const ToolRun refused = RunCorrect({ "--language", "XX", "Optique.ini", "a.png" }, tool);
        EXPECT_EQ(refused.status, 2) << name;
        for (const LanguageRow& language : kLanguages) {
            const std::string code(language.code);
            EXPECT_EQ(RunCorrect({ "--language", code, "--help" }, tool).status, 0) << name << " " << code;
            // The help lists the codes joined by "|", and two spaces follow the last one. A row
            // added to the table must appear there in the table's order for this search to
            // succeed.
            EXPECT_NE(help.output.find(code + (&language == &kLanguages.back() ? "  " : "|")), std::string::npos)
                << name << " " << code;
            EXPECT_NE(refused.errors.find(code), std::string::npos) << name << " " << refused.errors;
        }
        EXPECT_NE(refused.errors.find("not \"XX\"."), std::string::npos) << name << " " << refused.errors;
    }
}

// Beside the answers file goes its statistics workbook, which a reader we did not write opens: the
// answers of each page, a row of figures per question and the chart of the shares right.
TEST_F(CorrectTool, TheStatisticsWorkbookGoesBesideTheAnswersFile)
{
    // The two students have 12 and 20 right, so the questions after the twelfth are answered
    // differently by the two and have a share right of one half.
    ASSERT_TRUE(ScanImageFile::save(Sheet(21001, 12), "scans/a.png", ScanSaveFormat::Png));
    ASSERT_TRUE(ScanImageFile::save(Sheet(21002, 20), "scans/b.png", ScanSaveFormat::Png));

    const ToolRun run = RunCorrect({ "--language", "EN", "--key", kKey, "Optique.ini", "scans" });

    ASSERT_EQ(run.status, 0) << run.errors;
    // A Python script opens the workbook and prints its content as text, so the file is checked by
    // something other than the code that wrote it.
    ASSERT_EQ(std::system(SYSTEM_PYTHON3 " " WORKBOOK_DUMP " 'Optique - answers.xlsx' >dump.txt"), 0);
    const std::string dump = ReadBytes("dump.txt");
    EXPECT_NE(dump.find("sheet Answers\nNumber\tName\tQ1\t"), std::string::npos) << dump;
    // The second column is empty because the English run finds no students file to take names
    // from.
    EXPECT_NE(dump.find("\n00021001\t\tA\tB\tC\tD\t"), std::string::npos) << dump;
    // For question 20 the key is D. Student 21001 answered A and 21002 answered D: one A, no B, no
    // C, one D, and a share right of 0.5.
    EXPECT_NE(dump.find("\nQ20\tD\t#1\t#0\t#0\t#1\t#0\t#0.5\t#1\n"), std::string::npos) << dump;
    // Row 1 holds the headings, so the 20 questions fill rows 2 to 21. Column H holds the share
    // right, the 0.5 of the row checked above.
    EXPECT_NE(dump.find("\nchart Statistics!$A$2:$A$21 Statistics!$H$2:$H$21\n"), std::string::npos) << dump;
}
