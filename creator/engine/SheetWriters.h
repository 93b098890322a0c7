#pragma once
// Runs the file work of a generation (writing, converting and compressing each sheet) on a pool of
// threads, and hands every sheet's outcome back on the thread that submits the sheets, in the order
// they were submitted, so that messages and progress come as a one-thread run gives them. At most
// two sheets per thread are in flight: submit() waits, delivering what is done, while that many
// are. With one thread none is started and each job runs inside submit(), as generation always ran.
// A job may use only what it owns or what nobody changes until drain() has returned.

#include "platform/pdf/FlateImage.h"
#include "platform/text/FileWriting.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct SheetOutcome {
    std::string fileName; // what the progress names, Windows-1252
    filewriting::WriteResult result; // of the image file, when one is written
    std::optional<FlateImage> page;
    std::vector<std::uint16_t> spareStorage; // the sheet's copy, done with, for the next sheet
};

class SheetWriters {
public:
    using Job = std::function<SheetOutcome()>;
    using Delivery = std::function<void(SheetOutcome&)>;

    // The machine's cores, at least one.
    static int defaultThreads();

    SheetWriters(int threads, Delivery deliver);
    // Stops the threads once their current job is done; outcomes not yet delivered are dropped.
    ~SheetWriters();
    SheetWriters(const SheetWriters&) = delete;
    SheetWriters& operator=(const SheetWriters&) = delete;

    void submit(Job job);
    // Returns once every sheet submitted so far has been delivered.
    void drain();

private:
    struct Task {
        Job job;
        std::optional<SheetOutcome> outcome;
    };
    void work();
    void deliverReady(std::unique_lock<std::mutex>& lock);
    void waitForFirst(std::unique_lock<std::mutex>& lock);

    Delivery m_deliver;
    std::size_t m_capacity;
    std::mutex m_mutex;
    std::condition_variable m_workAvailable;
    std::condition_variable m_taskDone;
    std::deque<std::shared_ptr<Task>> m_tasks; // submitted and not yet delivered, in order
    std::size_t m_nextToStart = 0;             // index in m_tasks of the first task no thread has taken
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};
