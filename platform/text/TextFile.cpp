#include "platform/text/TextFile.h"

#include "platform/text/FileReading.h"

#include <cctype>
#include <system_error>

namespace {

// Windows refuses to write a file with the read-only attribute even for an administrator; here the
// attribute is the absence of every write permission bit, which root would otherwise ignore.
bool hasReadOnlyAttribute(const std::filesystem::path& path)
{
    std::error_code error;
    const auto permissions = std::filesystem::status(path, error).permissions();
    if (error)
        return false;
    using std::filesystem::perms;
    return (permissions & (perms::owner_write | perms::group_write | perms::others_write)) == perms::none;
}

} // namespace

TextFile::~TextFile()
{
    close();
}

bool TextFile::open(const std::filesystem::path& path, Mode mode)
{
    close();
    if (mode != Mode::Read && hasReadOnlyAttribute(path))
        return false;
    const FileOpening opening = mode == Mode::Read ? FileOpening::Read
        : mode == Mode::ReadUpdate                 ? FileOpening::ReadWrite
                                                   : FileOpening::Create;
    int errorNumber = 0;
    m_file = OpenRegularFile(path, opening, errorNumber);
    m_writeFailed = false;
    std::error_code sizeError;
    if (m_file && mode != Mode::Write && std::filesystem::file_size(path, sizeError) > kLargestRead)
        close();
    return m_file != nullptr;
}

bool TextFile::close()
{
    if (!m_file)
        return true;
    const bool closed = std::fclose(m_file) == 0;
    m_file = nullptr;
    return closed && !m_writeFailed;
}

bool TextFile::write(std::string_view text)
{
    if (!m_file)
        return false;
    for (const char c : text) {
        if (c == '\n' && std::fputc('\r', m_file) == EOF)
            m_writeFailed = true;
        if (std::fputc(c, m_file) == EOF)
            m_writeFailed = true;
    }
    return !m_writeFailed;
}

bool TextFile::flush()
{
    if (!m_file)
        return false;
    if (std::fflush(m_file) != 0)
        m_writeFailed = true;
    return !m_writeFailed;
}

bool TextFile::readLine(std::string& line)
{
    line.clear();
    if (!m_file)
        return false;
    int c = std::fgetc(m_file);
    if (c == EOF)
        return false;
    for (; c != EOF && c != '\n'; c = std::fgetc(m_file))
        line.push_back(static_cast<char>(c));
    if (c == '\n' && !line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

bool TextFile::readWord(std::string& word)
{
    word.clear();
    if (!m_file)
        return false;
    int c = std::fgetc(m_file);
    while (c != EOF && std::isspace(c))
        c = std::fgetc(m_file);
    for (; c != EOF && !std::isspace(c); c = std::fgetc(m_file))
        word.push_back(static_cast<char>(c));
    return !word.empty();
}

void TextFile::rewind()
{
    if (m_file)
        std::rewind(m_file);
}
