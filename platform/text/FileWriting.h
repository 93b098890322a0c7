#pragma once
// Files written whole: the bytes go to disk in one call, exactly as given, and a failure says which
// step failed and the system's reason. A file without any write permission bit stands for Windows'
// read-only attribute and is never replaced, even by a user whom the system would let write it.

#include <filesystem>
#include <string_view>

namespace filewriting {

enum class WriteFailure {
    None,
    ReadOnly, // the file exists and has the read-only attribute; it was left as it was
    NotCreated, // the file could not be created or emptied; errorNumber says why
    NotWritten, // the bytes, or the file's closing, did not reach the disk; the file is removed
};

struct WriteResult {
    WriteFailure failure = WriteFailure::None;
    int errorNumber = 0;

    bool ok() const { return failure == WriteFailure::None; }
};

bool hasReadOnlyAttribute(const std::filesystem::path& path);
// Creates the file, or empties it, and writes the bytes. A file that was opened and then not written
// completely (a full disk) is removed, so that no half-written file is left under its name; one that
// could not be opened is left as it was.
WriteResult writeWholeFile(const std::filesystem::path& path, std::string_view bytes);
// Copies the file, replacing the copy that an earlier call left unless it is read-only.
WriteResult copyFile(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace filewriting
