/* A fault injected into a child process through LD_PRELOAD, for the tests of files written whole:
 * a full disk or a kill at a chosen byte of a chosen file, or at the rename that would put it in
 * place. Set in the child's environment:
 *   FAULT_MATCH        a part of the path of the files concerned (required)
 *   FAULT_AFTER_BYTES  how many bytes of those files are written before the fault (default 0)
 *   FAULT_ACTION       enospc (writes fail as on a full disk), kill (SIGKILL) or stop (the process
 *                      stops itself with SIGSTOP before the write that would pass the limit, and
 *                      once continued writes on as if nothing had happened); default enospc
 *   FAULT_AT_RENAME    1: the fault happens at the first rename onto a matching name instead
 * Writes through write, writev and fwrite are counted; a write that crosses the limit is cut at it. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <limits.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/uio.h>
#include <unistd.h>

static atomic_long bytesWritten;
static atomic_int stopped;

static const char* match(void) { return getenv("FAULT_MATCH"); }

static int atRename(void)
{
    const char* value = getenv("FAULT_AT_RENAME");
    return value && strcmp(value, "1") == 0;
}

static long limit(void)
{
    const char* value = getenv("FAULT_AFTER_BYTES");
    return value ? atol(value) : 0;
}

static int actionIs(const char* name)
{
    const char* value = getenv("FAULT_ACTION");
    return value && strcmp(value, name) == 0;
}

static int kills(void) { return actionIs("kill"); }

static int concerns(int descriptor)
{
    const char* part = match();
    if (!part || !*part || atRename())
        return 0;
    char link[64];
    char path[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0)
        return 0;
    path[length] = '\0';
    return strstr(path, part) != NULL;
}

/* How many of `count` bytes may still be written; 0 with the fault taken when none may. */
static size_t allowed(size_t count)
{
    const long before = atomic_fetch_add(&bytesWritten, (long)count);
    const long room = limit() - before;
    if (room >= (long)count)
        return count;
    if (actionIs("stop")) {
        if (!atomic_exchange(&stopped, 1))
            raise(SIGSTOP);
        return count;
    }
    if (room > 0)
        return (size_t)room;
    if (kills())
        raise(SIGKILL);
    errno = ENOSPC;
    return 0;
}

ssize_t write(int descriptor, const void* bytes, size_t count)
{
    static ssize_t (*real)(int, const void*, size_t);
    if (!real)
        real = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    if (count == 0 || !concerns(descriptor))
        return real(descriptor, bytes, count);
    const size_t granted = allowed(count);
    if (granted == 0)
        return -1;
    return real(descriptor, bytes, granted);
}

ssize_t writev(int descriptor, const struct iovec* parts, int partCount)
{
    static ssize_t (*real)(int, const struct iovec*, int);
    if (!real)
        real = (ssize_t(*)(int, const struct iovec*, int))dlsym(RTLD_NEXT, "writev");
    if (!concerns(descriptor))
        return real(descriptor, parts, partCount);
    /* Counted part by part, so that the cut falls on the chosen byte. */
    ssize_t total = 0;
    for (int i = 0; i < partCount; ++i) {
        if (parts[i].iov_len == 0)
            continue;
        const ssize_t written = write(descriptor, parts[i].iov_base, parts[i].iov_len);
        if (written < 0)
            return total > 0 ? total : -1;
        total += written;
        if ((size_t)written < parts[i].iov_len)
            break;
    }
    return total;
}

size_t fwrite(const void* bytes, size_t size, size_t count, FILE* stream)
{
    static size_t (*real)(const void*, size_t, size_t, FILE*);
    if (!real)
        real = (size_t(*)(const void*, size_t, size_t, FILE*))dlsym(RTLD_NEXT, "fwrite");
    if (size == 0 || count == 0 || !concerns(fileno(stream)))
        return real(bytes, size, count, stream);
    const size_t granted = allowed(size * count) / size;
    if (granted == 0)
        return 0;
    const size_t written = real(bytes, size, granted, stream);
    /* A short count is the caller's only sign of the fault, which falls at the cut itself. */
    if (granted < count && !actionIs("stop")) {
        if (kills()) {
            fflush(stream);
            raise(SIGKILL);
        }
        errno = ENOSPC;
    }
    return written;
}

int rename(const char* from, const char* to)
{
    static int (*real)(const char*, const char*);
    if (!real)
        real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    const char* part = match();
    if (atRename() && part && *part && strstr(to, part)) {
        if (actionIs("stop")) {
            raise(SIGSTOP);
            return real(from, to);
        }
        if (kills())
            raise(SIGKILL);
        errno = ENOSPC;
        return -1;
    }
    return real(from, to);
}
