#include "creator/engine/StudentsFileReader.h"

#include "platform/text/Cp1252.h"

#include "support/CurrentFolder.h"
#include "support/FileContents.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
    std::string line;
    std::optional<int> number; // none: the line is refused
    std::string identity;
};

const std::string kLongName(100, 'n');

} // namespace

TEST(StudentsFileReader, ReadsNumberAndNamesOrRefusesTheLine)
{
    const LineCase cases[] = {
        { "42\tJean\tDupont", 42, "Jean Dupont" },
        { std::string("  7\tAmélie\tLEFÈVRE"_w1252), 7, std::string("Amélie LEFÈVRE"_w1252) },
        { "0042x\tJean\tDupont", 42, "Jean Dupont" },
        { "5\t\tSeul", 5, " Seul" },
        { "6\tAnne\tDe\tla Tour", 6, "Anne De\tla Tour" },
        { "8\t" + kLongName + "\t" + kLongName, 8, std::string(63, 'n') + " " + std::string(63, 'n') },
        { "Jean\tDupont\t42", std::nullopt, "" },
        { "\t42\tJean", std::nullopt, "" },
        { "42\tJean Dupont", std::nullopt, "" },
        { "42", std::nullopt, "" },
        { "-3\tJean\tDupont", std::nullopt, "" },
        { "99999999999\tJean\tDupont", std::nullopt, "" },
        { " ", std::nullopt, "" },
    };
    for (const auto& c : cases) {
        const auto student = StudentsFileReader::parseLine(c.line);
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
