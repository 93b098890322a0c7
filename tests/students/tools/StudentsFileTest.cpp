/*
 * Checks how entries typed in the form reach the students file, by comparing its bytes, the form
 * and the messages after each step. The file is created by the first complete entry and not
 * before, and an earlier file is first copied to a backup. Each later save adds one line, and
 * closing adds the final empty one. A save that succeeds clears the form; one that is refused or
 * fails keeps the entry and shows a message, so the same student can be saved again.
 */
#include "students/tools/StudentsFile.h"

#include "EntryForm.h"

#include "platform/text/Cp1252.h"
#include "platform/text/FileNames.h"
#include "support/CurrentFolder.h"
#include "support/FileContents.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/mount.h>

namespace {

// One run of the program: its language, its students file in a folder of its own, its entry form.
struct TarvelRun {
    // The language is assigned after the file object is built, yet it decides the file's name, so
    // it has to be set before the path is asked for or a student is saved.
    explicit TarvelRun(const std::filesystem::path& folder, std::string_view code = "EN")
        : file(folder, language, messages)
    {
        language.assign(code);
    }

    // Goes the way of the save button: the boxes are filled, then the form hands itself to the
    // students file, which reads them and clears them on success. The tests look at form.boxes
    // afterwards to tell the two outcomes apart.
    SaveOutcome save(Student student)
    {
        form.boxes = std::move(student);
        return form.save();
    }

    // Built in this order because file takes language and messages, and form keeps a reference to
    // file.
    LanguageCode language;
    MessageRecorder messages;
    StudentsFile file;
    EntryForm form { file };
};

const Student kJean { "20240001", "Jean", "DUPONT" };
// Held as Windows-1252, so the "É" is the single byte \xC9 expected in the file.
const Student kElodie { "20240002", std::string("Élodie"_w1252), "MARTIN" };
const Student kLuc { "20240003", "Luc", "DURAND" };

} // namespace

// Fields are written as number, first name and family name, with tabs between them and CR LF at
// the end. The empty line comes from close(), so the file is read only after it.
TEST(StudentsFile, ThreeStudentsGiveThreeLinesAndTheFinalEmptyLine)
{
    ScopedCurrentFolder folder;
    TarvelRun run(folder.path());
    for (const auto& student : { kJean, kElodie, kLuc }) {
        EXPECT_EQ(run.save(student), SaveOutcome::Written);
        EXPECT_EQ(run.form.boxes, Student {}) << "the form is cleared after each save";
    }
    run.file.close();
    EXPECT_EQ(ReadBytes(folder.path() / "students.txt"),
        "20240001\tJean\tDUPONT\r\n20240002\t\xC9lodie\tMARTIN\r\n20240003\tLuc\tDURAND\r\n\r\n");
    EXPECT_TRUE(run.messages.shown.empty());
}

// The entry is checked before the file is touched. A missing first name therefore neither empties
// the earlier file nor makes a backup, and the form keeps what was typed.
TEST(StudentsFile, ARefusedEntryLeavesTheEarlierFileAndTheFormAlone)
{
    ScopedCurrentFolder folder;
    WriteBytes(folder.path() / "students.txt", "1\tOld\tENTRY\r\n\r\n");
    TarvelRun run(folder.path());
    EXPECT_EQ(run.save({ "20240001", "", "DUPONT" }), SaveOutcome::MissingData);
    EXPECT_EQ(run.form.boxes, (Student { "20240001", "", "DUPONT" })) << "the teacher only adds the first name";
    run.file.close();
    EXPECT_EQ(ReadBytes(folder.path() / "students.txt"), "1\tOld\tENTRY\r\n\r\n");
    EXPECT_FALSE(std::filesystem::exists(run.file.backupPath()));
}

