#include "students/tools/StudentsFile.h"

#include "EntryForm.h"

#include "platform/text/Cp1252.h"
#include "platform/text/FileNames.h"
#include "support/CurrentFolder.h"
#include "support/FileContents.h"

#include <gtest/gtest.h>

namespace {

// One run of the program: its language, its students file in a folder of its own, its entry form.
struct TarvelRun {
    explicit TarvelRun(const std::filesystem::path& folder, std::string_view code = "EN")
        : file(folder, language)
    {
        language.assign(code);
    }

    SaveOutcome save(Student student)
    {
        form.boxes = std::move(student);
        return form.save();
    }

    LanguageCode language;
    MessageRecorder messages;
    StudentsFile file;
    EntryForm form { file, messages };
};

const Student kJean { "20240001", "Jean", "DUPONT" };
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
    EXPECT_EQ(ReadBytes(folder.path() / "students.txt"),
        "20240001\tJean\tDUPONT\r\n20240002\t\xC9lodie\tMARTIN\r\n20240003\tLuc\tDURAND\r\n\r\n");
    EXPECT_TRUE(run.messages.shown.empty());
}

TEST(StudentsFile, AFirstSaveWithAMissingFieldEmptiesTheFileAndWritesNothing)
{
    ScopedCurrentFolder folder;
    WriteBytes(folder.path() / "students.txt", "1\tOld\tENTRY\r\n\r\n");
    TarvelRun run(folder.path());
    EXPECT_EQ(run.save({ "20240001", "", "DUPONT" }), SaveOutcome::MissingData);
    EXPECT_EQ(run.form.boxes, Student {});
    EXPECT_EQ(ReadBytes(folder.path() / "students.txt"), "");
    run.file.close();
    EXPECT_EQ(ReadBytes(folder.path() / "students.txt"), "\r\n");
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
        for (const auto& student : std::initializer_list<Student> { { "", "Jean", "DUPONT" }, { "1", "", "DUPONT" },
                 { "1", "Jean", "" }, {} })
            EXPECT_EQ(run.save(student), SaveOutcome::MissingData);
        const ShownMessage expected { std::string(c.text), std::string(c.caption), MessageIcon::Error };
        EXPECT_EQ(run.messages.shown, std::vector<ShownMessage>(4, expected)) << c.code;
    }
}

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
        const auto programFolder = folder.path() / "Programme é";
        TarvelRun run(programFolder, c.code);
        EXPECT_EQ(run.save(kJean), SaveOutcome::NotSaved);
        EXPECT_EQ(run.form.boxes, kJean) << "nothing typed is lost";
        EXPECT_FALSE(run.file.isOpen());
        const std::string path = filenames::windows1252Name(run.file.path());
        const ShownMessage expected { std::string(c.before) + path + std::string(c.after),
            c.code == std::string_view("FR") ? "Erreur" : "Error", MessageIcon::Error };
        EXPECT_EQ(run.messages.shown, std::vector { expected });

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
    EXPECT_EQ(run.save({ "   ", " ", "  " }), SaveOutcome::Written);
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
