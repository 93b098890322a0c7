#pragma once
// A text file read and written the way a C stream in text mode does on Windows: every "\n" written
// is CR LF on disk, and a line read ends at LF with a CR before it dropped, so files written on
// either system read the same. Bytes are passed through unchanged (Windows-1252 inside and out).
// Write failures are sticky and reported by close(), so a caller can tell a full disk from success.
// Only a regular file opens for reading (a folder, a named pipe or a device does not, so nothing
// waits on one), and not one larger than kLargestRead; a file written may also be a device such as
// /dev/null, never a folder or a pipe.
//
// Write mode replaces the file whole (filewriting::ReplacingFile): the bytes go to a temporary that
// close() syncs and renames onto the name, so a kill or a full disk leaves the old file; a device, or
// a link to one, is written in place and kept. The other modes write the named file itself.

#include "platform/text/FileWriting.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class TextFile {
public:
    enum class Mode {
        Read,       // "r": the file must exist
        ReadUpdate, // "r+t": the file must exist and be writable; a read-only file does not open
        Write,      // written whole: the name gets the file at close(); a read-only file does not open
        Truncate,   // "w": created, or emptied in place when it exists; a read-only file does not open
        Append,     // "r+t" placed at its end: the file must exist and be writable
    };

    // Far beyond any text file the programs read (a language word, a project of nine lines, a class
    // list), small enough that a hostile file cannot take a program's memory or time.
    static constexpr std::uintmax_t kLargestRead = 16u << 20;

    TextFile() = default;
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    ~TextFile();

    // False with errno telling why; a read-only file opened for writing gives EACCES, as on Windows.
    bool open(const std::filesystem::path& path, Mode mode);
    bool isOpen() const { return m_file != nullptr || m_replacing != nullptr; }
    // Closes the file, in Write mode putting it under its name; false when any write since the open
    // failed or the close itself did, with errno telling why.
    bool close();

    bool write(std::string_view text);
    // Writes the text and hands it to the system (in Write mode, to the temporary). When that fails, the file is cut back to what it
    // held before, so that no part of the text stays to come before a later write, and the failure
    // is forgotten: false tells the caller that the text is not in the file. In Write mode nothing is
    // in the file before close(), so a failure stays and close() reports it.
    bool writeWholeOrNothing(std::string_view text);
    // Hands what was written to the system; false when any write since the open failed.
    bool flush();
    // Hands it to the disk too, so that a power cut keeps it; false when that failed.
    bool sync();
    // True while the path still names the file that was opened: neither the file nor its folder was
    // removed, moved or replaced since.
    bool isStillAt(const std::filesystem::path& path) const;
    // The next line without its line end; false at the end of the file when nothing is left.
    bool readLine(std::string& line);
    // The next word, white space before it skipped, as fscanf's "%s" reads it.
    bool readWord(std::string& word);
    void rewind();

private:
    void cutBackTo(long size);

    std::filesystem::path m_path;
    std::FILE* m_file = nullptr;
    std::unique_ptr<filewriting::ReplacingFile> m_replacing; // Write mode's file instead of m_file
    bool m_writeFailed = false;
};
