/*
 * Drives the students file through an entry form and checks byte for byte what reaches the disk,
 * which messages are shown and what stays in the form. A TarvelRun joins the parts of one run:
 * save puts a student into the form's boxes, the form saves through the file, and trouble ends up
 * in the message recorder. An earlier list is written before the first save, since that save
 * decides whether it is added to, replaced or left alone. Closing adds the final empty line, so a
 * complete list is read only after close. Later tests disturb the disk, the folder or the lock
 * around the saves.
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
    // The code is assigned after file has been built with language, so the French and Spanish
    // cases pass only if the file looks the code up later, not while it is constructed.
    explicit TarvelRun(const std::filesystem::path& folder, std::string_view code = "EN")
        : file(folder, language, messages)
    {
        language.assign(code);
    }

    // The student replaces whatever the boxes held, and the form then saves from them. After
    // Written the boxes are empty again; after MissingData or NotSaved they still hold the
    // student, which is what the tests compare.
    SaveOutcome save(Student student)
    {
        form.boxes = std::move(student);
        return form.save();
    }

    // The members are built in this order and destroyed in reverse. The file is given language and
    // messages, and the form is given the file, so moving a user above what it uses would hand it
    // an object not yet built.
    LanguageCode language;
    MessageRecorder messages;
    StudentsFile file;
    EntryForm form { file };
};

// The fields are number, first name and family name, in the order of a line on disk: kJean becomes
// 20240001, a tab, Jean, a tab, DUPONT, then a carriage return and a line feed.
const Student kJean { "20240001", "Jean", "DUPONT" };
// The suffix turns the literal into Windows-1252, where É is the single byte C9; the file is
// expected to hold that byte, not the two bytes of UTF-8.
const Student kElodie { "20240002", std::string("Élodie"_w1252), "MARTIN" };
const Student kLuc { "20240003", "Luc", "DURAND" };

} // namespace

TEST(StudentsFile, ThreeStudentsGiveThreeLinesAndTheFinalEmptyLine)
{
    ScopedCurrentFolder folder;
    TarvelRun run(folder.path());
    for (const auto& student : { kJean, kElodie, kLuc }) {
        EXPECT_EQ(run.save(student), SaveOutcome::Written);
        EXPECT_EQ(run.form.boxes, Student {}) << "the form is cleared after each save";
    }
    run.file.close();
    // The C9 escape ends at the l, which is no hexadecimal digit; a letter from a to f in that
    // place would be read as part of the escape. The last carriage return and line feed come from
    // close, not from a save.
    EXPECT_EQ(ReadBytes(folder.path() / "students.txt"),
        "20240001\tJean\tDUPONT\r\n20240002\t\xC9lodie\tMARTIN\r\n20240003\tLuc\tDURAND\r\n\r\n");
    EXPECT_TRUE(run.messages.shown.empty());
}

TEST(StudentsFile, ARefusedEntryLeavesTheEarlierFileAndTheFormAlone)
{
    ScopedCurrentFolder folder;
    WriteBytes(folder.path() / "students.txt", "1\tOld\tENTRY\r\n\r\n");
    TarvelRun run(folder.path());
    // The check for missing fields has to come before anything happens to the earlier list.
    // Otherwise a half-filled form could already have emptied it or left a backup, which the last
    // two checks rule out.
    EXPECT_EQ(run.save({ "20240001", "", "DUPONT" }), SaveOutcome::MissingData);
    EXPECT_EQ(run.form.boxes, (Student { "20240001", "", "DUPONT" })) << "the teacher only adds the first name";
    run.file.close();
    EXPECT_EQ(ReadBytes(folder.path() / "students.txt"), "1\tOld\tENTRY\r\n\r\n");
    EXPECT_FALSE(std::filesystem::exists(run.file.backupPath()));
}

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
        run.form.listStart = ListStart::NewList;
        // A refused entry comes first on purpose: the number is empty, so the older backup must
        // still be there afterwards. Only the first student really written may replace it.
        run.save({ "", "Jean", "DUPONT" });
        EXPECT_EQ(ReadBytes(folder.path() / c.backupName), "an older backup") << c.code;
        EXPECT_EQ(run.save(kJean), SaveOutcome::Written) << c.code;
        EXPECT_EQ(run.save(kLuc), SaveOutcome::Written) << c.code;
        run.file.close();
        // The backup holds the list as it was before this run, although two students were written.
        // A copy made again at the second save would hold Jean's line instead.
        EXPECT_EQ(ReadBytes(folder.path() / c.backupName), "1\tOld\tENTRY\r\n\r\n") << c.code;
        EXPECT_EQ(ReadBytes(folder.path() / c.fileName), "20240001\tJean\tDUPONT\r\n20240003\tLuc\tDURAND\r\n\r\n") << c.code;
    }
}

TEST(StudentsFile, ABackupThatCannotBeWrittenLeavesTheEarlierFileAndTheEntry)
{
    ScopedCurrentFolder folder;
    WriteBytes(folder.path() / "students.txt", "1\tOld\tENTRY\r\n\r\n");
    WriteBytes(folder.path() / "students.txt.bak", "kept by the teacher");
    // With the older backup read-only, no copy of the list can be kept. The save must then stop
    // before it empties the list, or the earlier students would exist nowhere.
    std::filesystem::permissions(folder.path() / "students.txt.bak", std::filesystem::perms::owner_read);
    TarvelRun run(folder.path());
    run.form.listStart = ListStart::NewList;
    EXPECT_EQ(run.save(kJean), SaveOutcome::NotSaved);
    EXPECT_EQ(run.form.boxes, kJean);
    const ShownMessage expected { "Unable to keep a copy of the earlier students file as \"" + filenames::windows1252Name(run.file.backupPath())
            + "\". The file was not emptied and the student was not saved.",
        "Error", MessageIcon::Error };
    EXPECT_EQ(run.messages.shown, std::vector { expected });
    run.file.close();
    EXPECT_EQ(ReadBytes(folder.path() / "students.txt"), "1\tOld\tENTRY\r\n\r\n");
    EXPECT_EQ(ReadBytes(folder.path() / "students.txt.bak"), "kept by the teacher");
}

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
        // The students lack the number, the first name, the family name and then all three. Four
        // refusals give four equal messages, so an entry with everything missing is told once, not
        // once per field. The list type is spelled out because the bare braces have no type to
        // deduce.
        for (const auto& student : std::initializer_list<Student> { { "", "Jean", "DUPONT" }, { "1", "", "DUPONT" },
                 { "1", "Jean", "" }, {} })
            EXPECT_EQ(run.save(student), SaveOutcome::MissingData);
        const ShownMessage expected { std::string(c.text), std::string(c.caption), MessageIcon::Error };
        EXPECT_EQ(run.messages.shown, std::vector<ShownMessage>(4, expected)) << c.code;
    }
}

TEST(StudentsFile, ASecondRunReplacesTheFirstRunsFile)
{
    // The first run sits in a block of its own, so it is closed and destroyed before the second
    // begins. The second then finds two students on disk, and NewList makes it start from an empty
    // file instead of adding a third line.
    ScopedCurrentFolder folder;
    {
        TarvelRun first(folder.path());
        first.save(kJean);
        first.save(kElodie);
        first.file.close();
    }
    TarvelRun second(folder.path());
    second.form.listStart = ListStart::NewList;
    second.save(kLuc);
    second.file.close();
    EXPECT_EQ(ReadBytes(folder.path() / "students.txt"), "20240003\tLuc\tDURAND\r\n\r\n");
}

TEST(StudentsFile, TheFileIsNamedByTheLanguage)
{
    // An unknown code falls back to the Spanish name, and the comparison respects case: "fr" is
    // not "FR", so it gives estudiantes.txt as "DE" does.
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
        // Counting the folder's entries shows that a run in an empty folder leaves the list alone
        // there: no backup, lock or temporary file stays behind after close.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << c.code;
    }
}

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
        // The folder is named but not created, so the file cannot be opened for writing. The é in
        // its name also checks that the path inside the message is converted to Windows-1252 like
        // the text around it.
        const auto programFolder = folder.path() / "Programme é";
        TarvelRun run(programFolder, c.code);
        EXPECT_EQ(run.save(kJean), SaveOutcome::NotSaved);
        EXPECT_EQ(run.form.boxes, kJean) << "nothing typed is lost";
        EXPECT_FALSE(run.file.isOpen());
        const std::string path = filenames::windows1252Name(run.file.path());
        const ShownMessage expected { std::string(c.before) + path + std::string(c.after),
            c.code == std::string_view("FR") ? "Erreur" : "Error", MessageIcon::Error };
        EXPECT_EQ(run.messages.shown, std::vector { expected });

        // Once the folder exists the same run must succeed, so the failed attempt may not leave
        // the file marked as open or as broken for good.
        std::filesystem::create_directory(programFolder);
        EXPECT_EQ(run.save(kJean), SaveOutcome::Written);
        run.save(kLuc);
        run.file.close();
        EXPECT_EQ(ReadBytes(run.file.path()), "20240001\tJean\tDUPONT\r\n20240003\tLuc\tDURAND\r\n\r\n");
    }
}

TEST(StudentsFile, FieldsAreWrittenAsHeldExceptForBreaksThatWouldSplitTheLine)
{
    ScopedCurrentFolder folder;
    TarvelRun run(folder.path());
    // A field of spaces counts as filled in; only an empty one is missing. The spaces are written
    // unchanged, without trimming.
    EXPECT_EQ(run.save({ "   ", " ", "  " }), SaveOutcome::Written);
    // Each tab, carriage return and line feed inside a field becomes one space, so the line keeps
    // its three columns. "Jean\r\nClaude" has two such characters and gets two spaces, and the tab
    // that ends "VAN\nDAM\t" leaves a trailing space.
    EXPECT_EQ(run.save({ "7\t8", "Jean\r\nClaude", "VAN\nDAM\t" }), SaveOutcome::Written);
    EXPECT_EQ(run.save({ "9", "jean", "dupont" }), SaveOutcome::Written);
    run.file.close();
    EXPECT_EQ(ReadBytes(folder.path() / "students.txt"),
        "   \t \t  \r\n7 8\tJean  Claude\tVAN DAM \r\n9\tjean\tdupont\r\n\r\n");
}

TEST(StudentsFile, ClosingWithoutAnySaveLeavesAnExistingFileAlone)
{
    ScopedCurrentFolder folder;
    WriteBytes(folder.path() / "students.txt", "1\tOld\tENTRY\r\n\r\n");
    {
        TarvelRun run(folder.path());
        // Closing has to remember whether this run wrote a student. Without that, each call would
        // append another empty line to a list the run never touched.
        run.file.close();
        run.file.close();
    }
    EXPECT_EQ(ReadBytes(folder.path() / "students.txt"), "1\tOld\tENTRY\r\n\r\n");
}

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
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=16k") != 0)
        GTEST_SKIP() << "a tmpfs cannot be mounted here (needs root): " << std::strerror(errno);
    // Being declared after folder and before run, the mount is released once run is gone and
    // before folder goes. That order also holds when an ASSERT leaves the test early. MNT_DETACH
    // lets the unmount succeed even if something still has a file open there.
    const struct Unmount {
        std::filesystem::path path;
        ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
    } unmount { disk };

    TarvelRun run(disk);
    // 186 lines of 22 bytes leave 4 bytes in the file's first block, less than one more line.
    std::string expected;
    // Starting at 10000000 keeps the number at eight digits, so a line is 8 + 1 + 4 + 1 + 6 + 2 =
    // 22 bytes. 186 of them make 4092, four short of a 4096-byte block.
    for (int i = 0; i < 186; ++i) {
        const Student student { std::to_string(10000000 + i), "Jean", "DUPONT" };
        ASSERT_EQ(run.save(student), SaveOutcome::Written);
        expected += student.number + "\tJean\tDUPONT\r\n";
    }
    {
        // Small blocks are written until the stream fails, which uses up the remaining room. The
        // surrounding braces close the stream, so removing the filler later really frees its
        // space.
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(512, 'x');
        while (filler.write(block.data(), block.size()))
            ;
    }
    const Student last { "20249999", "Anne", "MARTIN" };
    // The first four bytes of the line still fit into the block and the other 18 do not. The save
    // must take those four back, or the next attempt would start in the middle of a broken line.
    EXPECT_EQ(run.save(last), SaveOutcome::NotSaved);
    EXPECT_EQ(run.form.boxes, last);
    EXPECT_TRUE(ReadBytes(run.file.path()) == expected) << "nothing of the failed line is left";

    std::filesystem::remove(disk / "filler");
    EXPECT_EQ(run.save(last), SaveOutcome::Written);
    EXPECT_EQ(run.save(kLuc), SaveOutcome::Written);
    // The one message belongs to the failed attempt; the two saves after it are silent.
    EXPECT_EQ(run.messages.shown.size(), 1u);
    run.file.close();
    const std::string written = ReadBytes(run.file.path());
    // An ASSERT is needed here: if the file were shorter than expected, substr below would throw
    // instead of reporting a failed check.
    ASSERT_TRUE(written.starts_with(expected));
    EXPECT_EQ(written.substr(expected.size()), "20249999\tAnne\tMARTIN\r\n20240003\tLuc\tDURAND\r\n\r\n") << "once";
}

TEST(StudentsFile, ALineThatCannotReachTheDiskIsReportedAndTheEntryKept)
{
    ScopedCurrentFolder folder;
    TarvelRun run(folder.path());
    // The device /dev/full can be opened but answers writes with "no space left". The save
    // therefore gets past opening the file and fails at the write, which has a message of its own.
    std::filesystem::create_symlink("/dev/full", run.file.path());
    EXPECT_EQ(run.save(kJean), SaveOutcome::NotSaved);
    EXPECT_EQ(run.form.boxes, kJean) << "nothing typed is lost";
    const std::string path = filenames::windows1252Name(run.file.path());
    const ShownMessage expected { "Unable to write to the students file \"" + path + "\". The student may not have been saved.",
        "Error", MessageIcon::Error };
    EXPECT_EQ(run.messages.shown, std::vector { expected });
}

// A run started again to add a late student keeps the list unless the teacher starts a new one;
// the question comes once, at the run's first save, and a cancel writes nothing.
TEST(StudentsFile, TheFirstSaveAddsToAnEarlierListOrStartsANewOneAsTheUserChooses)
{
    // Adding first drops the empty line that ended the earlier list and supplies a line end where
    // one is missing, so both "add" cases give the same file. Only a new list replaces the backup;
    // adding and cancelling leave the older one as it was.
    const struct {
        const char* name;
        const char* earlier;
        ListStart answer;
        SaveOutcome outcome;
        const char* file;
        const char* backup;
    } cases[] = {
        { "add", "1\tOld\tENTRY\r\n\r\n", ListStart::AddToList, SaveOutcome::Written,
            "1\tOld\tENTRY\r\n20240001\tJean\tDUPONT\r\n20240003\tLuc\tDURAND\r\n\r\n", "an older backup" },
        { "add after a last line without its end", "1\tOld\tENTRY", ListStart::AddToList, SaveOutcome::Written,
            "1\tOld\tENTRY\r\n20240001\tJean\tDUPONT\r\n20240003\tLuc\tDURAND\r\n\r\n", "an older backup" },
        { "new list", "1\tOld\tENTRY\r\n\r\n", ListStart::NewList, SaveOutcome::Written,
            "20240001\tJean\tDUPONT\r\n20240003\tLuc\tDURAND\r\n\r\n", "1\tOld\tENTRY\r\n\r\n" },
        { "cancel", "1\tOld\tENTRY\r\n\r\n", ListStart::Cancel, SaveOutcome::NotSaved, "1\tOld\tENTRY\r\n\r\n",
            "an older backup" },
    };
    for (const auto& c : cases) {
        ScopedCurrentFolder folder;
        WriteBytes(folder.path() / "students.txt", c.earlier);
        WriteBytes(folder.path() / "students.txt.bak", "an older backup");
        TarvelRun run(folder.path());
        run.form.listStart = c.answer;
        EXPECT_EQ(run.save(kJean), c.outcome) << c.name;
        // Only a written student is followed by a second save. That second save must not ask
        // again, which the single question expected below confirms.
        if (c.outcome == SaveOutcome::Written) {
            EXPECT_EQ(run.save(kLuc), SaveOutcome::Written) << c.name;
        } else {
            EXPECT_EQ(run.form.boxes, kJean) << c.name;
        }
        run.file.close();
        EXPECT_EQ(ReadBytes(folder.path() / "students.txt"), c.file) << c.name;
        EXPECT_EQ(ReadBytes(folder.path() / "students.txt.bak"), c.backup) << c.name;
        EXPECT_TRUE(run.messages.shown.empty()) << c.name;
        const std::string question = "The students file \"" + (folder.path() / "students.txt").string()
            + "\" already holds students.\n\nAdd the new students after them, or start a new list? The old list is then kept as \""
            + (folder.path() / "students.txt.bak").string() + "\".";
        EXPECT_EQ(run.form.asked, std::vector { question }) << c.name;
    }
}

// An empty copy must never take the place of a real backup: a file without students is neither
// asked about nor copied.
TEST(StudentsFile, AFileWithoutStudentsIsNeitherAskedAboutNorCopied)
{
    // The file is judged by its content, not by its size: nothing at all, a bare line end, and a
    // space with line ends all count as no students.
    for (const char* earlier : { "", "\r\n", " \r\n\r\n" }) {
        ScopedCurrentFolder folder;
        WriteBytes(folder.path() / "students.txt", earlier);
        WriteBytes(folder.path() / "students.txt.bak", "1\tOld\tENTRY\r\n\r\n");
        TarvelRun run(folder.path());
        EXPECT_EQ(run.save(kJean), SaveOutcome::Written);
        run.file.close();
        EXPECT_TRUE(run.form.asked.empty());
        EXPECT_EQ(ReadBytes(folder.path() / "students.txt"), "20240001\tJean\tDUPONT\r\n\r\n");
        EXPECT_EQ(ReadBytes(folder.path() / "students.txt.bak"), "1\tOld\tENTRY\r\n\r\n");
    }
}

TEST(StudentsFile, ASecondRunOnTheSameFolderSavesNothingUntilTheFirstEnds)
{
    ScopedCurrentFolder folder;
    TarvelRun first(folder.path());
    // Both runs live in one process, so the lock must also keep out a second opening by the same
    // process. A lock that belongs to the process as a whole would let the second run through.
    ASSERT_TRUE(first.file.lockAgainstOtherRuns());
    TarvelRun second(folder.path());
    EXPECT_FALSE(second.file.lockAgainstOtherRuns());
    EXPECT_EQ(second.save(kLuc), SaveOutcome::NotSaved);
    EXPECT_EQ(second.form.boxes, kLuc);
    const ShownMessage expected { "Tarvel is already open on the students file \"" + (folder.path() / "students.txt").string()
            + "\". Finish the entry in the other Tarvel window: this one saves no student.",
        "Error", MessageIcon::Error };
    // One message comes from the refused lock and one from the refused save.
    EXPECT_EQ(second.messages.shown, std::vector(2, expected));

    EXPECT_EQ(first.save(kJean), SaveOutcome::Written);
    first.file.close();
    second.form.listStart = ListStart::AddToList;
    // The second run was turned away earlier, yet it saves now without being restarted: save tries
    // for the lock again, and closing the first run released it. Jean's line is on disk by then,
    // hence the answer to add.
    EXPECT_EQ(second.save(kLuc), SaveOutcome::Written);
    second.file.close();
    EXPECT_EQ(ReadBytes(folder.path() / "students.txt"), "20240001\tJean\tDUPONT\r\n20240003\tLuc\tDURAND\r\n\r\n");
}

// The student goes into the file only while the name still reaches it; otherwise the save says so,
// the form keeps the student, and no file gets a line said not to be saved, at every later save too.
TEST(StudentsFile, ASaveAfterTheFolderWasRemovedOrTheFileReplacedSaysSoAndKeepsTheStudent)
{
    // Each case saves one student, applies its fault and tries two more. A null file means that
    // nothing is left to read afterwards.
    const struct {
        const char* name;
        void (*fault)(const std::filesystem::path& folder);
        const char* file; // where a file is left, below the test's folder, and what it holds
        const char* holds;
    } cases[] = {
        { "folder removed", [](const std::filesystem::path& folder) { std::filesystem::remove_all(folder); }, nullptr, nullptr },
        { "folder moved", [](const std::filesystem::path& folder) { std::filesystem::rename(folder, folder.string() + " moved"); },
            "Tarvel moved/students.txt", "20240001\tJean\tDUPONT\r\n" },
        { "file replaced",
            [](const std::filesystem::path& folder) {
                WriteBytes(folder / "other.txt", "1\tOther\tLIST\r\n\r\n");
                std::filesystem::rename(folder / "other.txt", folder / "students.txt");
            },
            "Tarvel/students.txt", "1\tOther\tLIST\r\n\r\n" },
    };
    for (const auto& c : cases) {
        // The program folder lies one level below the test's own, so it can be removed or renamed
        // while the place where the results are read stays put.
        ScopedCurrentFolder root;
        const auto folder = root.path() / "Tarvel";
        std::filesystem::create_directory(folder);
        TarvelRun run(folder);
        ASSERT_EQ(run.save(kJean), SaveOutcome::Written) << c.name;
        // On Linux an open file stays writable after its folder is removed or moved, or after
        // another file takes its name. Writing would thus seem to succeed, and only a fresh look
        // at the path shows that the list is gone.
        c.fault(folder);
        const ShownMessage expected { "The students file \"" + (folder / "students.txt").string()
                + "\" is no longer there: its folder was removed or moved, or the file replaced. The student was not saved.",
            "Error", MessageIcon::Error };
        for (const auto& student : { kElodie, kLuc }) {
            EXPECT_EQ(run.save(student), SaveOutcome::NotSaved) << c.name;
            EXPECT_EQ(run.form.boxes, student) << c.name;
        }
        EXPECT_EQ(run.messages.shown, std::vector(2, expected)) << c.name;
        // The file is read before the run is closed, so the moved list holds Jean's line without
        // the final empty line. The replacing file must show no trace of this run.
        if (c.file) {
            EXPECT_EQ(ReadBytes(root.path() / c.file), c.holds) << c.name;
        }
    }
}
