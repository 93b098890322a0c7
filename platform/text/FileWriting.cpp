#include "platform/text/FileWriting.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace filewriting {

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

WriteResult writeWholeFile(const std::filesystem::path& path, std::string_view bytes)
{
    if (hasReadOnlyAttribute(path))
        return { WriteFailure::ReadOnly, 0 };
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return { WriteFailure::NotCreated, errno };
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const int writeError = errno;
    // Closing flushes the buffer, which is where a full disk often shows first.
    const bool closed = std::fclose(file) == 0;
    if (written && closed)
        return {};
    const int reason = writeError ? writeError : errno;
    // A part of the bytes would pass for the whole file, so the file begun here goes.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return { WriteFailure::NotWritten, reason };
}

WriteResult copyFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (hasReadOnlyAttribute(to))
        return { WriteFailure::ReadOnly, 0 };
    std::error_code error;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        return { WriteFailure::NotWritten, error.value() };
    return {};
}

} // namespace filewriting
