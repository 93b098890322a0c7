#include "creator/engine/SheetWriters.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

constexpr int kSheets = 40;

} // namespace

// Each even sheet waits until the odd sheet after it is done, so sheets finish out of order; they
// must still come back in order, on the submitting thread, with at most two per thread in flight.
TEST(SheetWritersTest, OutcomesComeBackInOrderOnTheSubmittingThreadWithFewInFlight)
{
    for (const int threads : { 1, 2, 4, 8 }) {
        std::vector<std::atomic<bool>> done(kSheets);
        std::vector<int> delivered;
        std::vector<std::thread::id> jobThreads(kSheets);
        const auto caller = std::this_thread::get_id();
        int submitted = 0;
        std::size_t mostInFlight = 0;
        SheetWriters writers(threads, [&](SheetOutcome& outcome) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            delivered.push_back(std::stoi(outcome.fileName));
        });
        for (int sheet = 0; sheet < kSheets; ++sheet) {
            writers.submit([&, sheet] {
                if (threads > 1 && sheet % 2 == 0 && sheet + 1 < kSheets) {
                    while (!done[sheet + 1])
                        std::this_thread::yield();
                }
                jobThreads[sheet] = std::this_thread::get_id();
                done[sheet] = true;
                SheetOutcome outcome;
                outcome.fileName = std::to_string(sheet);
                return outcome;
            });
            ++submitted;
            mostInFlight = std::max(mostInFlight, static_cast<std::size_t>(submitted) - delivered.size());
        }
        writers.drain();
        std::vector<int> expected(kSheets);
        for (int sheet = 0; sheet < kSheets; ++sheet)
            expected[sheet] = sheet;
        EXPECT_EQ(delivered, expected) << threads << " threads";
        EXPECT_LE(mostInFlight, 2u * threads) << threads << " threads";
        EXPECT_EQ(jobThreads[0] == caller, threads == 1) << threads << " threads";
    }
}
