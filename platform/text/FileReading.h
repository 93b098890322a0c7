#pragma once
// Opening and reading the files that come from outside without ever waiting on them or taking in
// more than a limit. Only a regular file opens for reading: a folder, a named pipe or a device is
// refused at once, since reading a pipe or a terminal would wait for a writer that never comes. A
// file created for writing may also be a device (/dev/null), never a folder or a pipe. Failures are
// told by the system's error numbers, so that callers word them as they word any other: EISDIR for
// a folder, ENODEV for a pipe, a device or a socket, EFBIG for a file beyond the caller's limit.
//
// This is the POSIX build (open with O_NONBLOCK, fstat, fdopen). A Windows build would open with
// _wfopen and refuse what GetFileType does not call FILE_TYPE_DISK.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

enum class FileOpening {
    Read,      // an existing file, for reading ("rb")
    ReadWrite, // an existing file, for reading and writing ("r+b")
    Create,    // created, or emptied when it exists, for reading and writing ("w+b")
};

// The open stream, or null with errorNumber set.
std::FILE* OpenRegularFile(const std::filesystem::path& path, FileOpening opening, int& errorNumber);

struct FileContents {
    std::string bytes;
    int errorNumber = 0; // 0 when the whole file was read
};

// The whole file when it is a regular file of at most limit bytes; else no bytes and the reason.
FileContents ReadWholeFile(const std::filesystem::path& path, std::uintmax_t limit);