// The backup is made once per run, at the first student written. The refused entry leaves the
// older backup in place, Jean's save replaces it, and Luc's must not: a second copy would hold
// Jean's line instead of the old entry.
TEST(StudentsFile, TheFirstStudentWrittenKeepsTheEarlierFileAsABackup)
{
    const struct {
        const char* code;
        const char* fileName;
        const char* backupName;
    } cases[] = {
        { "FR", "étudiants.txt", "étudiants.txt.bak" },
        { "EN", "students.txt", "students.txt.bak" },
        { "ES", "estudiantes.txt", "estudiantes.txt.bak" },
    };
    for (const auto& c : cases) {
        ScopedCurrentFolder folder;
        WriteBytes(folder.path() / c.fileName, "1\tOld\tENTRY\r\n\r\n");
        WriteBytes(folder.path() / c.backupName, "an older backup");
        TarvelRun run(folder.path(), c.code);
        run.save({ "", "Jean", "DUPONT" });
        EXPECT_EQ(ReadBytes(folder.path() / c.backupName), "an older backup") << c.code;
        EXPECT_EQ(run.save(kJean), SaveOutcome::Written) << c.code;
        EXPECT_EQ(run.save(kLuc), SaveOutcome::Written) << c.code;
        run.file.close();
        EXPECT_EQ(ReadBytes(folder.path() / c.backupName), "1\tOld\tENTRY\r\n\r\n") << c.code;
        EXPECT_EQ(ReadBytes(folder.path() / c.fileName), "20240001\tJean\tDUPONT\r\n20240003\tLuc\tDURAND\r\n\r\n") << c.code;
    }
}

// The copy has to succeed before the earlier file is emptied. When it fails, the save gives up
// with both files and the form unchanged.
TEST(StudentsFile, ABackupThatCannotBeWrittenLeavesTheEarlierFileAndTheEntry)
{
    ScopedCurrentFolder folder;
    WriteBytes(folder.path() / "students.txt", "1\tOld\tENTRY\r\n\r\n");
    WriteBytes(folder.path() / "students.txt.bak", "kept by the teacher");
    // The backup exists but may not be written to, which is what makes the copy fail.
    std::filesystem::permissions(folder.path() / "students.txt.bak", std::filesystem::perms::owner_read);
    TarvelRun run(folder.path());
    EXPECT_EQ(run.save(kJean), SaveOutcome::NotSaved);
    EXPECT_EQ(run.form.boxes, kJean);
    // The path is converted to Windows-1252, like the rest of the message text.
    const ShownMessage expected { "Unable to keep a copy of the earlier students file as \"" + filenames::windows1252Name(run.file.backupPath())
            + "\". The file was not emptied and the student was not saved.",
        "Error", MessageIcon::Error };
    EXPECT_EQ(run.messages.shown, std::vector { expected });
    run.file.close();
    EXPECT_EQ(ReadBytes(folder.path() / "students.txt"), "1\tOld\tENTRY\r\n\r\n");
    EXPECT_EQ(ReadBytes(folder.path() / "students.txt.bak"), "kept by the teacher");
}

// One empty field is enough for a refusal, and it gives one message per save even when all three
// are empty, hence four messages for the four entries. A code other than FR and EN, such as DE,
// gets the Spanish text.
TEST(StudentsFile, AMissingFieldIsToldInTheLanguageOfTheCode)
{
    const struct {
        const char* code;
        std::string_view text;
        std::string_view caption;
    } cases[] = {
        { "FR", "L'une des données est manquante"_w1252, "Erreur" },
        { "EN", "A data is missing", "Error" },
        { "ES", "Falta uno de los datos", "Error" },
        { "DE", "Falta uno de los datos", "Error" },
    };
    for (const auto& c : cases) {
        ScopedCurrentFolder folder;
        TarvelRun run(folder.path(), c.code);
        for (const auto& student : std::initializer_list<Student> { { "", "Jean", "DUPONT" }, { "1", "", "DUPONT" },
                 { "1", "Jean", "" }, {} })
            EXPECT_EQ(run.save(student), SaveOutcome::MissingData);
        const ShownMessage expected { std::string(c.text), std::string(c.caption), MessageIcon::Error };
        EXPECT_EQ(run.messages.shown, std::vector<ShownMessage>(4, expected)) << c.code;
    }
}

// The first save of a run starts the file afresh instead of adding to it, so only Luc is left. The
// inner block ends the first run completely before the second begins.
TEST(StudentsFile, ASecondRunReplacesTheFirstRunsFile)
{
    ScopedCurrentFolder folder;
    {
        TarvelRun first(folder.path());
        first.save(kJean);
        first.save(kElodie);
        first.file.close();
    }
    TarvelRun second(folder.path());
    second.save(kLuc);
    second.file.close();
    EXPECT_EQ(ReadBytes(folder.path() / "students.txt"), "20240003\tLuc\tDURAND\r\n\r\n");
}

