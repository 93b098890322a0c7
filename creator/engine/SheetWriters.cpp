/*
 * Jobs wait in one queue that the threads start from the front, and the submitting thread takes
 * finished tasks off that same front. A task therefore stays queued while it runs, and a slow
 * first sheet holds back later ones that are already done. One mutex guards the queue, the start
 * index and the outcomes; jobs and deliveries run without it.
 */
#include "creator/engine/SheetWriters.h"

#include "platform/memory/LargeBuffers.h"

#include <algorithm>

int SheetWriters::defaultThreads()
{
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

SheetWriters::SheetWriters(int threads, Delivery deliver)
    : m_deliver(std::move(deliver))
    , m_capacity(2 * static_cast<std::size_t>(std::max(threads, 1)))
{
    // Without it, the threads' heaps keep the sheets they once held, and a long run keeps growing.
    if (threads > 1)
        ReturnLargeBuffersWhenFreed();
    for (int i = 0; threads > 1 && i < threads; ++i)
        m_threads.emplace_back([this] { work(); });
}

SheetWriters::~SheetWriters()
{
    {
        // Set under the mutex, or a thread that has just tested the flag but not yet gone to sleep
        // would miss the notification and the join would hang.
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_workAvailable.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void SheetWriters::submit(Job job)
{
    if (m_threads.empty()) {
        SheetOutcome outcome = job();
        m_deliver(outcome);
        return;
    }
    std::unique_lock lock(m_mutex);
    deliverReady(lock);
    while (m_tasks.size() >= m_capacity) {
        waitForFirst(lock);
        deliverReady(lock);
    }
    m_tasks.push_back(std::make_shared<Task>(Task { std::move(job), std::nullopt }));
    m_workAvailable.notify_one();
}

void SheetWriters::drain()
{
    std::unique_lock lock(m_mutex);
    while (!m_tasks.empty()) {
        waitForFirst(lock);
        deliverReady(lock);
    }
}

void SheetWriters::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_workAvailable.wait(lock, [this] { return m_stopping || m_nextToStart < m_tasks.size(); });
        if (m_stopping)
            return;
        const std::shared_ptr<Task> task = m_tasks[m_nextToStart++];
        lock.unlock();
        SheetOutcome outcome = task->job();
        lock.lock();
        // Stored under the lock again, because deliverReady takes a filled outcome as the sign
        // that the task is finished.
        task->outcome = std::move(outcome);
        m_taskDone.notify_all();
    }
}

// Delivery runs unlocked: it may show a message box and wait for the user while the threads go on.
void SheetWriters::deliverReady(std::unique_lock<std::mutex>& lock)
{
    while (!m_tasks.empty() && m_tasks.front()->outcome) {
        const std::shared_ptr<Task> task = std::move(m_tasks.front());
        m_tasks.pop_front();
        // Removing the front shifts every index down by one: with A, B, C queued and C next at 2,
        // delivering A leaves C at 1.
        --m_nextToStart;
        lock.unlock();
        m_deliver(*task->outcome);
        lock.lock();
    }
}

void SheetWriters::waitForFirst(std::unique_lock<std::mutex>& lock)
{
    // The queue must not be empty here, since the condition reads its front; both callers make
    // sure of that.
    m_taskDone.wait(lock, [this] { return m_tasks.front()->outcome.has_value(); });
}
