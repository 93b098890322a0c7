/*
 * Checks how the student list is read, first one line at a time through parseLine, then as whole
 * files through open, countStudents and nextLine. The file tests write students.txt into a
 * ScopedCurrentFolder, so that object has to exist before the file is written. A refused line
 * still comes back from nextLine, with its number and no student, whereas an empty line is passed
 * over but still counted in the numbering. Expected names are Windows-1252 bytes, hence the _w1252
 * literals around accented letters.
 */
#include "creator/engine/StudentsFileReader.h"

#include "platform/text/Cp1252.h"

#include "support/CurrentFolder.h"
#include "support/FileContents.h"

#include <gtest/gtest.h>

namespace {

// For a refused line the identity is not compared, so those cases leave it empty.
struct LineCase {
    std::string line;
    std::optional<int> number; // none: the line is refused
    std::string identity;
};

const std::string kLongName(100, 'n');

} // namespace

TEST(StudentsFileReader, ReadsNumberAndNamesOrRefusesTheLine)
{
    // The limit is on the value, not on the digits typed: 012345678 has nine digits but is worth
    // 12345678 and passes, while 123456789 is refused. Spaces around the number are accepted. The
    // second tab ends the first name and whatever follows, further tabs included, is the family
    // name; each name keeps at most 63 bytes.
    const LineCase cases[] = {
        { "42\tJean\tDupont", 42, "Jean Dupont" },
        { std::string("  7\tAmélie\tLEFÈVRE"_w1252), 7, std::string("Amélie LEFÈVRE"_w1252) },
        { "0042x\tJean\tDupont", std::nullopt, "" },
        { "12-345\tJean\tDupont", std::nullopt, "" },
        { "12.5\tJean\tDupont", std::nullopt, "" },
        { " 42 \tJean\tDupont", 42, "Jean Dupont" },
        { "5\t\tSeul", 5, " Seul" },
        { "6\tAnne\tDe\tla Tour", 6, "Anne De\tla Tour" },
        { "8\t" + kLongName + "\t" + kLongName, 8, std::string(63, 'n') + " " + std::string(63, 'n') },
        { "Jean\tDupont\t42", std::nullopt, "" },
        { "\t42\tJean", std::nullopt, "" },
        { "42\tJean Dupont", std::nullopt, "" },
        { "42", std::nullopt, "" },
        { "-3\tJean\tDupont", std::nullopt, "" },
        { "99999999999\tJean\tDupont", std::nullopt, "" },
        { "123456789\tJean\tDupont", std::nullopt, "" },
        { "99999999\tJean\tDupont", 99999999, "Jean Dupont" },
        { "012345678\tJean\tDupont", 12345678, "Jean Dupont" },
        { " ", std::nullopt, "" },
    };
    for (const auto& c : cases) {
        const auto student = StudentsFileReader::parseLine(c.line);
        // This has to stop the test on a mismatch, because the comparison below dereferences
        // c.number whenever a student was read.
        ASSERT_EQ(student.has_value(), c.number.has_value()) << c.line;
        if (student) {
            EXPECT_EQ(student->number, *c.number) << c.line;
            EXPECT_EQ(student->identity(), c.identity) << c.line;
        }
    }
}

TEST(StudentsFileReader, GoesThroughEveryLineAndPassesOverEmptyOnes)
{
    ScopedCurrentFolder folder;
    const std::string longLine = "3\t" + std::string(90, 'a') + "\t" + std::string(90, 'b');
    WriteBytes("students.txt", "1\tA\tB\r\n\r\nbad line\r\n" + longLine + "\n\n4\tC\tD");
    StudentsFileReader file;
    ASSERT_TRUE(file.open("students.txt"));
    EXPECT_EQ(file.countStudents(), 3);

    struct Seen {
        int line;
        int number; // -1: refused
        std::string familyName;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    int lineNumber = 0;
    std::optional<StudentRecord> student;
    // The return value only tells whether there was a line; whether it was accepted shows in
    // student.
    while (file.nextLine(lineNumber, student))
        seen.push_back({ lineNumber, student ? student->number : -1, student ? student->familyName : "" });
    const std::vector<Seen> expected {
        { 1, 1, "B" },
        { 3, -1, "" },
        { 4, 3, std::string(63, 'b') },
        { 6, 4, "D" },
    };
    EXPECT_TRUE(seen == expected);
    EXPECT_FALSE(file.open("absent.txt"));
}

// Whatever the editor that saved it, the file reads as Windows-1252: UTF-8 with non-ASCII bytes is
// converted, with or without a byte-order mark, and everything else is taken as it is.
TEST(StudentsFileReader, ReadsWindows1252AndUtf8Files)
{
    struct FileCase {
        const char* name;
        std::string content;
        std::optional<int> number; // of the first line; none: refused
        std::string identity;
    };
    // The byte-order mark is a separate literal because a hex escape takes in every hex digit
    // after it and would swallow the student number. In the malformed case the second line is
    // valid UTF-8, yet the first decides for the whole file. Seventy é are 140 bytes in UTF-8 but
    // 70 once converted, and 63 of them remain, so the cut comes after the conversion.
    const FileCase cases[] = {
        { "Windows-1252", std::string("7\tAmélie\tLEFÈVRE\r\n"_w1252), 7, std::string("Amélie LEFÈVRE"_w1252) },
        { "UTF-8", "7\tAmélie\tLefèvre\n", 7, std::string("Amélie Lefèvre"_w1252) },
        { "UTF-8 with a byte-order mark", "\xEF\xBB\xBF" "7\tAmélie\tLefèvre\r\n", 7, std::string("Amélie Lefèvre"_w1252) },
        { "ASCII with a byte-order mark", "\xEF\xBB\xBF" "1\tAnn\tLee\n", 1, "Ann Lee" },
        { "UTF-8, letters Windows-1252 lacks", "8\tŁukasz\tWójcik\n", 8, std::string("Lukasz Wójcik"_w1252) },
        { "UTF-8, a character without a letter", "9\t李\tWang\n", 9, "? Wang" },
        { "UTF-8, a name cut after conversion", "5\tA\t" + [] { std::string n; for (int i = 0; i < 70; ++i) n += "é"; return n; }() + "\n",
            5, "A " + std::string(63, '\xE9') },
        { "malformed UTF-8 is Windows-1252", std::string("3\tRenée\tDurand\n"_w1252) + "4\tZoë\tMüller\n", 3,
            std::string("Renée Durand"_w1252) },
        { "a nine-digit number", "123456789\tJean\tDupont\n", std::nullopt, "" },
    };
    for (const FileCase& c : cases) {
        ScopedCurrentFolder folder;
        WriteBytes("students.txt", c.content);
        StudentsFileReader file;
        ASSERT_TRUE(file.open("students.txt")) << c.name;
        int lineNumber = 0;
        std::optional<StudentRecord> student;
        ASSERT_TRUE(file.nextLine(lineNumber, student)) << c.name;
        EXPECT_EQ(lineNumber, 1) << c.name;
        ASSERT_EQ(student.has_value(), c.number.has_value()) << c.name;
        if (student) {
            EXPECT_EQ(student->number, *c.number) << c.name;
            EXPECT_EQ(student->identity(), c.identity) << c.name;
        }
    }
}
