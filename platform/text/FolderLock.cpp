/*
 * Takes an exclusive flock on the folder's own descriptor and keeps that descriptor open as the
 * lock, so closing it, in unlock() or the destructor, is the release.
 */
#include "platform/text/FolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FolderLock::~FolderLock()
{
    unlock();
}

FolderLock::Outcome FolderLock::tryLock(const std::filesystem::path& folder)
{
    // While held, a further call ignores its argument, so changing folders needs unlock() first.
    if (isHeld())
        return Outcome::Held;
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return Outcome::NoFolder;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return Outcome::HeldElsewhere;
    }
    m_descriptor = descriptor;
    return Outcome::Held;
}

void FolderLock::unlock()
{
    if (!isHeld())
        return;
    ::close(m_descriptor);
    m_descriptor = -1;
}
