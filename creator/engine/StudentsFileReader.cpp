#include "creator/engine/StudentsFileReader.h"

#include "platform/text/Cp1252.h"
#include "platform/text/LeadingInteger.h"

#include <algorithm>

namespace {

// The sheet shows eight digits, so a larger number would be printed cut.
constexpr long long kLargestNumber = 99999999;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool hasNonAsciiByte(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

std::string nameField(std::string_view text)
{
    return std::string(text.substr(0, StudentsFileReader::kLongestName));
}

} // namespace

bool StudentsFileReader::open(const std::filesystem::path& file)
{
    m_lineNumber = 0;
    if (!m_file.open(file, TextFile::Mode::Read))
        return false;
    m_encoding = detectEncoding();
    return true;
}

// Tarvel writes Windows-1252, which is almost never well-formed UTF-8 once it holds a byte above
// 0x7F; a file that is well-formed UTF-8 and holds one was saved as UTF-8 by a text editor.
StudentsFileReader::Encoding StudentsFileReader::detectEncoding()
{
    bool wellFormed = true;
    bool nonAscii = false;
    std::string line;
    while (wellFormed && m_file.readLine(line)) {
        wellFormed = cp1252::isValidUtf8(line);
        nonAscii = nonAscii || hasNonAsciiByte(line);
    }
    m_file.rewind();
    return wellFormed && nonAscii ? Encoding::Utf8 : Encoding::Windows1252;
}

std::string StudentsFileReader::windows1252Line(std::string_view line) const
{
    if (m_encoding == Encoding::Windows1252)
        return std::string(line);
    if (m_lineNumber == 1 && line.starts_with(kByteOrderMark))
        line.remove_prefix(kByteOrderMark.size());
    return cp1252::fromUtf8(line);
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
        line = windows1252Line(line);
    } while (line.empty());
    lineNumber = m_lineNumber;
    student = parseLine(line);
    return true;
}

std::optional<StudentRecord> StudentsFileReader::parseLine(std::string_view line)
{
    const auto firstTab = line.find('\t');
    // The number is the whole first field, so a line that begins with a tab has none, and neither
    // has "12-345": read as 12 it would give a copy to another student.
    const auto number = decimal::wholeInteger(line.substr(0, firstTab), decimal::Blanks::WhiteSpace);
    const auto secondTab = firstTab == std::string_view::npos ? firstTab : line.find('\t', firstTab + 1);
    if (!number || *number < 0 || *number > kLargestNumber || secondTab == std::string_view::npos)
        return std::nullopt;
    return StudentRecord { *number, nameField(line.substr(firstTab + 1, secondTab - firstTab - 1)),
        nameField(line.substr(secondTab + 1)) };
}
