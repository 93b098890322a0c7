#pragma once
// Reads the students file for individualized copies: one student per line, the number, a tab, the
// first name, a tab and the family name. A line is one record however long it is; each name keeps
// at most 63 characters and the family name runs to the end of the line (further tabs included).
// The number is the decimal integer that fills the first field, blanks around it allowed. A line is
// refused, and gives no copy, when its first field is not such a number (a number followed by
// anything but blanks is none), when the number is negative or has more than eight digits (the
// sheet shows eight), or when it has fewer than two tabs. Empty lines are not students and are passed over. Lines are
// counted from 1. The file is Windows-1252, as the other program writes it, unless it is
// well-formed UTF-8 holding a byte above 0x7F (a text editor's file, with or without a byte-order
// mark): its lines are then converted to Windows-1252 before they are read, a character that
// Windows-1252 lacks becoming its base letter or "?". Writing the file is the other program's work.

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
    enum class Encoding { Windows1252, Utf8 };

    Encoding detectEncoding();
    // The line as read, in Windows-1252; the byte-order mark of a UTF-8 file's first line is dropped.
    std::string windows1252Line(std::string_view line) const;

    TextFile m_file;
    int m_lineNumber = 0;
    Encoding m_encoding = Encoding::Windows1252;
};
