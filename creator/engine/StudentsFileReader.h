#pragma once
// Reads the students file for individualized copies: one student per line, the number, a tab, the
// first name, a tab and the family name. A line is one record however long it is; each name keeps
// at most 63 characters and the family name runs to the end of the line (further tabs included).
// The number is the decimal integer at the start of the line, blanks before it skipped, and it is
// read from the first field only. A line is refused, and gives no copy, when it does not start with
// a number, when the number is negative or beyond an int, or when it has fewer than two tabs. Empty
// lines are not students and are passed over. Lines are counted from 1. Writing the file is the
// other program's work.

#include "platform/text/TextFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct StudentRecord {
    int number = 0;
    std::string firstName;
    std::string familyName;
    // The first name, one blank and the family name, as drawn on the copy.
    std::string identity() const { return firstName + " " + familyName; }
};

class StudentsFileReader {
public:
    static constexpr std::size_t kLongestName = 63;

    bool open(const std::filesystem::path& file);
    // How many lines give a student, counted over the whole file; the next read starts again at
    // the first line.
    int countStudents();
    // Advances to the next line that is not empty; false at the end of the file. student is empty
    // when the line was refused.
    bool nextLine(int& lineNumber, std::optional<StudentRecord>& student);

    static std::optional<StudentRecord> parseLine(std::string_view line);

private:
    TextFile m_file;
    int m_lineNumber = 0;
};
