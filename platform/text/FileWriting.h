#pragma once
// Files written whole: a file reaches its final name only once all its bytes are on disk, so a kill,
// a full disk or a power cut leaves the old file or the new one, never a part. The bytes go to a
// temporary of this process's own beside the final name (".NAME.PID.part"), are flushed and synced,
// and the temporary is then renamed into place. A failure says which step failed and the system's
// reason. A file without any write permission bit stands for Windows' read-only attribute and is
// never replaced, even by a user whom the system would let write it.
//
// A name that is a link to a regular file replaces the link's target; a name that is a device or a
// pipe (no file can be renamed onto one) is written in place.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace filewriting {

enum class WriteFailure {
    None,
    ReadOnly, // the file exists and has the read-only attribute; it was left as it was
    NotCreated, // the file could not be created; errorNumber says why; any old file is left as it was
    NotWritten, // the bytes, or the file's closing, did not reach the disk; nothing new is left
};

struct WriteResult {
    WriteFailure failure = WriteFailure::None;
    int errorNumber = 0;

    bool ok() const { return failure == WriteFailure::None; }
};

// The system's reason for a failed write, for a message: a read-only file, which is refused before
// the system is asked, gives the read-only error; a failure without errno gives EIO.
std::error_code reasonOf(const WriteResult& result);

bool hasReadOnlyAttribute(const std::filesystem::path& path);

// A file written in pieces under a temporary name and renamed into place by commit(). Destroying it
// before a successful commit removes the temporary, so an abandoned file leaves nothing behind.
class ReplacingFile {
public:
    explicit ReplacingFile(std::filesystem::path finalPath);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    WriteResult open();
    // Once a write has failed, later writes do nothing and commit() reports the first failure.
    WriteResult write(std::string_view bytes);
    WriteResult commit();

    // The temporary while the file is being written (the final name itself for a device).
    const std::filesystem::path& writtenPath() const { return m_writtenPath; }

private:
    WriteResult fail(WriteFailure failure, int errorNumber);
    void discard();

    std::filesystem::path m_finalPath;
    std::filesystem::path m_target;
    std::filesystem::path m_writtenPath;
    std::FILE* m_file = nullptr;
    bool m_inPlace = false;
    WriteResult m_failure;
};

// The temporary name of `finalPath` for this process.
std::filesystem::path temporaryPathFor(const std::filesystem::path& finalPath);

// Writes the whole file through a ReplacingFile.
WriteResult writeWholeFile(const std::filesystem::path& path, std::string_view bytes);
// Copies the file the same way, replacing the copy that an earlier call left unless it is read-only:
// a copy cut short never takes the place of a whole one.
WriteResult copyFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes the temporaries in `folder` that a killed run left: those of a process that no longer
// runs, whose final name `ours` recognises. A live process's temporaries are never touched.
void removeDeadLeftovers(
    const std::filesystem::path& folder, const std::function<bool(std::string_view finalName)>& ours);
// The same for the temporaries of this one file.
void removeDeadLeftoversOf(const std::filesystem::path& file);

} // namespace filewriting
