/*
 * Runs the four built programs through the shell with no display to reach, and checks their exit
 * status and what they print. RunWithoutDisplay() captures both output streams in files in the
 * current folder, so each test first enters a ScopedCurrentFolder. The last test is the control:
 * it shows that a program which does want a window fails under these conditions.
 */
#include "shared/ProgramVersion.h"
#include "support/CurrentFolder.h"
#include "support/FileContents.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct ProgramRun {
    int status = -1;
    std::string output;
    std::string errors;
};

// Without a display, and with the platform that needs one, a program that opened a window would
// fail instead of answering.
ProgramRun RunWithoutDisplay(const char* program, const char* argument)
{
    // HOME is the test's folder, so files a program puts in its home would show up there. The
    // argument is not quoted, so an empty one passes nothing at all.
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb HOME=\"$PWD\" '")
        + program + "' " + argument + " >output.txt 2>errors.txt";
    const int status = std::system(command.c_str());
    // A command that did not exit normally gives -1, which no test can take for success.
    return { WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes("output.txt"), ReadBytes("errors.txt") };
}

struct Program {
    const char* path;
    const char* name;
    const char* summary; // the start of the paragraph that says what it is for
};

const Program kPrograms[] = {
    { ORDALON_PROGRAM, "ordalon", "Draws the answer sheets of a multiple-choice exam" },
    { TARVEL_PROGRAM, "tarvel", "Builds the class list that Ordalon reads" },
    { TARVEL_MARKS_PROGRAM, "tarvel-marks", "Opens Tarvel's marks editor" },
    { ORDALON_CORRECTION_PROGRAM, "ordalon-correction", "Corrects the scanned answer sheets of an Ordalon project" },
};

TEST(WindowedPrograms, HelpPrintsTheUsageAndOpensNoWindow)
{
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.name);
        ScopedCurrentFolder folder;
        const ProgramRun run = RunWithoutDisplay(program.path, "--help");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.errors, "");
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(run.output.rfind(std::string("Usage: ") + program.name + " [--help | --version]\n\n", 0), 0u) << run.output;
        EXPECT_NE(run.output.find(program.summary), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("language.cfg"), std::string::npos) << run.output;
        // Both options fill the same width, 6 + 5 and 9 + 2 characters, so their descriptions line
        // up.
        EXPECT_NE(run.output.find("\n  --help     "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("\n  --version  "), std::string::npos) << run.output;
        EXPECT_EQ(run.output.back(), '\n');
        // The captured streams are the test's own files and must go before the folder can count as
        // empty.
        std::filesystem::remove("output.txt");
        std::filesystem::remove("errors.txt");
        EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << "nothing is written, no working folder made";
    }
}

TEST(WindowedPrograms, VersionNamesTheProgramAndOpensNoWindow)
{
    ScopedCurrentFolder folder;
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.name);
        const ProgramRun run = RunWithoutDisplay(program.path, "--version");
        EXPECT_EQ(run.status, 0);
        // The whole output is compared, so a single line with name and version is all that may be
        // printed.
        EXPECT_EQ(run.output, std::string(program.name) + " " + kProgramVersion + "\n");
        EXPECT_EQ(run.errors, "");
    }
}

// Without --help or --version the program does want its window: the test above would see it fail.
TEST(WindowedPrograms, WithoutTheOptionsTheProgramNeedsADisplay)
{
    ScopedCurrentFolder folder;
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.name);
        EXPECT_NE(RunWithoutDisplay(program.path, "").status, 0);
    }
}

} // namespace
