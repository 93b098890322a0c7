#include "creator/correct/ScanPages.h"

#include "creator/correct/CorrectTexts.h"
#include "creator/correct/ScanDocument.h"
#include "platform/text/FileNames.h"
#include "shared/ErrorMessage.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

namespace {

// Far above a sheet scanned at 600 dpi (A4: 35 million pixels), so that no page decoded at once on
// every core can take the machine's memory: an A4 at 1200 dpi is refused.
constexpr std::uint64_t kLargestPagePixels = 100'000'000;

// A scan as listed: a file to open, or a folder found inside a folder given, whose files are not read.
struct ListedScan {
    std::filesystem::path path;
    bool isFolder = false;
};

// Every file of a folder given stands for itself, by name; anything in it that is not a folder goes
// on as a scan, so that a pipe or a device is named as unreadable rather than left out. A folder that
// cannot be listed goes on too, and is named the same way.
std::vector<ListedScan> ExpandFolders(const std::vector<std::filesystem::path>& scans)
{
    std::vector<ListedScan> listed;
    for (const auto& scan : scans) {
        std::error_code error;
        if (!std::filesystem::is_directory(scan, error)) {
            listed.push_back({ scan });
            continue;
        }
        std::vector<ListedScan> inFolder;
        for (std::filesystem::directory_iterator entry(scan, error), end; !error && entry != end; entry.increment(error))
            inFolder.push_back({ entry->path(), entry->is_directory(error) });
        if (error) {
            listed.push_back({ scan });
            continue;
        }
        std::sort(inFolder.begin(), inFolder.end(), [](const ListedScan& a, const ListedScan& b) { return a.path < b.path; });
        listed.insert(listed.end(), inFolder.begin(), inFolder.end());
    }
    return listed;
}

} // namespace

std::vector<ScanPage> ListScanPages(const std::vector<std::filesystem::path>& scans, const std::filesystem::path& start,
    const LanguageCode& language, MessageSink& messages, int& failures)
{
    std::vector<ScanPage> pages;
    for (const auto& [file, isFolder] : ExpandFolders(scans)) {
        const std::filesystem::path relative = file.lexically_relative(start);
        const bool inside = !relative.empty() && *relative.begin() != "..";
        const std::string shown = filenames::windows1252Name(inside ? relative : file);
        if (isFolder) {
            showError(messages, SubfolderSkippedText(language, shown), language);
            ++failures;
            continue;
        }
        ScanDocument document;
        if (!document.open(file)) {
            showError(messages, ScanUnreadableText(language, shown), language);
            ++failures;
            continue;
        }
        const int count = document.pageCount();
        if (count == 0) {
            showError(messages, ScanWithoutPagesText(language, shown), language);
            ++failures;
        } else if (document.isCut()) {
            showError(messages, ScanCutText(language, shown, count), language);
            ++failures;
        }
        for (int index = 0; index < count; ++index)
            pages.push_back({ file, index, count, PageName(language, shown, index, count), shown, std::nullopt });
    }
    return pages;
}

int ReadScanPages(std::vector<ScanPage>& pages, const PageReader& reader, int jobs, const LanguageCode& language,
    MessageSink& messages, ProgressSink& progress, std::stop_token stop)
{
    std::atomic<std::size_t> next { 0 };
    std::mutex reporting;
    int finished = 0, skipped = 0;
    progress.setRange(static_cast<int>(pages.size()));
    // Each worker keeps its scan open while its pages follow, so a multi-page TIFF is opened once a
    // worker and walked forward: the pages are handed out in order, so a worker's pages of one scan
    // come in order too.
    const auto work = [&] {
        ScanDocument document;
        const std::filesystem::path* openFile = nullptr;
        bool opened = false;
        for (std::size_t i = next++; i < pages.size() && !stop.stop_requested(); i = next++) {
            ScanPage& page = pages[i];
            if (!openFile || *openFile != page.file) {
                opened = document.open(page.file);
                openFile = &page.file;
            }
            const std::optional<PageSize> size = opened ? document.pageSize(page.index) : std::nullopt;
            const bool tooLarge = size && size->pixels() > kLargestPagePixels;
            const std::optional<GreyImage> image = opened && !tooLarge ? document.page(page.index) : std::nullopt;
            if (image)
                page.reading = reader.read(*image);
            const std::lock_guard lock(reporting);
            ++finished;
            if (tooLarge)
                showError(messages, PageTooLargeText(language, page.name, size->width, size->height), language);
            else if (!image)
                showError(messages, PageUnreadableText(language, page.name), language);
            else if (!page.reading)
                showError(messages, NoCornerMarksText(language, page.name), language);
            skipped += page.reading ? 0 : 1;
            progress.setPosition(finished, page.name, page.reading.has_value());
        }
    };
    const int threads = std::max(1, std::min(jobs, static_cast<int>(pages.size())));
    std::vector<std::thread> workers;
    for (int t = 1; t < threads; ++t)
        workers.emplace_back(work);
    work();
    for (auto& worker : workers)
        worker.join();
    return skipped;
}
