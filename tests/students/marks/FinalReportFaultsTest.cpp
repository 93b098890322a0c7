// The final report and its workbook under a kill or a full disk at each step of a save, injected into
// a real save run as a child process (marks-save-report).

#include "support/CurrentFolder.h"
#include "support/FileContents.h"
#include "support/faults/FaultShim.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string kMarksFile = TEST_DATA_DIR "/files/fr-identite.htm";
constexpr const char* kReport = "Notes (finales).htm";
constexpr const char* kWorkbook = "Notes (finales).xlsx";

// The save's status; what it printed is in "messages.txt".
int Save(const std::string& environment)
{
    const std::string command = environment + " '" MARKS_SAVE_REPORT "' \"$PWD\" '" + kMarksFile + "' 2>messages.txt";
    return std::system(command.c_str());
}

// A whole .xlsx file, as a zip reader checks it entry by entry.
bool IsWholeWorkbook(const fs::path& path)
{
    const std::string command = std::string(SYSTEM_PYTHON3 " -c 'import sys, zipfile; "
                                            "sys.exit(zipfile.ZipFile(sys.argv[1]).testzip() is not None)' '")
        + path.string() + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

bool HasTemporaries()
{
    for (const auto& entry : fs::directory_iterator(".")) {
        if (entry.path().filename().string().starts_with("."))
            return true;
    }
    return false;
}

} // namespace

TEST(FinalReportFaults, AKillOrAFullDiskLeavesTheOldReportOrANewOneBesideItsNewWorkbook)
{
    std::string newReport;
    {
        ScopedCurrentFolder reference;
        ASSERT_EQ(Save(""), 0);
        newReport = ReadBytes(kReport);
    }
    const struct {
        const char* name;
        const char* file;
        long afterBytes;
        FaultAction action;
        FaultPoint point;
    } cases[] = {
        { "a kill while the workbook is made", kWorkbook, 300, FaultAction::Kill, FaultPoint::AtByte },
        { "a kill while the report is written", kReport, 300, FaultAction::Kill, FaultPoint::AtByte },
        { "a full disk under the workbook", kWorkbook, 300, FaultAction::FullDisk, FaultPoint::AtByte },
        { "a full disk under the report", kReport, 0, FaultAction::FullDisk, FaultPoint::AtByte },
        { "a kill as the workbook is renamed", kWorkbook, 0, FaultAction::Kill, FaultPoint::AtRename },
        { "a kill as the report is renamed", kReport, 0, FaultAction::Kill, FaultPoint::AtRename },
    };
    for (const auto& c : cases) {
        ScopedCurrentFolder folder;
        WriteBytes(kReport, "last exam's report");
        WriteBytes(kWorkbook, "last exam's workbook");

        EXPECT_NE(Save(faultEnvironment(c.file, c.afterBytes, c.action, c.point)), 0) << c.name;

        const std::string report = ReadBytes(kReport);
        EXPECT_TRUE(report == "last exam's report" || report == newReport) << c.name << ": " << report.size() << " bytes";
        const bool workbookIsNew = ReadBytes(kWorkbook) != "last exam's workbook";
        if (workbookIsNew) {
            EXPECT_TRUE(IsWholeWorkbook(kWorkbook)) << c.name;
        }
        // A killed save says nothing, so a new report must not stand beside the last exam's workbook;
        // a full disk is told, naming the file that could not be written.
        if (c.action == FaultAction::Kill && report == newReport) {
            EXPECT_TRUE(workbookIsNew) << c.name << ": a new report beside the last exam's workbook";
        }
        if (c.action == FaultAction::FullDisk) {
            const std::string message = ReadBytes("messages.txt");
            EXPECT_NE(message.find((fs::current_path() / c.file).string() + "\" : le disque est plein."), std::string::npos)
                << c.name << ": " << message;
        }

        // The next save replaces both and clears what the faulty one left.
        ASSERT_EQ(Save(""), 0) << c.name;
        EXPECT_EQ(ReadBytes(kReport), newReport) << c.name;
        EXPECT_TRUE(IsWholeWorkbook(kWorkbook)) << c.name;
        EXPECT_FALSE(HasTemporaries()) << c.name;
    }
}