// The code is compared with its case: "fr" is not "FR" and falls to the Spanish name, as DE does.
TEST(StudentsFile, TheFileIsNamedByTheLanguage)
{
    const struct {
        const char* code;
        const char* onDisk;
    } cases[] = {
        { "FR", "étudiants.txt" },
        { "EN", "students.txt" },
        { "ES", "estudiantes.txt" },
        { "DE", "estudiantes.txt" },
        { "fr", "estudiantes.txt" },
    };
    for (const auto& c : cases) {
        ScopedCurrentFolder folder;
        TarvelRun run(folder.path(), c.code);
        run.save(kJean);
        run.file.close();
        EXPECT_EQ(run.file.path(), folder.path() / c.onDisk) << c.code;
        EXPECT_EQ(ReadBytes(folder.path() / c.onDisk), "20240001\tJean\tDUPONT\r\n\r\n") << c.code;
        // A single entry in the folder shows that no backup is made when there was no earlier
        // file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << c.code;
    }
}

// The program's folder does not exist at first, so the file cannot be created. The failure leaves
// the file closed, and the next save tries to create it again without a new run.
TEST(StudentsFile, AFolderThatRefusesTheFileKeepsTheEntryAndTheNextSaveTriesAgain)
{
    const struct {
        const char* code;
        std::string_view before;
        std::string_view after;
    } cases[] = {
        { "FR", "Impossible de créer le fichier des étudiants \""_w1252, "\". L'étudiant n'a pas été enregistré."_w1252 },
        { "EN", "Unable to create the students file \"", "\". The student was not saved." },
        { "ES", "Imposible crear el fichero de estudiantes \"", "\". El estudiante no se ha grabado." },
    };
    for (const auto& c : cases) {
        ScopedCurrentFolder folder;
        // The accent in the folder's name makes sure that the path in the message is converted as
        // well as the text around it.
        const auto programFolder = folder.path() / "Programme é";
        TarvelRun run(programFolder, c.code);
        EXPECT_EQ(run.save(kJean), SaveOutcome::NotSaved);
        EXPECT_EQ(run.form.boxes, kJean) << "nothing typed is lost";
        EXPECT_FALSE(run.file.isOpen());
        const std::string path = filenames::windows1252Name(run.file.path());
        // The string_view makes this a comparison of characters; two const char* would be compared
        // by address.
        const ShownMessage expected { std::string(c.before) + path + std::string(c.after),
            c.code == std::string_view("FR") ? "Erreur" : "Error", MessageIcon::Error };
        EXPECT_EQ(run.messages.shown, std::vector { expected });

        std::filesystem::create_directory(programFolder);
        EXPECT_EQ(run.save(kJean), SaveOutcome::Written);
        // Once the file is open, a further save adds to it, so Jean's line is still there.
        run.save(kLuc);
        run.file.close();
        EXPECT_EQ(ReadBytes(run.file.path()), "20240001\tJean\tDUPONT\r\n20240003\tLuc\tDURAND\r\n\r\n");
    }
}

// Only an empty field counts as missing, so blanks alone are accepted and written. Each tab, CR or
// LF becomes one blank: "Jean\r\nClaude" gets two between the names, and the tab after "DAM"
// leaves one at the end. Case is not changed.
TEST(StudentsFile, FieldsAreWrittenAsHeldExceptForBreaksThatWouldSplitTheLine)
{
    ScopedCurrentFolder folder;
    TarvelRun run(folder.path());
    EXPECT_EQ(run.save({ "   ", " ", "  " }), SaveOutcome::Written);
    EXPECT_EQ(run.save({ "7\t8", "Jean\r\nClaude", "VAN\nDAM\t" }), SaveOutcome::Written);
    EXPECT_EQ(run.save({ "9", "jean", "dupont" }), SaveOutcome::Written);
    run.file.close();
    EXPECT_EQ(ReadBytes(folder.path() / "students.txt"),
        "   \t \t  \r\n7 8\tJean  Claude\tVAN DAM \r\n9\tjean\tdupont\r\n\r\n");
}

// With no student written, close() has no file to finish and must not add its empty line to an
// earlier one. The inner block also lets the run be destroyed before the file is read.
TEST(StudentsFile, ClosingWithoutAnySaveLeavesAnExistingFileAlone)
{
    ScopedCurrentFolder folder;
    WriteBytes(folder.path() / "students.txt", "1\tOld\tENTRY\r\n\r\n");
    {
        TarvelRun run(folder.path());
        run.file.close();
        run.file.close();
    }
    EXPECT_EQ(ReadBytes(folder.path() / "students.txt"), "1\tOld\tENTRY\r\n\r\n");
}

