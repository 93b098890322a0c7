/*
 * Checks that a file is replaced only as a whole: new bytes go to a temporary beside the target,
 * and the target changes on commit. Each test works in a scoped current folder, so relative names
 * stay inside it and the folder's listing shows any temporary left behind. Failures are provoked
 * with real permissions, links to /dev/full and missing folders, then compared by kind and errno.
 * The last test runs child shells under the fault shim to check that the shim cuts where it is
 * told.
 */
#include "platform/text/FileWriting.h"

#include "support/CurrentFolder.h"
#include "support/DeadProcess.h"
#include "support/FileContents.h"
#include "support/faults/FaultShim.h"

#include <cerrno>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <sys/wait.h>
#include <vector>
#include <unistd.h>

namespace fs = std::filesystem;
using filewriting::ReplacingFile;
using filewriting::WriteFailure;

namespace {

// Lists hidden names too, so comparing the whole set also catches a dot-named temporary that was
// not removed.
std::set<std::string> FilesHere()
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator("."))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace

TEST(ReplacingFile, TheOldFileStaysUntilTheNewOneIsCommittedWhole)
{
    ScopedCurrentFolder folder;
    ASSERT_TRUE(filewriting::writeWholeFile("marks.htm", "yesterday").ok());
    {
        ReplacingFile file("marks.htm");
        ASSERT_TRUE(file.open().ok());
        ASSERT_TRUE(file.write("today, ").ok());
        // The first part is already written, yet a reader of the name must still see the old
        // content until commit.
        EXPECT_EQ(ReadBytes("marks.htm"), "yesterday");
        ASSERT_TRUE(file.write("whole").ok());
        ASSERT_TRUE(file.commit().ok());
    }
    EXPECT_EQ(ReadBytes("marks.htm"), "today, whole");
    EXPECT_EQ(FilesHere(), (std::set<std::string> { "marks.htm" }));
}

// The inner scope ends without a commit, so the destructor has to drop the temporary.
TEST(ReplacingFile, AFileAbandonedBeforeItsCommitLeavesNothingAndTheOldFileAsItWas)
{
    ScopedCurrentFolder folder;
    ASSERT_TRUE(filewriting::writeWholeFile("marks.htm", "yesterday").ok());
    {
        ReplacingFile file("marks.htm");
        ASSERT_TRUE(file.open().ok());
        ASSERT_TRUE(file.write("half").ok());
        // Only the last path components are compared, so the test does not depend on how the
        // folder part is spelled.
        EXPECT_EQ(file.writtenPath().filename(), filewriting::temporaryPathFor("marks.htm").filename());
    }
    EXPECT_EQ(ReadBytes("marks.htm"), "yesterday");
    EXPECT_EQ(FilesHere(), (std::set<std::string> { "marks.htm" }));
}

