#pragma once
// The reading of a class's scans on every core, off the window's thread: the pages are read by
// ReadScanPages, as ordalon-correct reads them, on a thread of this object's own, while the window
// asks now and then how far it has come. A stop ends the reading at once: no page is taken after
// it, and the pages begun are finished and dropped with the others. The messages of the reading
// (a page without corner marks, a scan that cannot be read) are kept, in the order they came.

#include "creator/correct/ScanPages.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ScanReadingJob : private MessageSink, private ProgressSink {
public:
    ScanReadingJob(std::vector<ScanPage> pages, const PageReader& reader, const LanguageCode& language, int jobs);
    ~ScanReadingJob() override;
    ScanReadingJob(const ScanReadingJob&) = delete;
    ScanReadingJob& operator=(const ScanReadingJob&) = delete;

    int pageCount() const { return m_pageCount; }
    int pagesRead() const { return m_pagesRead; }
    bool finished() const { return m_finished; }
    std::vector<std::string> problems() const;
    // The pages with their readings, once finished; waits for the thread.
    std::vector<ScanPage> takePages();

private:
    void showMessage(std::string_view text, std::string_view caption, MessageIcon icon) override;
    void setRange(int) override { }
    void setPosition(int position, std::string_view, bool) override { m_pagesRead = position; }

    std::vector<ScanPage> m_pages;
    const int m_pageCount;
    std::atomic<int> m_pagesRead { 0 };
    std::atomic<bool> m_finished { false };
    mutable std::mutex m_problemsLock;
    std::vector<std::string> m_problems;
    std::jthread m_thread;
};
