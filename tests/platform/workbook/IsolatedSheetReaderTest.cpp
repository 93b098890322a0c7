#include "platform/workbook/IsolatedSheetReader.h"

#include "platform/text/Cp1252.h"
#include "platform/workbook/FreeXlSheetReader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Readers that stand for a provider going wrong inside a third-party library.
class CrashingReader final : public SheetReader {
public:
    WorkbookStatus readActiveSheet(std::string_view, SheetCells&) override
    {
        // By default this signal ends the process, so the crash cannot be caught as an exception
        // and the return below is not reached.
        std::raise(SIGSEGV);
        return WorkbookStatus::success();
    }
};

class MemoryEatingReader final : public SheetReader {
public:
    WorkbookStatus readActiveSheet(std::string_view, SheetCells&) override
    {
        // Holds on to every block so that nothing is freed. The loop asks for 256 times 32 MiB, or
        // 8 GiB, while the test limit of 256 MiB equals just eight blocks.
        std::vector<std::unique_ptr<char[]>> blocks;
        for (int i = 0; i < 256; ++i) {
            blocks.emplace_back(new char[32 << 20]);
            // Writing to the block makes the system really provide the memory; untouched pages
            // might only be reserved.
            std::memset(blocks.back().get(), i, 32 << 20);
        }
        return WorkbookStatus::success();
    }
};

class HangingReader final : public SheetReader {
public:
    WorkbookStatus readActiveSheet(std::string_view, SheetCells&) override
    {
        // Never returns, so only the time limit can end it.
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }
};

// Readers that close every descriptor the copy of the process holds, the answer's pipe among them,
// and then go on: for a long while, or stopped by their own SIGSTOP.
void closeInheritedDescriptors()
{
    for (int descriptor = 3; descriptor < 1024; ++descriptor)
        ::close(descriptor);
}

class PipeClosingLoopingReader final : public SheetReader {
public:
    WorkbookStatus readActiveSheet(std::string_view, SheetCells&) override
    {
        closeInheritedDescriptors();
        std::this_thread::sleep_for(std::chrono::seconds(20));
        return WorkbookStatus::success();
    }
};

class PipeClosingStoppingReader final : public SheetReader {
public:
    WorkbookStatus readActiveSheet(std::string_view, SheetCells&) override
    {
        closeInheritedDescriptors();
        std::raise(SIGSTOP);
        return WorkbookStatus::success();
    }
};

class StoppingReader final : public SheetReader {
public:
    WorkbookStatus readActiveSheet(std::string_view, SheetCells&) override
    {
        std::raise(SIGSTOP);
        return WorkbookStatus::success();
    }
};

// Breaks the contract with a cell that holds nothing, so its answer is one the parent must not take.
class ContractBreakingReader final : public SheetReader {
public:
    WorkbookStatus readActiveSheet(std::string_view, SheetCells& cells) override
    {
        cells.cells[{ 0, 0 }] = "NOM";
        // The status is a success and the first cell is good, so only a check of the answer itself
        // can catch this one.
        cells.cells[{ 0, 1 }] = "";
        return WorkbookStatus::success();
    }
};

// 256 shifted by 20 bits is 256 MiB. The 1500 milliseconds reappear word for word in the reason
// expected for the hanging reader, so the two must change together.
const IsolationLimits kTestLimits { std::size_t(256) << 20, std::chrono::milliseconds(1500) };
const std::string kClassList = TEST_DATA_DIR "/cells.xls";

} // namespace

TEST(IsolatedSheetReader, AProviderThatCrashesExhaustsMemoryOrHangsGivesAFailureAndTheProgramGoesOn)
{
    CrashingReader crashing;
    MemoryEatingReader eating;
    HangingReader hanging;
    ContractBreakingReader breaking;
    const struct {
        SheetReader& reader;
        const char* reason;
    } cases[] = {
        { crashing, "crashed" },
        { eating, "memory" },
        { hanging, "took longer than 1500 milliseconds" },
        { breaking, "gave an answer that cannot be read" },
    };
    for (const auto& c : cases) {
        IsolatedSheetReader isolated(c.reader, kTestLimits);
        SheetCells cells;
        // A cell from before the call, to prove that a failure empties the result and does not
        // leave old data behind.
        cells.cells[{ 0, 0 }] = "left over";
        const auto status = isolated.readActiveSheet(kClassList, cells);
        ASSERT_FALSE(status.ok()) << c.reason;
        EXPECT_NE(status.reason().find(c.reason), std::string::npos) << status.reason();
        EXPECT_NE(status.reason().find(kClassList), std::string::npos) << status.reason();
        EXPECT_TRUE(cells.cells.empty()) << c.reason;
    }
    // This process went on through all of them, and reads a real workbook the same way.
    FreeXlSheetReader freeXl(",");
    IsolatedSheetReader isolated(freeXl, kTestLimits);
    SheetCells cells;
    ASSERT_TRUE(isolated.readActiveSheet(kClassList, cells).ok());
    // Keys are row and column counted from 0, so (0, 0) is A1 and (0, 2) is C1.
    EXPECT_EQ(cells.cells[std::pair(0u, 0u)], "Numéro"_w1252);
    EXPECT_EQ(cells.cells[std::pair(0u, 2u)], "2,5");
}

TEST(IsolatedSheetReader, TheProvidersOwnFailureComesBackAsItSaidIt)
{
    FreeXlSheetReader freeXl(".");
    IsolatedSheetReader isolated(freeXl);
    SheetCells cells;
    const std::string path = TEST_DATA_DIR "/not_a_workbook.xls";
    // Compares the whole text, so the wrapper may add nothing of its own to the reader's reason.
    EXPECT_EQ(isolated.readActiveSheet(path, cells).reason(), "The file \"" + path + "\" is not an Excel workbook.");
}

// The pipe's end is no answer while the child lives: the time limit is a deadline for the whole
// read, and a child still there at the deadline, running or stopped, is killed and reaped.
TEST(IsolatedSheetReader, AChildThatClosesItsPipeOrStopsItselfIsStoppedAtTheDeadlineAndReaped)
{
    PipeClosingLoopingReader looping;
    PipeClosingStoppingReader closingAndStopping;
    StoppingReader stopping;
    const struct {
        SheetReader& reader;
        const char* name;
    } cases[] = {
        { looping, "closes its pipe and goes on" },
        { closingAndStopping, "closes its pipe and stops itself" },
        { stopping, "stops itself" },
    };
    for (const auto& c : cases) {
        IsolatedSheetReader isolated(c.reader, kTestLimits);
        SheetCells cells;
        const auto start = std::chrono::steady_clock::now();
        const auto status = isolated.readActiveSheet(kClassList, cells);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_NE(status.reason().find("took longer than 1500 milliseconds"), std::string::npos) << c.name << ": " << status.reason();
        // Far below the 20 seconds the looping reader would take, and than for ever.
        EXPECT_LT(took, kTestLimits.time + std::chrono::seconds(2)) << c.name;
        int waitStatus = 0;
        errno = 0;
        EXPECT_EQ(::waitpid(-1, &waitStatus, WNOHANG | WUNTRACED), -1) << c.name << ": a child was left behind";
        EXPECT_EQ(errno, ECHILD) << c.name;
    }
}
