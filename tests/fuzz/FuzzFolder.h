#pragma once
// Where a fuzz target puts the input of one run when the reader takes a path: a folder of its own
// per process, made the current folder on first use (the language file is read from there), so that
// targets running side by side never read each other's files. It is removed when the process ends.

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

class ScopedFuzzFolder {
public:
    ScopedFuzzFolder()
        : m_path(std::filesystem::temp_directory_path() / ("ordalon-fuzz-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(m_path);
        std::filesystem::current_path(m_path);
    }
    ScopedFuzzFolder(const ScopedFuzzFolder&) = delete;
    ScopedFuzzFolder& operator=(const ScopedFuzzFolder&) = delete;
    ~ScopedFuzzFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

inline const std::filesystem::path& FuzzFolder()
{
    static const ScopedFuzzFolder folder;
    return folder.path();
}

// Writes the bytes as the file of that name in the fuzz folder and returns its path.
inline std::filesystem::path WriteFuzzFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    const auto path = FuzzFolder() / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}
