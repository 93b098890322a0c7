// The project file under a kill or a full disk in the middle of a Save, injected into a real save
// run as a child process (save-project).

#include "support/CurrentFolder.h"
#include "support/FileContents.h"
#include "support/faults/FaultShim.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

int Save(const std::string& environment, const std::string& title)
{
    const std::string command = environment + " '" SAVE_PROJECT "' Exam '" + title + "' 2>/dev/null";
    return std::system(command.c_str());
}

} // namespace

TEST(ProjectFileFaults, AKillOrAFullDiskDuringASaveLeavesTheEarlierProjectWhole)
{
    for (const FaultAction action : { FaultAction::Kill, FaultAction::FullDisk }) {
        ScopedCurrentFolder folder;
        ASSERT_EQ(Save("", "Earlier"), 0);
        const std::string earlier = ReadBytes("Exam.ini");
        ASSERT_NE(earlier.find("Earlier\r\n"), std::string::npos);

        EXPECT_NE(Save(faultEnvironment("Exam.ini", 10, action), "Later"), 0);
        EXPECT_EQ(ReadBytes("Exam.ini"), earlier);

        // The next save replaces it, and a killed save's temporary goes with it.
        ASSERT_EQ(Save("", "Later"), 0);
        EXPECT_NE(ReadBytes("Exam.ini").find("Later\r\n"), std::string::npos);
        EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 1);
    }
}
