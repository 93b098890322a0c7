#include "BatchToolFixture.h"

#include "support/faults/FaultShim.h"

namespace {

// 30 questions of 4 answers, no individualized copies, PNG output, the copies numbered 1 to copies.
std::string NumberedPngProject(const std::string& title, int copies)
{
    return "30\r\n4\r\n" + title + "\r\n0\r\n0\r\n4\r\n" + std::to_string(copies) + "\r\nX\r\n0\r\n";
}

// The images of the folder; the temporaries of the runs, whose names start with a dot, apart.
struct FolderImages {
    std::map<std::string, std::string> finals;
    std::set<std::string> temporaries;
};

FolderImages ImagesAndTemporaries(const fs::path& folder)
{
    FolderImages images;
    for (const auto& [name, bytes] : FilesAndBytes(folder)) {
        if (name.starts_with("."))
            images.temporaries.insert(name);
        else if (name.ends_with(".png"))
            images.finals[name] = bytes;
    }
    return images;
}

} // namespace

// A run killed while it writes a copy, or as it renames the copy into place, leaves every final name
// with a whole file: the new one, or the older one it was about to replace. The next run removes the
// dead run's temporary and writes every file.
TEST_F(BatchToolTest, AKilledRunLeavesOnlyWholeFilesAndTheNextRunClearsItsLeftovers)
{
    writeProject(NumberedPngProject("Chimie organique", 4));
    ASSERT_EQ(RunTool({ "--jobs", "1", "Chimie.ini" }).status, 0);
    const auto whole = ImagesAndTemporaries(".").finals;
    ASSERT_EQ(whole.size(), 5u);

    struct Case {
        const char* name;
        long afterBytes;
        FaultPoint point;
    };
    for (const Case& c : { Case { "in the middle of a copy", 1000, FaultPoint::AtByte },
             Case { "at the copy's first byte", 0, FaultPoint::AtByte }, Case { "at the rename", 0, FaultPoint::AtRename } }) {
        prepareProject();
        writeProject(NumberedPngProject("Chimie organique", 4));
        WriteBytes("00000003.png", "the older copy");
        for (const auto& entry : fs::directory_iterator("."))
            fs::permissions(entry.path(), fs::perms::others_all, fs::perm_options::add);
        const ToolRun killed = RunCommand(
            "env " + faultEnvironment("00000003.png", c.afterBytes, FaultAction::Kill, c.point) + " "
            + ToolCommand({ "--jobs", "1", "Chimie.ini" }));
        EXPECT_NE(killed.status, 0) << c.name;
        const FolderImages left = ImagesAndTemporaries(".");
        EXPECT_EQ(left.finals.at("00000003.png"), "the older copy") << c.name;
        for (const auto& [name, bytes] : left.finals)
            EXPECT_TRUE(name == "00000003.png" || bytes == whole.at(name)) << c.name << ": " << name;
        EXPECT_EQ(left.temporaries.size(), 1u) << c.name;

        ASSERT_EQ(RunTool({ "Chimie.ini" }).status, 0) << c.name;
        const FolderImages after = ImagesAndTemporaries(".");
        EXPECT_TRUE(after.finals == whole) << c.name;
        EXPECT_EQ(after.temporaries, std::set<std::string> {}) << c.name;
    }
}

// Two projects generated at once in one folder write copies of the same names: each name ends with
// the whole copy of one project or of the other, never a mixture or a sheet another run was still
// writing, and both runs succeed, whichever starts first.
TEST_F(BatchToolTest, TwoRunsAtOnceInOneFolderLeaveEachCopyWholeFromOneOfThem)
{
    constexpr int kCopies = 24;
    std::map<std::string, std::map<std::string, std::string>> alone;
    const auto writeProjects = [] {
        fs::remove("Chimie.ini");
        for (const char* project : { "A", "B" })
            WriteBytes(std::string(project) + ".ini", NumberedPngProject(std::string("Examen ") + project, kCopies));
        fs::permissions(".", fs::perms::others_all, fs::perm_options::add);
        for (const auto& entry : fs::directory_iterator("."))
            fs::permissions(entry.path(), fs::perms::others_all, fs::perm_options::add);
    };
    for (const char* project : { "A", "B" }) {
        prepareProject();
        writeProjects();
        ASSERT_EQ(RunTool({ std::string(project) + ".ini" }).status, 0);
        alone[project] = ImagesAndTemporaries(".").finals;
    }
    for (const auto& [first, second] : { std::pair { "A", "B" }, std::pair { "B", "A" } }) {
        const std::string order = std::string(first) + " then " + second;
        prepareProject();
        writeProjects();
        const std::string runBoth = "sh -c " + quoted(ToolCommand({ std::string(first) + ".ini" }) + " 2>first.txt & sleep 0.05; "
            + ToolCommand({ std::string(second) + ".ini" }) + " 2>second.txt; second=$?; wait $!; echo \"$? $second\"");
        const ToolRun run = RunCommand(runBoth);
        EXPECT_EQ(run.output, "0 0\n") << order << ": " << ReadBytes("first.txt") << ReadBytes("second.txt");

        const FolderImages left = ImagesAndTemporaries(".");
        EXPECT_EQ(left.temporaries, std::set<std::string> {}) << order;
        ASSERT_EQ(left.finals.size(), alone["A"].size() + 1) << order; // and B's empty model
        for (const auto& [name, bytes] : left.finals) {
            const bool fromA = alone["A"].contains(name) && alone["A"].at(name) == bytes;
            const bool fromB = alone["B"].contains(name) && alone["B"].at(name) == bytes;
            EXPECT_TRUE(fromA || fromB) << order << ": " << name;
        }
    }
}
