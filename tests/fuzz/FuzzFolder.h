#pragma once
// Where a fuzz target puts the input of one run when the reader takes a path: a folder of its own
// per process, made the current folder on first use (the language file is read from there), so that
// targets running side by side never read each other's files.

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

inline const std::filesystem::path& FuzzFolder()
{
    static const std::filesystem::path folder = [] {
        const auto path = std::filesystem::temp_directory_path() / ("ordalon-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        std::filesystem::current_path(path);
        return path;
    }();
    return folder;
}

// Writes the bytes as the file of that name in the fuzz folder and returns its path.
inline std::filesystem::path WriteFuzzFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    const auto path = FuzzFolder() / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}
