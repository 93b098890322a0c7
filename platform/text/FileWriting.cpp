#include "platform/text/FileWriting.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace filewriting {

namespace {

constexpr std::string_view kTemporaryEnd = ".part";

// A rename is only durable once the folder that holds the name is synced too.
void syncFolder(const std::filesystem::path& folder)
{
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// A temporary left under this process's number belongs to a dead process that once had it (process
// numbers start again after a restart), so it is removed and the name taken.
int createTemporary(const std::filesystem::path& path)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
        ::unlink(path.c_str());
    }
    return -1;
}

// The final name that `name` is the temporary of, and the process that wrote it.
bool parseTemporaryName(std::string_view name, std::string_view& finalName, long& process)
{
    if (name.size() <= 1 + kTemporaryEnd.size() || name.front() != '.' || !name.ends_with(kTemporaryEnd))
        return false;
    name.remove_prefix(1);
    name.remove_suffix(kTemporaryEnd.size());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return false;
    const std::string_view digits = name.substr(dot + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), process);
    if (error != std::errc {} || end != digits.data() + digits.size() || process <= 0)
        return false;
    finalName = name.substr(0, dot);
    return true;
}

bool processIsGone(long process)
{
    return ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
}

} // namespace

std::error_code reasonOf(const WriteResult& result)
{
    if (result.failure == WriteFailure::ReadOnly)
        return std::make_error_code(std::errc::read_only_file_system);
    return { result.errorNumber ? result.errorNumber : EIO, std::generic_category() };
}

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

std::filesystem::path temporaryPathFor(const std::filesystem::path& finalPath)
{
    return finalPath.parent_path()
        / ("." + finalPath.filename().string() + "." + std::to_string(::getpid()) + std::string(kTemporaryEnd));
}

ReplacingFile::ReplacingFile(std::filesystem::path finalPath)
    : m_finalPath(std::move(finalPath))
{
}

ReplacingFile::~ReplacingFile()
{
    discard();
}

WriteResult ReplacingFile::open()
{
    if (hasReadOnlyAttribute(m_finalPath))
        return m_failure = { WriteFailure::ReadOnly, 0 };
    std::error_code error;
    const auto status = std::filesystem::status(m_finalPath, error);
    const bool exists = !error && std::filesystem::exists(status);
    if (exists && std::filesystem::is_directory(status))
        return m_failure = { WriteFailure::NotCreated, EISDIR };
    m_inPlace = exists && !std::filesystem::is_regular_file(status);
    if (m_inPlace) {
        m_target = m_writtenPath = m_finalPath;
        errno = 0;
        m_file = std::fopen(m_finalPath.c_str(), "wb");
        if (!m_file)
            return m_failure = { WriteFailure::NotCreated, errno };
        return {};
    }
    m_target = exists && std::filesystem::is_symlink(m_finalPath, error)
        ? std::filesystem::canonical(m_finalPath, error)
        : m_finalPath;
    if (error)
        m_target = m_finalPath;
    m_writtenPath = temporaryPathFor(m_target);
    const int descriptor = createTemporary(m_writtenPath);
    if (descriptor < 0)
        return m_failure = { WriteFailure::NotCreated, errno };
    // The new file keeps the permissions the user gave the old one.
    if (exists)
        ::fchmod(descriptor, static_cast<mode_t>(status.permissions()) & 07777);
    m_file = ::fdopen(descriptor, "wb");
    if (!m_file) {
        const int reason = errno;
        ::close(descriptor);
        ::unlink(m_writtenPath.c_str());
        return m_failure = { WriteFailure::NotCreated, reason };
    }
    return {};
}

WriteResult ReplacingFile::write(std::string_view bytes)
{
    if (!m_file)
        return m_failure.ok() ? WriteResult { WriteFailure::NotWritten, EBADF } : m_failure;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size())
        return fail(WriteFailure::NotWritten, errno ? errno : EIO);
    return {};
}

WriteResult ReplacingFile::commit()
{
    if (!m_file)
        return m_failure.ok() ? WriteResult { WriteFailure::NotWritten, EBADF } : m_failure;
    errno = 0;
    // Flushing is where a full disk often shows first; a device cannot be synced, which is no fault.
    if (std::fflush(m_file) != 0 || (::fsync(::fileno(m_file)) != 0 && !m_inPlace))
        return fail(WriteFailure::NotWritten, errno ? errno : EIO);
    std::FILE* file = m_file;
    m_file = nullptr;
    if (std::fclose(file) != 0)
        return fail(WriteFailure::NotWritten, errno ? errno : EIO);
    if (m_inPlace)
        return {};
    if (::rename(m_writtenPath.c_str(), m_target.c_str()) != 0)
        return fail(WriteFailure::NotCreated, errno);
    m_writtenPath.clear();
    syncFolder(m_target.parent_path());
    return {};
}

WriteResult ReplacingFile::fail(WriteFailure failure, int errorNumber)
{
    discard();
    return m_failure = { failure, errorNumber };
}

// A part of the bytes would pass for the whole file, so what was begun here goes: the temporary, or,
// written in place, the link that named the device. A device's own name is never removed: it is the
// system's, not a file of ours.
void ReplacingFile::discard()
{
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    if (m_writtenPath.empty())
        return;
    std::error_code ignored;
    if (!m_inPlace)
        std::filesystem::remove(m_writtenPath, ignored);
    else if (std::filesystem::is_symlink(std::filesystem::symlink_status(m_finalPath, ignored)))
        std::filesystem::remove(m_finalPath, ignored);
    m_writtenPath.clear();
}

WriteResult writeWholeFile(const std::filesystem::path& path, std::string_view bytes)
{
    ReplacingFile file(path);
    if (WriteResult opened = file.open(); !opened.ok())
        return opened;
    if (WriteResult written = file.write(bytes); !written.ok())
        return written;
    return file.commit();
}

WriteResult copyFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (hasReadOnlyAttribute(to))
        return { WriteFailure::ReadOnly, 0 };
    std::FILE* source = std::fopen(from.c_str(), "rb");
    if (!source)
        return { WriteFailure::NotWritten, errno };
    ReplacingFile copy(to);
    WriteResult result = copy.open();
    std::vector<char> buffer(1 << 16);
    while (result.ok()) {
        const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), source);
        if (count == 0) {
            result = std::ferror(source) ? WriteResult { WriteFailure::NotWritten, EIO } : copy.commit();
            break;
        }
        result = copy.write({ buffer.data(), count });
    }
    std::fclose(source);
    return result;
}

void removeDeadLeftovers(
    const std::filesystem::path& folder, const std::function<bool(std::string_view finalName)>& ours)
{
    std::error_code error;
    std::vector<std::filesystem::path> leftovers;
    for (std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::string_view finalName;
        long process = 0;
        if (parseTemporaryName(name, finalName, process) && process != ::getpid() && ours(finalName)
            && processIsGone(process))
            leftovers.push_back(entry->path());
    }
    for (const auto& leftover : leftovers)
        std::filesystem::remove(leftover, error);
}

void removeDeadLeftoversOf(const std::filesystem::path& file)
{
    const std::string name = file.filename().string();
    removeDeadLeftovers(file.parent_path(), [&](std::string_view finalName) { return finalName == name; });
}

} // namespace filewriting
