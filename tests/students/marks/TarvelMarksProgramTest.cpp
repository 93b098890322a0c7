#include "support/CurrentFolder.h"
#include "support/FileContents.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The real program on a display of its own: started with a marks file, as a file manager or the
// correcting window starts it, it shows that file at once, so a click on Sauvegarder writes its
// students into the final report. A copy of the program writes the report beside itself, in the
// test's folder.
TEST(TarvelMarksProgram, AFileArgumentIsOpenedAtOnce)
{
    const ScopedCurrentFolder folder;
    std::filesystem::create_directories("program");
    std::filesystem::copy_file(TARVEL_MARKS_PROGRAM, "program/tarvel-marks");
    std::filesystem::create_directories("scans");
    std::filesystem::copy_file(TEST_DATA_DIR "/files/fr-identite.htm", "scans/Chimie - notes.htm");
    WriteBytes("language.cfg", "FR");

    const std::string command = "QT_QPA_PLATFORM=xcb xvfb-run -a sh " TEST_DATA_DIR
                                "/save_from_the_marks_editor.sh program/tarvel-marks 'scans/Chimie - notes.htm' 2>errors.txt";
    const int status = std::system(command.c_str());

    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << ReadBytes("errors.txt");
    const std::string report = ReadBytes("program/Notes (finales).htm");
    for (const char* student : { "DUPONT", "LEROY", "MOREAU" })
        EXPECT_NE(report.find(student), std::string::npos) << student << " is missing from\n" << report;
}

} // namespace
