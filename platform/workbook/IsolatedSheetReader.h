#pragma once
// A SheetReader that runs another one in a child process, so that whatever goes wrong inside it (a
// crash, a runaway allocation, a hang) ends the child and never the program, which then reports a
// failure and goes on. The child is limited in memory and in time: beyond the limit it is killed.
// It hands back its status and cells through a pipe (SheetAnswer), and the parent takes only an
// answer that decodes whole; the cell limits of SheetCells hold on both sides.
//
// The memory limit is the child's address space (RLIMIT_AS), so an allocation beyond it fails in the
// child. Under AddressSanitizer, which reserves terabytes of address space for itself, that limit
// cannot be set; there the parent watches the child's resident memory instead and kills it beyond
// the limit, and the time and cell limits hold as in any build.
//
// This is the POSIX build (fork, pipe, poll, waitpid, setrlimit). A Windows build would start the
// reader as a process of its own (CreateProcess of the program with an argument naming the reader
// and the file), put it in a job object with JOB_OBJECT_LIMIT_PROCESS_MEMORY, wait on the pipe with
// a timeout, and end it with TerminateJobObject.

#include "platform/workbook/SheetReader.h"

#include <chrono>
#include <cstddef>

struct IsolationLimits {
    std::size_t memoryBytes = std::size_t(512) << 20;
    std::chrono::milliseconds time { 10'000 };
};

class IsolatedSheetReader final : public SheetReader {
public:
    // The reader must not hold the state of a window system: it runs in a copy of this process.
    explicit IsolatedSheetReader(SheetReader& reader, IsolationLimits limits = {});

    WorkbookStatus readActiveSheet(std::string_view fullPath, SheetCells& cells) override;

private:
    SheetReader& m_reader;
    IsolationLimits m_limits;
};
