/*
 * Checks the text layer over real files: line feeds become CR LF on writing, and reading accepts
 * either ending. A written file appears under its name only after a successful close, which is
 * also where write errors are reported. Most tests compare raw bytes, so no newline conversion can
 * hide a difference.
 */
#include "platform/text/TextFile.h"

#include "support/CurrentFolder.h"
#include "support/FileContents.h"

#include <gtest/gtest.h>
#include <vector>

TEST(TextFile, LineFeedsAreWrittenAsCrLf)
{
    ScopedCurrentFolder folder;
    TextFile file;
    ASSERT_TRUE(file.open("out.txt", TextFile::Mode::Write));
    // Each line feed is converted on its own, so the two at the end give two CR LF pairs, while
    // the tab passes unchanged.
    file.write("a\tb\nc\n\n");
    ASSERT_TRUE(file.close());
    EXPECT_EQ(ReadBytes("out.txt"), "a\tb\r\nc\r\n\r\n");
}

TEST(TextFile, AFileWrittenReachesItsNameOnlyWhenClosedWhole)
{
    ScopedCurrentFolder folder;
    WriteBytes("language.cfg", "FR");
    TextFile file;
    ASSERT_TRUE(file.open("language.cfg", TextFile::Mode::Write));
    file.write("ES\n");
    EXPECT_EQ(ReadBytes("language.cfg"), "FR");
    ASSERT_TRUE(file.close());
    EXPECT_EQ(ReadBytes("language.cfg"), "ES\r\n");
    // One entry in the folder means that no temporary stayed beside the finished file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
}

TEST(TextFile, LinesEndWithCrLfOrLfAndTheLastNeedsNone)
{
    ScopedCurrentFolder folder;
    // The third line is empty and must come back as an empty string, not end the loop; "last" has
    // no ending and still counts as a line.
    WriteBytes("in.txt", "one\r\ntwo\n\r\nlast");
    TextFile file;
    ASSERT_TRUE(file.open("in.txt", TextFile::Mode::Read));
    std::vector<std::string> lines;
    for (std::string line; file.readLine(line);)
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string> { "one", "two", "", "last" }));
}

TEST(TextFile, WordsSkipWhiteSpace)
{
    ScopedCurrentFolder folder;
    WriteBytes("in.txt", " \r\n ES\r\nrest");
    TextFile file;
    ASSERT_TRUE(file.open("in.txt", TextFile::Mode::Read));
    std::string word;
    ASSERT_TRUE(file.readWord(word));
    // The word ends before the carriage return, which must not become part of it.
    EXPECT_EQ(word, "ES");
}

TEST(TextFile, AReadOnlyFileOpensForReadingOnly)
{
    ScopedCurrentFolder folder;
    WriteBytes("locked.txt", "FR");
    std::filesystem::permissions("locked.txt", std::filesystem::perms::owner_read);
    TextFile file;
    EXPECT_TRUE(file.open("locked.txt", TextFile::Mode::Read));
    EXPECT_FALSE(file.open("locked.txt", TextFile::Mode::ReadUpdate));
    // A refused open for writing must not truncate the file, which the next check confirms.
    EXPECT_FALSE(file.open("locked.txt", TextFile::Mode::Write));
    EXPECT_EQ(ReadBytes("locked.txt"), "FR");
    // ReadUpdate needs an existing file and does not create one.
    EXPECT_FALSE(file.open("missing.txt", TextFile::Mode::ReadUpdate));
}

TEST(TextFile, CloseReportsAWriteThatDidNotReachTheDisk)
{
    TextFile file;
    ASSERT_TRUE(file.open("/dev/full", TextFile::Mode::Write));
    // Nothing is checked here: the failure of these 65536 bytes has to be remembered until close.
    file.write(std::string(1 << 16, 'x'));
    EXPECT_FALSE(file.close());
}
