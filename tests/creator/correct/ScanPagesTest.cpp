/*
 * Checks how ReadScanPages reports its pages, using scans whose paths do not exist so that no
 * image is needed. One recorder takes both the messages and the progress, and the test counts what
 * arrived. The first call runs to its end; the second gets a token whose stop was already asked,
 * which makes its outcome independent of timing.
 */
#include "creator/correct/ScanPages.h"

#include "creator/engine/SheetLayout.h"
#include "creator/engine/SheetSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Recorded : MessageSink, ProgressSink {
    void showMessage(std::string_view text, std::string_view, MessageIcon) override { messages.emplace_back(text); }
    void setRange(int maximum) override { range = maximum; }
    void setPosition(int position, std::string_view name, bool) override
    {
        positions.push_back(position);
        names.emplace_back(name);
    }

    std::vector<std::string> messages;
    // Starts at -1, which no real count gives, so a reading that never sets its range is told from
    // one that sets it to 0.
    int range = -1;
    std::vector<int> positions;
    std::vector<std::string> names;
};

std::vector<ScanPage> MissingScans()
{
    std::vector<ScanPage> pages;
    for (const char* name : { "a.png", "b.png", "c.png" })
        pages.push_back({ std::filesystem::path("/nonexistent") / name, 0, 1, name, name, std::nullopt });
    return pages;
}

// Every page is reported once, read or not; a stop asked before the first page reads none, so a
// cancelled reading ends at once.
TEST(ScanPages, EveryPageIsReportedAndAStopReadsNoFurther)
{
    const SheetSettings settings;
    const SheetLayout layout(settings);
    const PageReader reader(layout, settings.m_nStudentNumberMode, nullptr);
    LanguageCode language;
    language.assign("EN");

    std::vector<ScanPage> pages = MissingScans();
    Recorded all;
    EXPECT_EQ(ReadScanPages(pages, reader, 2, language, all, all), 3);
    EXPECT_EQ(all.range, 3);
    EXPECT_EQ(all.positions.size(), 3u);
    EXPECT_EQ(all.messages.size(), 3u);

    std::stop_source stop;
    stop.request_stop();
    // The list is made afresh so that nothing the first reading may have left in the pages reaches
    // the second.
    pages = MissingScans();
    Recorded stopped;
    ReadScanPages(pages, reader, 2, language, stopped, stopped, stop.get_token());
    EXPECT_TRUE(stopped.positions.empty());
    EXPECT_TRUE(stopped.messages.empty());
}

} // namespace
