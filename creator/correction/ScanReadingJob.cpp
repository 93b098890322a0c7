/*
 * Runs one reading on a thread that starts with the object. The window polls the atomic counters,
 * copies the problems under a lock, and takes the pages at the end.
 */
#include "creator/correction/ScanReadingJob.h"

// The thread is the last member, so the others exist before it starts and until it has been
// joined. The reader is held by reference and must outlive the reading.
ScanReadingJob::ScanReadingJob(std::vector<ScanPage> pages, const PageReader& reader, const LanguageCode& language, int jobs)
    : m_pages(std::move(pages))
    , m_pageCount(static_cast<int>(m_pages.size()))
    , m_thread([this, &reader, language, jobs](std::stop_token stop) {
        ReadScanPages(m_pages, reader, jobs, language, *this, *this, stop);
        m_finished = true;
    })
{
}

ScanReadingJob::~ScanReadingJob()
{
    // The thread's own destructor then waits for it to end.
    m_thread.request_stop();
}

std::vector<std::string> ScanReadingJob::problems() const
{
    const std::lock_guard lock(m_problemsLock);
    return m_problems;
}

std::vector<ScanPage> ScanReadingJob::takePages()
{
    // Once joined, the thread no longer touches the pages, so they can be moved out without a
    // lock. They can be taken once; a second call gives an empty list.
    if (m_thread.joinable())
        m_thread.join();
    return std::move(m_pages);
}

void ScanReadingJob::showMessage(std::string_view text, std::string_view, MessageIcon)
{
    // A message may come while the window is in problems(), hence the lock. The caption and the
    // icon are dropped.
    const std::lock_guard lock(m_problemsLock);
    m_problems.emplace_back(text);
}
