#include "creator/engine/StudentsFileReader.h"

#include "creator/engine/LeadingInteger.h"

#include <climits>

namespace {

std::string nameField(std::string_view text)
{
    return std::string(text.substr(0, StudentsFileReader::kLongestName));
}

} // namespace

bool StudentsFileReader::open(const std::filesystem::path& file)
{
    m_lineNumber = 0;
    return m_file.open(file, TextFile::Mode::Read);
}

int StudentsFileReader::countStudents()
{
    int count = 0;
    int lineNumber = 0;
    std::optional<StudentRecord> student;
    while (nextLine(lineNumber, student))
        count += student ? 1 : 0;
    m_file.rewind();
    m_lineNumber = 0;
    return count;
}

bool StudentsFileReader::nextLine(int& lineNumber, std::optional<StudentRecord>& student)
{
    std::string line;
    do {
        if (!m_file.readLine(line))
            return false;
        ++m_lineNumber;
    } while (line.empty());
    lineNumber = m_lineNumber;
    student = parseLine(line);
    return true;
}

std::optional<StudentRecord> StudentsFileReader::parseLine(std::string_view line)
{
    const auto firstTab = line.find('\t');
    // The number is read from the first field only, so a line that begins with a tab has none.
    const auto number = LeadingInteger(line.substr(0, firstTab));
    const auto secondTab = firstTab == std::string_view::npos ? firstTab : line.find('\t', firstTab + 1);
    if (!number || *number < 0 || *number > INT_MAX || secondTab == std::string_view::npos)
        return std::nullopt;
    return StudentRecord { static_cast<int>(*number), nameField(line.substr(firstTab + 1, secondTab - firstTab - 1)),
        nameField(line.substr(secondTab + 1)) };
}
