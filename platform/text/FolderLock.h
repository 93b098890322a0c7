#pragma once
// An advisory lock that one process holds on a folder for as long as it works there: a second
// process asking for the same folder's lock is refused at once rather than made to wait. The system
// releases the lock when the holder gives it back or dies, killed or not, so a crashed run never
// blocks the next one. The folder itself is locked, so that nothing is left in it.
//
// This is the POSIX build (flock on the folder); a Windows build would hold a lock file in the
// folder opened without sharing.

#include <filesystem>

class FolderLock {
public:
    enum class Outcome {
        Held,          // this object holds the lock, now or already
        HeldElsewhere, // another process, or another object of this one, holds it
        NoFolder,      // the folder cannot be opened (missing, or no folder); errno tells why
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Outcome tryLock(const std::filesystem::path& folder);
    void unlock();
    bool isHeld() const { return m_descriptor >= 0; }

private:
    int m_descriptor = -1;
};
