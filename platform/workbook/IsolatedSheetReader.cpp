#include "platform/workbook/IsolatedSheetReader.h"

#include "platform/workbook/SheetAnswer.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <new>
#include <optional>
#include <thread>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define ORDALON_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORDALON_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

constexpr std::chrono::milliseconds kWatchInterval { 50 };
constexpr std::chrono::milliseconds kReapInterval { 5 };

std::string inQuotes(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The size of this process's address space, from /proc; nothing where the system does not give it.
[[maybe_unused]] std::optional<std::size_t> addressSpaceBytes()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return std::nullopt;
    unsigned long pages = 0;
    const bool read = std::fscanf(statm, "%lu", &pages) == 1;
    std::fclose(statm);
    if (!read)
        return std::nullopt;
    return static_cast<std::size_t>(pages) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// The memory that the child holds alone, that is what it took beyond the copy of this process that
// it shares; nothing where the system does not say.
[[maybe_unused]] std::optional<std::size_t> privateBytes(pid_t child)
{
    std::FILE* rollup = std::fopen(("/proc/" + std::to_string(child) + "/smaps_rollup").c_str(), "r");
    if (!rollup)
        return std::nullopt;
    std::size_t kilobytes = 0;
    char line[256];
    while (std::fgets(line, sizeof line, rollup)) {
        unsigned long value = 0;
        if (std::sscanf(line, "Private_Clean: %lu", &value) == 1 || std::sscanf(line, "Private_Dirty: %lu", &value) == 1)
            kilobytes += value;
    }
    std::fclose(rollup);
    return kilobytes << 10;
}

std::string durationText(std::chrono::milliseconds time)
{
    if (time.count() % 1000 == 0)
        return std::to_string(time.count() / 1000) + " seconds";
    return std::to_string(time.count()) + " milliseconds";
}

[[noreturn]] void runChild(SheetReader& reader, std::string_view fullPath, std::size_t memoryBytes, int answer)
{
    const rlimit noCore { 0, 0 };
    ::setrlimit(RLIMIT_CORE, &noCore);
#ifndef ORDALON_ADDRESS_SANITIZER
    // The limit counts from what the copy of the program already maps, libraries and all.
    if (const auto mapped = addressSpaceBytes()) {
        const rlimit memory { *mapped + memoryBytes, *mapped + memoryBytes };
        ::setrlimit(RLIMIT_AS, &memory);
    }
#else
    (void)memoryBytes;
#endif
    SheetCells cells;
    std::string bytes;
    try {
        const WorkbookStatus status = reader.readActiveSheet(fullPath, cells);
        bytes = encodeSheetAnswer(status, cells);
    } catch (const std::bad_alloc&) {
        cells.cells.clear();
        bytes = encodeSheetAnswer(
            WorkbookStatus::failure("There is not enough memory to open " + inQuotes(fullPath) + "."), cells);
    }
    // _exit, not exit: the copy of the program must not run its destructors or flush its streams.
    ::_exit(writeAll(answer, bytes) ? 0 : 1);
}

enum class Ending {
    Answered,
    TooSlow,
    TooLarge,
    TooMuchMemory,
};

using Deadline = std::chrono::steady_clock::time_point;

// Collects the child's answer until it closes the pipe, or stops at the first limit it breaks.
Ending collectAnswer(pid_t child, int answer, const IsolationLimits& limits, Deadline deadline, std::string& bytes)
{
    char buffer[1 << 16];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return Ending::TooSlow;
#ifdef ORDALON_ADDRESS_SANITIZER
        if (privateBytes(child).value_or(0) > limits.memoryBytes)
            return Ending::TooMuchMemory;
#else
        (void)child;
        (void)limits;
#endif
        pollfd descriptor { answer, POLLIN, 0 };
        const int ready = ::poll(&descriptor, 1, static_cast<int>(std::min(left, kWatchInterval).count()));
        if (ready <= 0)
            continue;
        const ssize_t count = ::read(answer, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return Ending::Answered;
        if (bytes.size() + static_cast<std::size_t>(count) > kLongestSheetAnswer)
            return Ending::TooLarge;
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

// A child that closed its pipe may still go on, or stop itself, so it is given what is left of the
// deadline to end; false when it did not, and it is then still to be reaped.
bool childEndedBy(pid_t child, Deadline deadline, int& waitStatus)
{
    for (;;) {
        const pid_t ended = ::waitpid(child, &waitStatus, WNOHANG);
        if (ended == child)
            return true;
        if (ended < 0 && errno != EINTR)
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(kReapInterval);
    }
}

// A sanitizer ends a child that it stops with an exit status of its own rather than a signal.
std::string childFailure(int waitStatus, std::string_view fullPath)
{
    const std::string how = WIFSIGNALED(waitStatus) ? "signal " + std::to_string(WTERMSIG(waitStatus))
                                                    : "exit status " + std::to_string(WEXITSTATUS(waitStatus));
    return "The reader of the workbook " + inQuotes(fullPath) + " crashed (" + how + ") and was stopped.";
}

} // namespace

IsolatedSheetReader::IsolatedSheetReader(SheetReader& reader, IsolationLimits limits)
    : m_reader(reader)
    , m_limits(limits)
{
}

WorkbookStatus IsolatedSheetReader::readActiveSheet(std::string_view fullPath, SheetCells& cells)
{
    cells.cells.clear();
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return WorkbookStatus::failure("The workbook " + inQuotes(fullPath) + " cannot be read: no pipe to its reader.");
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        runChild(m_reader, fullPath, m_limits.memoryBytes, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    if (child < 0) {
        ::close(pipeEnds[0]);
        return WorkbookStatus::failure("The workbook " + inQuotes(fullPath) + " cannot be read: no process for its reader.");
    }
    // The limit holds for the whole read, the child's ending included.
    const auto deadline = std::chrono::steady_clock::now() + m_limits.time;
    std::string bytes;
    Ending ending = collectAnswer(child, pipeEnds[0], m_limits, deadline, bytes);
    ::close(pipeEnds[0]);
    int waitStatus = 0;
    if (ending == Ending::Answered && !childEndedBy(child, deadline, waitStatus))
        ending = Ending::TooSlow;
    if (ending != Ending::Answered) {
        // SIGKILL ends a stopped child too.
        ::kill(child, SIGKILL);
        while (::waitpid(child, &waitStatus, 0) < 0 && errno == EINTR) {
        }
    }
    switch (ending) {
    case Ending::TooSlow:
        return WorkbookStatus::failure("Reading the workbook " + inQuotes(fullPath) + " took longer than "
            + durationText(m_limits.time) + " and was stopped.");
    case Ending::TooMuchMemory:
        return WorkbookStatus::failure("Reading the workbook " + inQuotes(fullPath) + " needed more than "
            + std::to_string(m_limits.memoryBytes >> 20) + " MB of memory and was stopped.");
    case Ending::TooLarge:
        return WorkbookStatus::failure("The reader of the workbook " + inQuotes(fullPath) + " gave back far too much and was stopped.");
    case Ending::Answered:
        break;
    }
    if (!WIFEXITED(waitStatus) || WEXITSTATUS(waitStatus) != 0)
        return WorkbookStatus::failure(childFailure(waitStatus, fullPath));
    if (const auto status = decodeSheetAnswer(bytes, cells))
        return *status;
    return WorkbookStatus::failure("The reader of the workbook " + inQuotes(fullPath) + " gave an answer that cannot be read.");
}