// The second close() finds the file already closed and writes nothing, so a single empty line ends
// the file.
TEST(StudentsFile, ClosingTwiceWritesOneFinalLine)
{
    ScopedCurrentFolder folder;
    TarvelRun run(folder.path());
    run.save(kJean);
    run.file.close();
    run.file.close();
    EXPECT_EQ(ReadBytes(folder.path() / "students.txt"), "20240001\tJean\tDUPONT\r\n\r\n");
}

// A small filesystem of its own stands for the teacher's disk: it is filled up, a save fails half-way
// through its line, room is made, and the same student is saved again.
TEST(StudentsFile, ALineThatFailedOnAFullDiskIsWrittenOnceWhenSavedAgain)
{
    ScopedCurrentFolder folder;
    const std::filesystem::path disk = folder.path() / "disk";
    std::filesystem::create_directory(disk);
    // Mounting needs root, so the test is skipped elsewhere instead of failing.
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=16k") != 0)
        GTEST_SKIP() << "a tmpfs cannot be mounted here (needs root): " << std::strerror(errno);
    // Declared before the run so that it is destroyed after it: the students file is closed before
    // the disk is unmounted. It also works when an ASSERT leaves the test early.
    const struct Unmount {
        std::filesystem::path path;
        ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
    } unmount { disk };

    TarvelRun run(disk);
    // 186 lines of 22 bytes leave 4 bytes in the file's first block, less than one more line.
    std::string expected;
    // Each line has 8 digits, 4 and 6 letters, two tabs and CR LF, 22 bytes in all. 186 of them
    // make 4092, 4 short of 4096. Starting at 10000000 keeps the numbers at 8 digits.
    for (int i = 0; i < 186; ++i) {
        const Student student { std::to_string(10000000 + i), "Jean", "DUPONT" };
        ASSERT_EQ(run.save(student), SaveOutcome::Written);
        expected += student.number + "\tJean\tDUPONT\r\n";
    }
    {
        // Writes until the disk refuses, so no further block can be had. The next line of 22 bytes
        // finds room for 4 and fails part-way.
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(512, 'x');
        while (filler.write(block.data(), block.size()))
            ;
    }
    const Student last { "20249999", "Anne", "MARTIN" };
    EXPECT_EQ(run.save(last), SaveOutcome::NotSaved);
    EXPECT_EQ(run.form.boxes, last);
    // The bytes that did fit must be taken back, or the repeated save would follow a broken piece
    // of the same line.
    EXPECT_TRUE(ReadBytes(run.file.path()) == expected) << "nothing of the failed line is left";

    std::filesystem::remove(disk / "filler");
    EXPECT_EQ(run.save(last), SaveOutcome::Written);
    EXPECT_EQ(run.save(kLuc), SaveOutcome::Written);
    EXPECT_EQ(run.messages.shown.size(), 1u);
    run.file.close();
    const std::string written = ReadBytes(run.file.path());
    // Has to be an ASSERT: substr throws when the text is shorter than the position it starts
    // from.
    ASSERT_TRUE(written.starts_with(expected));
    EXPECT_EQ(written.substr(expected.size()), "20249999\tAnne\tMARTIN\r\n20240003\tLuc\tDURAND\r\n\r\n") << "once";
}

// /dev/full can be opened but refuses what is written to it with a "no space" error. This reaches
// the failure of the write itself, which has its own message, and not that of creating the file.
TEST(StudentsFile, ALineThatCannotReachTheDiskIsReportedAndTheEntryKept)
{
    ScopedCurrentFolder folder;
    TarvelRun run(folder.path());
    std::filesystem::create_symlink("/dev/full", run.file.path());
    EXPECT_EQ(run.save(kJean), SaveOutcome::NotSaved);
    EXPECT_EQ(run.form.boxes, kJean) << "nothing typed is lost";
    const std::string path = filenames::windows1252Name(run.file.path());
    const ShownMessage expected { "Unable to write to the students file \"" + path + "\". The student may not have been saved.",
        "Error", MessageIcon::Error };
    EXPECT_EQ(run.messages.shown, std::vector { expected });
}
