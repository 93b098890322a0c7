#pragma once
// The pages of the scans of a run, read on several threads at once. Each worker takes the next
// page, opens its scan on its own (and keeps it open for its next page of the same scan), reads the
// page and reports it at once, so the progress lines
// come in the order the pages are finished. Scans are given as files or folders (every file of a
// folder, by name; a folder inside it is named and skipped); a scan that cannot be opened or holds
// no page is reported when listed. The command-line tool reports on its console, the correcting
// window in its own progress bar and list.

#include "creator/engine/ProgressSink.h"
#include "creator/reader/PageReader.h"
#include "platform/messages/MessageSink.h"
#include "shared/LanguageCode.h"

#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

struct ScanPage {
    std::filesystem::path file; // absolute
    int index = 0;
    int pageCount = 1;
    std::string name; // as shown in messages, Windows-1252
    std::string scan; // the scan's file as shown, without the page
    std::optional<PageReading> reading; // none when the page was skipped
};

// Every page of the scans (absolute paths), in order; scans that give none are reported and
// counted in `failures`. Names are shown from the folder the tool was started in.
std::vector<ScanPage> ListScanPages(const std::vector<std::filesystem::path>& scans, const std::filesystem::path& start,
    const LanguageCode& language, MessageSink& messages, int& failures);
// Fills each page's reading; returns how many pages were skipped. Once `stop` is requested no worker
// takes another page: the pages being read are finished, the others keep no reading.
int ReadScanPages(std::vector<ScanPage>& pages, const PageReader& reader, int jobs, const LanguageCode& language,
    MessageSink& messages, ProgressSink& progress, std::stop_token stop = {});
