/*
 * Saves sheet settings to disk, loads them back and compares, and feeds the loader hand-written
 * files to pin down its line rules. The format is nine lines of plain text without keys, so a
 * setting is known only by its line number. Saving takes the file name from the project name plus
 * ".ini", while loading is given a path. These names are relative, so a test that touches the disk
 * first creates a ScopedCurrentFolder.
 */
#include "creator/engine/ProjectFile.h"

#include "platform/text/Cp1252.h"

#include "support/CurrentFolder.h"
#include "support/FileContents.h"

#include <gtest/gtest.h>

namespace {

// The nine stored settings differ from those the first test writes for French defaults, and they
// double as markers: a loader test that finds 42 questions or the answer count "4" knows that the
// line was not taken. The project name "Exam" makes the saved file "Exam.ini".
SheetSettings changedSettings()
{
    SheetSettings settings;
    settings.m_nQuestionCount = 42;
    settings.m_strAnswerCount = "4";
    // The two leading blanks must survive a save and a load, so trimming a text line would break
    // the round trip.
    settings.m_strTitle = std::string("  Chimie générale"_w1252);
    settings.m_bIndividualized = 1;
    settings.m_bAnonymous = 1;
    settings.m_nOutputFormat = 3;
    settings.m_nCopyCount = 12;
    settings.m_strEmptyModelName = std::string("Mon examen ModèleVide"_w1252);
    settings.m_nStudentNumberMode = 0;
    settings.m_strProjectName = "Exam";
    return settings;
}

// Compares the nine values that have a line in the file. The project name is left out because it
// is carried by the file name and not by the content.
void expectSameStoredSettings(const SheetSettings& loaded, const SheetSettings& saved)
{
    EXPECT_EQ(loaded.m_nQuestionCount, saved.m_nQuestionCount);
    EXPECT_EQ(loaded.m_strAnswerCount, saved.m_strAnswerCount);
    EXPECT_EQ(loaded.m_strTitle, saved.m_strTitle);
    EXPECT_EQ(loaded.m_bIndividualized, saved.m_bIndividualized);
    EXPECT_EQ(loaded.m_bAnonymous, saved.m_bAnonymous);
    EXPECT_EQ(loaded.m_nOutputFormat, saved.m_nOutputFormat);
    EXPECT_EQ(loaded.m_nCopyCount, saved.m_nCopyCount);
    EXPECT_EQ(loaded.m_strEmptyModelName, saved.m_strEmptyModelName);
    EXPECT_EQ(loaded.m_nStudentNumberMode, saved.m_nStudentNumberMode);
}

} // namespace

TEST(ProjectFile, WritesNineLinesWithCrLf)
{
    ScopedCurrentFolder folder;
    LanguageCode french;
    french.assign("FR");
    SheetSettings settings = DefaultSheetSettings(french);
    settings.m_strProjectName = "Examen1";
    // The project name must be set before this call, which builds the empty model's name from it:
    // "Examen1" gives "Examen1ModèleVide".
    DeriveModelNames(settings, french);
    settings.m_strTitle = "Chimie";
    ASSERT_TRUE(SaveProjectFile(settings));
    // Fixes the exact bytes, line order included. The è is the single Windows-1252 byte E8, and
    // the escape ends there because "l" is not a hexadecimal digit.
    EXPECT_EQ(ReadBytes("Examen1.ini"), "100\r\n5\r\nChimie\r\n0\r\n0\r\n0\r\n0\r\nExamen1Mod\xE8leVide\r\n1\r\n");
}

TEST(ProjectFile, GivesEverySettingBack)
{
    // The empty title gives an empty third line, which has to count as a line; skipping it would
    // shift the six settings after it.
    for (const std::string& title : { std::string("  Chimie générale"_w1252), std::string() }) {
        ScopedCurrentFolder folder;
        SheetSettings saved = changedSettings();
        saved.m_strTitle = title;
        ASSERT_TRUE(SaveProjectFile(saved));
        SheetSettings loaded;
        const ProjectLoad load = LoadProjectFile("Exam.ini", loaded);
        EXPECT_TRUE(load.opened);
        EXPECT_TRUE(load.unreadLines.empty());
        expectSameStoredSettings(loaded, saved);
    }
}

