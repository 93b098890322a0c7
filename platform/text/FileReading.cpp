#include "platform/text/FileReading.h"

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

int OpenFlags(FileOpening opening)
{
    switch (opening) {
    case FileOpening::Read:
        return O_RDONLY;
    case FileOpening::ReadWrite:
        return O_RDWR;
    case FileOpening::Create:
        break;
    }
    return O_RDWR | O_CREAT;
}

// A file that is read must be a regular one. A file that is only written may also be a device such as
// /dev/null, since writing one does not wait; a pipe, which waits for its reader, may not.
bool opensAs(mode_t type, FileOpening opening)
{
    return S_ISREG(type) || (opening == FileOpening::Create && S_ISCHR(type));
}

const char* StreamMode(FileOpening opening)
{
    return opening == FileOpening::Read ? "rb" : "r+b";
}

} // namespace

std::FILE* OpenRegularFile(const std::filesystem::path& path, FileOpening opening, int& errorNumber)
{
    // O_NONBLOCK keeps the open itself from waiting for the other end of a named pipe.
    const int descriptor = ::open(path.c_str(), OpenFlags(opening) | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        errorNumber = errno;
        return nullptr;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !opensAs(status.st_mode, opening)) {
        errorNumber = status.st_mode == 0 ? errno : S_ISDIR(status.st_mode) ? EISDIR : ENODEV;
        ::close(descriptor);
        return nullptr;
    }
    // Emptied only now that it is known to be a regular file.
    if (opening == FileOpening::Create && S_ISREG(status.st_mode) && ::ftruncate(descriptor, 0) != 0) {
        errorNumber = errno;
        ::close(descriptor);
        return nullptr;
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(descriptor, StreamMode(opening));
    if (!file) {
        errorNumber = errno;
        ::close(descriptor);
    }
    return file;
}

FileContents ReadWholeFile(const std::filesystem::path& path, std::uintmax_t limit)
{
    FileContents contents;
    const std::unique_ptr<std::FILE, FileCloser> file(OpenRegularFile(path, FileOpening::Read, contents.errorNumber));
    if (!file)
        return contents;
    struct stat status {};
    if (::fstat(::fileno(file.get()), &status) == 0 && static_cast<std::uintmax_t>(status.st_size) > limit) {
        contents.errorNumber = EFBIG;
        return contents;
    }
    // The size is taken again from what is read, since a file may grow while it is read.
    char buffer[1 << 16];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;) {
        if (contents.bytes.size() + count > limit) {
            contents = { {}, EFBIG };
            return contents;
        }
        contents.bytes.append(buffer, count);
    }
    if (std::ferror(file.get()))
        contents = { {}, errno ? errno : EIO };
    return contents;
}
