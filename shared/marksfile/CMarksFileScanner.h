#pragma once
// The reader's access to a marks file, read as plain bytes by full path and held whole in memory.
// ScanFor matches a pattern character by character in order, so other bytes may lie between the
// characters; ReadUpTo then returns the cell text that starts right after the pattern. Neither
// decodes characters or parses HTML, and a text is returned whole however long it is. What the
// patterns are and what the texts mean is the reader's business (MarksFileReader). Only a regular
// file opens, so a folder, a named pipe or a device never makes the editor wait.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Why the last file could not be opened: the system's error number and the file's path.
struct MarksFileOpenError {
    int errorNumber = 0;
    std::filesystem::path path;
};

class CMarksFileScanner {
public:
    // Far beyond a marks file of a full table (a few hundred bytes a row), small enough that a
    // hostile file cannot take the editor's memory; a larger file does not open.
    static constexpr std::uintmax_t kLargestFile = 64u << 20;

    // Reads the file; on failure keeps the error in m_error and leaves a file already open as it was.
    bool OpenFile(const std::filesystem::path& path);
    void CloseFile();
    void Rewind() { m_position = 0; }

    // Advances past the next in-order occurrence of the pattern and one byte beyond it. Returns the
    // number of bytes examined up to and including the one that completed the pattern, or -1 when
    // the file ends first (the position is then at its end).
    std::int64_t ScanFor(std::string_view pattern);
    // The text from the byte before the reading position up to the delimiter, which the reading
    // position is then left on; an empty text when no delimiter follows.
    std::string ReadUpTo(char delimiter);

    bool m_bOpen = false;
    MarksFileOpenError m_error;

private:
    int NextByte();

    std::string m_bytes;
    std::size_t m_position = 0;
};
