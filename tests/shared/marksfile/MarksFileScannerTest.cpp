#include "shared/marksfile/CMarksFileScanner.h"

#include "support/CurrentFolder.h"
#include "support/FileContents.h"

#include <gtest/gtest.h>

namespace {

struct ScanCase {
    const char* bytes;
    const char* pattern;
    long long examined;
    const char* textUpToLessThan;
};

} // namespace

TEST(MarksFileScanner, MatchesInOrderAndReadsTheCellAfterThePattern)
{
    const ScanCase cases[] = {
        // Bytes between the pattern's characters are skipped and counted.
        { "xaybzrest<.", "ab", 4, "zrest" },
        { "<m>abc<d", "<m>", 3, "abc" },
        // The delimiter, like any pattern, needs a byte after it.
        { "<m>abc<", "<m>", 3, "" },
        // An empty cell reads as the text from its closing "<" to the next one.
        { "<m></th><th>", "<m>", 3, "</th>" },
        // The byte that completed the pattern needs one after it.
        { "xab", "ab", -1, "" },
        { "no match here", "zz", -1, "" },
        // A text is read whole, however long.
        { "<m>0123456789012345678901234567890123456789012345678901234567890123456789<.", "<m>", 3,
            "0123456789012345678901234567890123456789012345678901234567890123456789" },
    };
    for (const auto& c : cases) {
        ScopedCurrentFolder folder;
        WriteBytes("marks.htm", c.bytes);
        CMarksFileScanner scanner;
        ASSERT_TRUE(scanner.OpenFile(folder.path() / "marks.htm"));
        EXPECT_EQ(scanner.ScanFor(c.pattern), c.examined) << c.bytes;
        EXPECT_EQ(scanner.ReadUpTo('<'), c.textUpToLessThan) << c.bytes;
    }
}

TEST(MarksFileScanner, ReadUpToLeavesThePositionOnTheDelimiter)
{
    ScopedCurrentFolder folder;
    WriteBytes("marks.htm", "<m>one<m>two<.");
    CMarksFileScanner scanner;
    ASSERT_TRUE(scanner.OpenFile(folder.path() / "marks.htm"));
    scanner.ScanFor("<m>");
    EXPECT_EQ(scanner.ReadUpTo('<'), "one");
    scanner.ScanFor("<m>");
    EXPECT_EQ(scanner.ReadUpTo('<'), "two");
    scanner.Rewind();
    scanner.ScanFor("<m>");
    EXPECT_EQ(scanner.ReadUpTo('<'), "one");
}

TEST(MarksFileScanner, AFileThatCannotBeReadKeepsTheReasonAndTheFileAlreadyOpen)
{
    ScopedCurrentFolder folder;
    WriteBytes("marks.htm", "<m>kept<.");
    std::filesystem::create_directory("folder.htm");
    CMarksFileScanner scanner;
    ASSERT_TRUE(scanner.OpenFile(folder.path() / "marks.htm"));

    EXPECT_FALSE(scanner.OpenFile(folder.path() / "missing.htm"));
    EXPECT_EQ(scanner.m_error.errorNumber, ENOENT);
    EXPECT_EQ(scanner.m_error.path, folder.path() / "missing.htm");
    EXPECT_FALSE(scanner.OpenFile(folder.path() / "folder.htm"));
    EXPECT_EQ(scanner.m_error.errorNumber, EISDIR);

    EXPECT_TRUE(scanner.m_bOpen);
    scanner.ScanFor("<m>");
    EXPECT_EQ(scanner.ReadUpTo('<'), "kept");
    scanner.CloseFile();
    EXPECT_FALSE(scanner.m_bOpen);
}
