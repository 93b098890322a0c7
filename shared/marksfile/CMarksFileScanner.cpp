/*
 * Walks one loaded file with a single reading position; ScanFor passes one byte beyond its
 * pattern, and ReadUpTo steps back over that byte to begin the text there.
 */
#include "shared/marksfile/CMarksFileScanner.h"

#include "platform/text/FileReading.h"

bool CMarksFileScanner::OpenFile(const std::filesystem::path& path)
{
    FileContents contents = ReadWholeFile(path, kLargestFile);
    if (contents.errorNumber != 0) {
        m_error = { contents.errorNumber, path };
        return false;
    }
    m_bytes = std::move(contents.bytes);
    m_position = 0;
    m_bOpen = true;
    return true;
}

void CMarksFileScanner::CloseFile()
{
    m_bytes.clear();
    m_bytes.shrink_to_fit();
    m_position = 0;
    m_bOpen = false;
}

int CMarksFileScanner::NextByte()
{
    if (m_position >= m_bytes.size())
        return -1;
    return static_cast<unsigned char>(m_bytes[m_position++]);
}

std::int64_t CMarksFileScanner::ScanFor(std::string_view pattern)
{
    std::size_t matched = 0;
    std::int64_t examined = 0;
    for (int byte = NextByte(); byte >= 0; byte = NextByte()) {
        // Noticed only on the byte after the match, which is consumed but not counted, so a
        // pattern completed by the file's last byte gives -1.
        if (matched == pattern.size())
            return examined;
        if (byte == static_cast<unsigned char>(pattern[matched]))
            ++matched;
        ++examined;
    }
    return -1;
}

std::string CMarksFileScanner::ReadUpTo(char delimiter)
{
    const std::size_t start = m_position > 0 ? m_position - 1 : 0;
    const std::int64_t found = ScanFor(std::string_view(&delimiter, 1));
    // After a scan has stopped on the "1" of "12<", this one starts at the "2" and counts 2 bytes,
    // the length of "12".
    const std::size_t length = found < 0 ? 0 : static_cast<std::size_t>(found);
    m_position = start + length;
    return m_bytes.substr(start, length);
}
