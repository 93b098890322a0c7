/*
 * Reads and writes text through one of two backings: a ReplacingFile in Write mode, or a plain
 * stream in the other modes and for devices. At most one of m_replacing and m_file is set, and
 * each method picks its path by which one it finds. Writes gather their failures in m_writeFailed,
 * which open() clears and close() takes into account. In Write mode the name gets its new content
 * only when close() commits.
 */
#include "platform/text/TextFile.h"

#include "platform/text/FileReading.h"
#include "platform/text/FileWriting.h"

#include <cctype>
#include <cerrno>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A device, or a link to one, has no folder entry of its own to replace, and the name is the user's.
bool isDevice(const std::filesystem::path& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // Pipes and sockets count here too, and so go on to OpenRegularFile; a missing file does not,
    // and is created through ReplacingFile.
    return !error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)
        && !std::filesystem::is_directory(status);
}

} // namespace

TextFile::~TextFile()
{
    close();
}

bool TextFile::open(const std::filesystem::path& path, Mode mode)
{
    // A file still open is finished first, which in Write mode puts it under its name.
    close();
    if (mode != Mode::Read && filewriting::hasReadOnlyAttribute(path)) {
        errno = EACCES;
        return false;
    }
    m_path = path;
    m_writeFailed = false;
    // Callers word the system's reason from errno, as after a plain fopen.
    if (mode == Mode::Write && !isDevice(path)) {
        // A killed write of the same file left its temporary; nothing else would ever remove it.
        filewriting::removeDeadLeftoversOf(path);
        auto file = std::make_unique<filewriting::ReplacingFile>(path);
        const filewriting::WriteResult opened = file->open();
        if (!opened.ok()) {
            errno = opened.failure == filewriting::WriteFailure::ReadOnly ? EACCES : opened.errorNumber;
            return false;
        }
        // Kept only once it has opened, so isOpen() stays false after a failure.
        m_replacing = std::move(file);
        return true;
    }
    const FileOpening opening = mode == Mode::Read ? FileOpening::Read
        : mode == Mode::ReadUpdate || mode == Mode::Append ? FileOpening::ReadWrite
                                                           : FileOpening::Create;
    int errorNumber = 0;
    m_file = OpenRegularFile(path, opening, errorNumber);
    if (!m_file)
        errno = errorNumber;
    std::error_code sizeError;
    // The limit holds for ReadUpdate and Append as well. On an error file_size gives the largest
    // value, so a file whose size cannot be told is refused too.
    if (m_file && opening != FileOpening::Create && std::filesystem::file_size(path, sizeError) > kLargestRead)
        close();
    if (m_file && mode == Mode::Append)
        std::fseek(m_file, 0, SEEK_END);
    return m_file != nullptr;
}

bool TextFile::close()
{
    if (m_replacing) {
        // After a failed write the ReplacingFile has dropped its temporary and kept the failure,
        // so commit() returns that one and renames nothing.
        const filewriting::WriteResult committed = m_replacing->commit();
        m_replacing.reset();
        if (!committed.ok())
            errno = committed.errorNumber;
        return committed.ok();
    }
    if (!m_file)
        return true;
    const bool closed = std::fclose(m_file) == 0;
    m_file = nullptr;
    return closed && !m_writeFailed;
}

bool TextFile::write(std::string_view text)
{
    if (!m_replacing && !m_file)
        return false;
    std::string onDisk;
    onDisk.reserve(text.size());
    for (const char c : text) {
        // Text must come with "\n" alone: "a\n" becomes a CR LF, but "a\r\n" would become a CR CR
        // LF.
        if (c == '\n')
            onDisk.push_back('\r');
        onDisk.push_back(c);
    }
    if (m_replacing) {
        if (!m_replacing->write(onDisk).ok())
            m_writeFailed = true;
        return !m_writeFailed;
    }
    for (const char c : onDisk) {
        if (std::fputc(c, m_file) == EOF)
            m_writeFailed = true;
    }
    // Also false when this text went through but an earlier one failed.
    return !m_writeFailed;
}

bool TextFile::writeWholeOrNothing(std::string_view text)
{
    if (m_replacing)
        return write(text);
    if (!m_file)
        return false;
    // The position stands for the size, so the stream must be at the end of the file, as Append
    // leaves it.
    const long size = std::ftell(m_file);
    // The flush belongs to the test, since fputc may only fill the buffer and a full disk then
    // shows here.
    if (write(text) && flush())
        return true;
    // Without a position (ftell gave -1) nothing can be cut, and the failure stays.
    if (size >= 0)
        cutBackTo(size);
    return false;
}

// What the stream still holds of the failed text would reach the disk at a later flush, after the
// text written again, so the stream is closed and the file cut and opened again at its end.
void TextFile::cutBackTo(long size)
{
    // Closing may still push buffered bytes out, so the cut has to come after it.
    std::fclose(m_file);
    std::error_code error;
    std::filesystem::resize_file(m_path, static_cast<std::uintmax_t>(size), error);
    // "r+b" keeps the bytes that are left, where "w+b" would empty the file.
    m_file = std::fopen(m_path.c_str(), "r+b");
    if (m_file)
        std::fseek(m_file, 0, SEEK_END);
    // The failure is forgotten only if the cut worked; otherwise part of the text may still be in
    // the file.
    m_writeFailed = static_cast<bool>(error);
}

bool TextFile::flush()
{
    // Nothing is flushed here, as commit() flushes and syncs the temporary.
    if (m_replacing)
        return !m_writeFailed;
    if (!m_file)
        return false;
    if (std::fflush(m_file) != 0)
        m_writeFailed = true;
    return !m_writeFailed;
}

bool TextFile::sync()
{
    if (m_replacing)
        return flush();
    // flush() fails first when no stream is open, so fileno never gets a null.
    if (!flush() || ::fsync(::fileno(m_file)) != 0)
        m_writeFailed = true;
    return !m_writeFailed;
}

bool TextFile::isStillAt(const std::filesystem::path& path) const
{
    struct stat opened {};
    struct stat named {};
    if (!m_file || ::fstat(::fileno(m_file), &opened) != 0 || ::stat(path.c_str(), &named) != 0)
        return false;
    // Device and inode together identify a file, so another one renamed onto the path is told
    // apart.
    return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

bool TextFile::readLine(std::string& line)
{
    line.clear();
    if (!m_file)
        return false;
    int c = std::fgetc(m_file);
    // Only an end met before any character is the end; a last line without LF is still returned.
    if (c == EOF)
        return false;
    for (; c != EOF && c != '\n'; c = std::fgetc(m_file))
        line.push_back(static_cast<char>(c));
    // A CR that ends the file without an LF after it stays in the line.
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
    // The white space that ends the word is consumed too: after "12" from "12\r\n" the LF is left,
    // and readLine() gives an empty line.
    for (; c != EOF && !std::isspace(c); c = std::fgetc(m_file))
        word.push_back(static_cast<char>(c));
    return !word.empty();
}

void TextFile::rewind()
{
    if (m_file)
        std::rewind(m_file);
}
