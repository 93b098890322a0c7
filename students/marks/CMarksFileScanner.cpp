/*
 * Loads a whole marks file into memory and hands out its bytes from one position that the scans
 * share. A failed open sets m_error and keeps the bytes and position held before.
 */
#include "students/marks/CMarksFileScanner.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

bool CMarksFileScanner::OpenFile(const std::filesystem::path& path)
{
    errno = 0;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        m_error = { FileAction::Open, errno, path };
        return false;
    }
    std::string bytes;
    char buffer[1 << 16];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.append(buffer, count);
    // A folder opens on some systems and fails only on the first read.
    if (std::ferror(file.get())) {
        m_error = { FileAction::Open, errno ? errno : EIO, path };
        return false;
    }
    m_bytes = std::move(bytes);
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
    // The unsigned cast keeps byte 0xFF at 255, apart from the -1 that marks the end.
    return static_cast<unsigned char>(m_bytes[m_position++]);
}

std::int64_t CMarksFileScanner::ScanFor(std::string_view pattern)
{
    std::size_t matched = 0;
    std::int64_t examined = 0;
    for (int byte = NextByte(); byte >= 0; byte = NextByte()) {
        // Noticed only on the byte after the match, so that byte is consumed too; a match on the
        // file's last byte gives -1.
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
    // Steps back over the byte a preceding ScanFor consumed. Once found, the delimiter is left out
    // and becomes the next byte; otherwise the result is empty.
    const std::size_t start = m_position > 0 ? m_position - 1 : 0;
    const std::int64_t found = ScanFor(std::string_view(&delimiter, 1));
    const std::size_t length = found < 0 ? 0 : static_cast<std::size_t>(found);
    m_position = start + length;
    return m_bytes.substr(start, length);
}