TEST(ProjectFile, LoaderRules)
{
    struct Case {
        const char* name;
        std::string content;
        // Line numbers count from 1, in ascending order.
        std::vector<int> unread;
        void (*expect)(const SheetSettings&);
    };
    const Case cases[] = {
        { "answer count read as a number", "10\n05\nT\n0\n0\n0\n0\nM\n2\n", {},
            [](const SheetSettings& s) { EXPECT_EQ(s.m_strAnswerCount, "5"); } },
        { "answer count that is no number", "10\nx\nT\n0\n0\n0\n0\nM\n2\n", { 2 },
            [](const SheetSettings& s) { EXPECT_EQ(s.m_strAnswerCount, "4"); } },
        { "a number line that is text", "ten\n5\nT\n0\n0\n0\n0\nM\nno\n", { 1, 9 },
            [](const SheetSettings& s) {
                // Both values come from changedSettings(): a number line that cannot be read
                // leaves its setting as it was and is reported.
                EXPECT_EQ(s.m_nQuestionCount, 42);
                EXPECT_EQ(s.m_nStudentNumberMode, 0);
            } },
        { "a format beyond the five kept as read", "10\n5\nT\n0\n0\n9\n0\nM\n2\n", {},
            [](const SheetSettings& s) { EXPECT_EQ(s.m_nOutputFormat, 9); } },
        { "a short file", "10\n5\n", { 3, 4, 5, 6, 7, 8, 9 },
            [](const SheetSettings& s) {
                // Lines present before the end of a short file still take effect, and the missing
                // ones keep the earlier values.
                EXPECT_EQ(s.m_nQuestionCount, 10);
                EXPECT_EQ(s.m_strTitle, std::string("  Chimie générale"_w1252));
            } },
        { "lines with LF alone and blanks kept", "10\n5\n  \n0\n0\n0\n0\n Mod le \n2\n", {},
            [](const SheetSettings& s) {
                EXPECT_EQ(s.m_strTitle, "  ");
                EXPECT_EQ(s.m_strEmptyModelName, " Mod le ");
            } },
    };
    for (const Case& c : cases) {
        ScopedCurrentFolder folder;
        WriteBytes("p.ini", c.content);
        SheetSettings settings = changedSettings();
        const ProjectLoad load = LoadProjectFile("p.ini", settings);
        // An unreadable line does not make the load fail: opened speaks for the file, unreadLines
        // for its content.
        EXPECT_TRUE(load.opened) << c.name;
        EXPECT_EQ(load.unreadLines, c.unread) << c.name;
        // The checks inside expect do not print the case name themselves, so the trace adds it to
        // their failures.
        SCOPED_TRACE(c.name);
        c.expect(settings);
    }
}

TEST(ProjectFile, ReportsAFileItCannotOpenOrWrite)
{
    ScopedCurrentFolder folder;
    SheetSettings settings = changedSettings();
    EXPECT_FALSE(LoadProjectFile("absent.ini", settings).opened);
    // A load that cannot open its file must leave the caller's settings untouched.
    expectSameStoredSettings(settings, changedSettings());

    // The slash turns the project name into a path in a folder that does not exist; saving does
    // not create it, and reports it as an absolute path.
    settings.m_strProjectName = "missing/Exam";
    const ProjectSave missing = SaveProjectFile(settings);
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.reason, std::errc::no_such_file_or_directory);
    EXPECT_EQ(missing.folder, std::filesystem::current_path() / "missing");
    // On Linux /dev/full can be opened but refuses each write for lack of space, so the link
    // exercises a failure that comes after a successful open.
    std::filesystem::create_symlink("/dev/full", "Full.ini");
    settings.m_strProjectName = "Full";
    const ProjectSave full = SaveProjectFile(settings);
    EXPECT_FALSE(full);
    EXPECT_EQ(full.reason, std::errc::no_space_on_device);
}

TEST(ProjectFile, ProjectNameIsTheFileNameWithoutItsExtension)
{
    EXPECT_EQ(ProjectNameFromPath("/home/prof/Exam.ini"), "Exam");
    // Only the last extension goes, so a project name may itself end in ".ini".
    EXPECT_EQ(ProjectNameFromPath("/home/prof/Exam.ini.ini"), "Exam.ini");
    EXPECT_EQ(ProjectNameFromPath("Examen 1.ini"), "Examen 1");
}