TEST(ReplacingFile, KeepsTheOldFilesPermissionsAndReplacesALinksTargetNotTheLink)
{
    ScopedCurrentFolder folder;
    ASSERT_TRUE(filewriting::writeWholeFile("target.txt", "old").ok());
    fs::permissions("target.txt", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("target.txt", "link.txt");

    // Writing goes through the link: a plain rename onto link.txt would replace the link and leave
    // target.txt old.
    ASSERT_TRUE(filewriting::writeWholeFile("link.txt", "new").ok());

    EXPECT_TRUE(fs::is_symlink("link.txt"));
    EXPECT_EQ(ReadBytes("target.txt"), "new");
    // The mask keeps only the read, write and execute bits, which must still be 0600 after the
    // replacement.
    EXPECT_EQ(fs::status("target.txt").permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST(ReplacingFile, RefusesWhatCannotHoldTheFileAndSaysWhy)
{
    ScopedCurrentFolder folder;
    fs::create_directory("folder.htm");
    ASSERT_TRUE(filewriting::writeWholeFile("locked.htm", "kept").ok());
    fs::permissions("locked.htm", fs::perms::owner_read);
    // On Linux every write to /dev/full fails with ENOSPC, which gives a full disk without filling
    // one.
    fs::create_symlink("/dev/full", "full.htm");
    fs::create_directory("closed");
    // Without the write permission the folder can be entered and listed, but no file can be
    // created in it.
    fs::permissions("closed", fs::perms::owner_read | fs::perms::owner_exec);
    struct Case {
        const char* path;
        WriteFailure failure;
        int errorNumber;
    };
    // Root bypasses permission checks, so for root the write into the closed folder succeeds. The
    // read-only file is expected to be refused for root as well, with errno 0.
    const bool root = ::geteuid() == 0;
    const Case cases[] = {
        { "folder.htm", WriteFailure::NotCreated, EISDIR },
        { "locked.htm", WriteFailure::ReadOnly, 0 },
        // A device is written in place; what it refused is not left under the name.
        { "full.htm", WriteFailure::NotWritten, ENOSPC },
        { "missing/marks.htm", WriteFailure::NotCreated, ENOENT },
        { "closed/marks.htm", root ? WriteFailure::None : WriteFailure::NotCreated, root ? 0 : EACCES },
    };
    for (const Case& c : cases) {
        const filewriting::WriteResult result = filewriting::writeWholeFile(c.path, "bytes");
        EXPECT_EQ(result.failure, c.failure) << c.path;
        EXPECT_EQ(result.errorNumber, c.errorNumber) << c.path;
    }
    EXPECT_EQ(ReadBytes("locked.htm"), "kept");
    // symlink_status looks at the link itself, so this holds only when the name full.htm is gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status("full.htm")));
    fs::permissions("closed", fs::perms::owner_all);
}

TEST(ReplacingFile, CopiesWholeAndAFailedCopyLeavesTheOlderCopyAsItWas)
{
    ScopedCurrentFolder folder;
    ASSERT_TRUE(filewriting::writeWholeFile("students.txt", std::string(100000, 'n')).ok());
    ASSERT_TRUE(filewriting::writeWholeFile("students.txt.bak", "older backup").ok());
    fs::create_symlink("/dev/full", "full.bak");
    EXPECT_EQ(filewriting::copyFile("students.txt", "full.bak").failure, WriteFailure::NotWritten);

    EXPECT_TRUE(filewriting::copyFile("students.txt", "students.txt.bak").ok());
    EXPECT_EQ(ReadBytes("students.txt.bak"), std::string(100000, 'n'));
    // A source that does not exist is reported as NotWritten too, and the good copy made just
    // before must survive it.
    EXPECT_EQ(filewriting::copyFile("absent.txt", "students.txt.bak").failure, WriteFailure::NotWritten);
    EXPECT_EQ(ReadBytes("students.txt.bak"), std::string(100000, 'n'));
}

TEST(RemoveDeadLeftovers, RemovesOnlyADeadProcesssTemporariesOfTheNamesItRecognises)
{
    ScopedCurrentFolder folder;
    const std::string dead = std::to_string(DeadProcess());
    // The parent of the test process serves as an id that belongs to a running process.
    const std::string alive = std::to_string(::getppid());
    // A temporary is named by a dot, the final name, the writer's process id and ".part". Of these
    // five only the first may go: the second has a living writer, the third is refused by the
    // predicate, the fourth is a finished file and the fifth has "x" where the id belongs.
    for (const std::string& name : std::vector<std::string> { ".00000001.png." + dead + ".part", ".00000001.png." + alive + ".part",
             ".Exam.pdf." + dead + ".part", "00000002.png", ".00000003.png.x.part" })
        ASSERT_TRUE(filewriting::writeWholeFile(name, "x").ok());

    // The predicate sees the name without the id and ".part", so it can test for ".png" at the
    // end.
    filewriting::removeDeadLeftovers(".", [](std::string_view finalName) { return finalName.ends_with(".png"); });

    EXPECT_EQ(FilesHere(),
        (std::set<std::string> { ".00000001.png." + alive + ".part", ".Exam.pdf." + dead + ".part", "00000002.png",
            ".00000003.png.x.part" }));
}

// The shim itself, on a shell that writes sixteen bytes: the fault falls on the chosen byte.
TEST(FaultShim, CutsAWriteAtTheChosenByteAsAFullDiskOrAKill)
{
    ScopedCurrentFolder folder;
    // The leading space separates the command from the environment settings put before it.
    const std::string write = " sh -c 'printf 0123456789abcdef > out.txt' 2>/dev/null";
    const int full = std::system((faultEnvironment("out.txt", 10, FaultAction::FullDisk) + write).c_str());
    EXPECT_NE(WEXITSTATUS(full), 0);
    EXPECT_EQ(ReadBytes("out.txt"), "0123456789");

    // The shell's redirection truncates out.txt first, so the four bytes found afterwards come
    // from this run and not from the ten of the run before.
    const int killed = std::system((faultEnvironment("out.txt", 4, FaultAction::Kill) + write).c_str());
    EXPECT_EQ(ReadBytes("out.txt"), "0123");
    // The raw status is compared, because a death by signal need not show up as an exit code.
    EXPECT_NE(killed, 0);

    // Perl calls rename directly and turns its failure into exit code 1. The fault is chosen by
    // the new name, moved.txt, and the old name must remain.
    const int renamed = std::system(
        (faultEnvironment("moved.txt", 0, FaultAction::FullDisk, FaultPoint::AtRename) + " perl -e 'rename(q(out.txt), q(moved.txt)) or exit 1'").c_str());
    EXPECT_NE(WEXITSTATUS(renamed), 0);
    EXPECT_TRUE(fs::exists("out.txt"));
}
