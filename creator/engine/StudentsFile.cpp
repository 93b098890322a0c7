/*
 * Reads the students file line by line and turns each usable line into a number and two names.
 * nextLine skips empty lines and passes the others to parseLine, and countStudents runs the same
 * loop over the rest of the file before rewinding, so that count and reading agree on what a
 * student is.
 */
#include "creator/engine/StudentsFile.h"

#include <cctype>
#include <climits>

namespace {

// The decimal integer at the start of the text, white space before it skipped; none when there is
// no digit or the value does not fit an int.
std::optional<long long> leadingNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i])))
        return std::nullopt;
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Tested after every digit, so the long long stays far from overflow however long the
        // digit run is: "2147483648" is refused at its last digit.
        if (value > INT_MAX)
            return std::nullopt;
    }
    return negative ? -value : value;
}

std::string nameField(std::string_view text)
{
    return std::string(text.substr(0, StudentsFile::kLongestName));
}

} // namespace

bool StudentsFile::open(const std::filesystem::path& file)
{
    m_lineNumber = 0;
    return m_file.open(file, TextFile::Mode::Read);
}

int StudentsFile::countStudents()
{
    int count = 0;
    int lineNumber = 0;
    std::optional<Student> student;
    while (nextLine(lineNumber, student))
        count += student ? 1 : 0;
    m_file.rewind();
    m_lineNumber = 0;
    return count;
}

bool StudentsFile::nextLine(int& lineNumber, std::optional<Student>& student)
{
    std::string line;
    do {
        if (!m_file.readLine(line))
            return false;
        // Empty lines count too, so the reported number matches the line a text editor shows.
        ++m_lineNumber;
    } while (line.empty());
    lineNumber = m_lineNumber;
    student = parseLine(line);
    return true;
}

std::optional<Student> StudentsFile::parseLine(std::string_view line)
{
    const auto number = leadingNumber(line);
    const auto firstTab = line.find('\t');
    // A missing first tab is carried over, so the one test of secondTab below refuses lines with
    // no tab or only one.
    const auto secondTab = firstTab == std::string_view::npos ? firstTab : line.find('\t', firstTab + 1);
    if (!number || *number < 0 || secondTab == std::string_view::npos)
        return std::nullopt;
    // In "12", tab, "Ann", tab, "Lee" the tabs are at 2 and 6: the first name is the 3 characters
    // from 3, the family name everything from 7.
    return Student { static_cast<int>(*number), nameField(line.substr(firstTab + 1, secondTab - firstTab - 1)),
        nameField(line.substr(secondTab + 1)) };
}
