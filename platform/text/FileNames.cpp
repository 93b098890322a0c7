/*
 * Converts names at the disk boundary through cp1252, cuts a path to its last part, and finds the
 * running program through Linux's /proc/self/exe.
 */
#include "platform/text/FileNames.h"

#include "platform/text/Cp1252.h"

#include <system_error>

namespace filenames {

std::filesystem::path nativePath(std::string_view windows1252Name)
{
    return std::filesystem::path(cp1252::toUtf8(windows1252Name));
}

std::string windows1252Name(const std::filesystem::path& path)
{
    // Characters outside Windows-1252 are replaced here, so converting the result back may name a
    // different file.
    return cp1252::fromUtf8(path.string());
}

std::string_view fileNamePart(std::string_view path)
{
    const auto separator = path.find_last_of(static_cast<char>(std::filesystem::path::preferred_separator));
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::filesystem::path programFolder()
{
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the link cannot be read, the current folder stands in.
    return error ? std::filesystem::current_path() : executable.parent_path();
}

} // namespace filenames
