// Pages per second that ordalon-correct reads at 300 dpi: each page decoded from a JPEG scan (or
// drawn from a colour scanner's PDF), its corner marks found and its 500 answer boxes and 80 grid
// boxes measured, on one thread and on every core. The pages are our own sheets filled in by the
// tests' scan simulator, made once. Beside them, the pages per second of multi-page TIFFs of 250 to
// 2000 pages, which stay the same whatever the count.

#include "creator/batch/ConsoleReporter.h"
#include "creator/correct/ScanPages.h"
#include "creator/engine/SheetEngine.h"
#include "creator/engine/SheetLayout.h"
#include "platform/image/ImageFile.h"
#include "platform/image/ScanImageFile.h"
#include "support/ScanPdf.h"
#include "support/ScanSimulator.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr int kPages = 32;

// The engine's messages say why the sheet could not be drawn.
class StandardErrorMessages : public MessageSink {
public:
    void showMessage(std::string_view text, std::string_view, MessageIcon) override
    {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
};

LanguageCode English()
{
    LanguageCode language;
    language.assign("EN");
    return language;
}

// A folder of simulated 300 dpi JPEG scans of a 100-question sheet.
class BenchScans {
public:
    BenchScans()
        : m_language(English())
        , m_settings(DefaultSheetSettings(m_language))
        , m_folder(fs::temp_directory_path() / "ordalon-correct-bench")
        , m_layout(m_settings)
    {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        fs::copy_file(TIMES_TTF_SOURCE, m_folder / "times.ttf");
        const fs::path previous = fs::current_path();
        fs::current_path(m_folder);
        StandardErrorMessages messages;
        SheetEngine engine(m_settings, m_language, messages);
        m_drawn = engine.InitSheetEngine() && engine.RenderSheet(-1);
        std::mt19937 random(1);
        for (int page = 0; page < kPages; ++page) {
            std::vector<PenMark> marks;
            for (int question = 0; question < 100; ++question)
                marks.push_back({ m_layout.answerBox(question / 25, question % 25, static_cast<int>(random() % 5)), Pen::Fill });
            const ScanConditions conditions { 300, (page % 7) - 3.0, 0, 0, page % 2 == 1, 10, 240, false };
            const fs::path file = m_folder / ("page" + std::to_string(page) + ".jpg");
            ScanImageFile::save(SimulateScan(*engine.m_pSheet, marks, conditions, page), file, ScanSaveFormat::Jpeg);
            m_pages.push_back({ file, 0, 1, file.filename().string(), file.filename().string(), std::nullopt });
        }
        MakePdf(engine);
        engine.ShutdownSheetEngine();
        // The engine stopped the image library with itself; the reading needs it again.
        ImageFile::startLibrary();
        fs::current_path(previous);
    }

    // A PDF of as many pages, each the first page's sheet as a colour JPEG.
    void MakePdf(const SheetEngine& engine)
    {
        const GreyImage sheet = SimulateScan(*engine.m_pSheet, {}, {}, 0);
        const fs::path jpeg = m_folder / "colour.jpg";
        ScanImageFile::save(sheet, jpeg, ScanSaveFormat::ColourJpeg);
        std::ifstream in(jpeg, std::ios::binary);
        const std::string bytes { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
        const fs::path pdf = m_folder / "scans.pdf";
        std::ofstream(pdf, std::ios::binary) << ColourScanPdf(bytes, sheet.width, sheet.height, kPages);
        for (int page = 0; page < kPages; ++page)
            m_pdfPages.push_back({ pdf, page, kPages, "scans.pdf page " + std::to_string(page + 1), "scans.pdf", std::nullopt });
    }

    LanguageCode m_language;
    SheetSettings m_settings;
    bool m_drawn = false; // else every page would be blank paper
    fs::path m_folder;
    SheetLayout m_layout;
    std::vector<ScanPage> m_pages;
    std::vector<ScanPage> m_pdfPages;
};

BenchScans& Scans()
{
    static BenchScans scans;
    return scans;
}

void Read(benchmark::State& state, const std::vector<ScanPage> BenchScans::*pagesOfKind)
{
    BenchScans& scans = Scans();
    if (!scans.m_drawn) {
        state.SkipWithError("the sheet could not be drawn");
        return;
    }
    const PageReader reader(scans.m_layout, 1, nullptr);
    std::FILE* nowhere = std::fopen("/dev/null", "w");
    ConsoleReporter reporter(nowhere);
    for (auto _ : state) {
        std::vector<ScanPage> pages = scans.*pagesOfKind;
        const int skipped = ReadScanPages(pages, reader, static_cast<int>(state.range(0)), scans.m_language, reporter, reporter);
        if (skipped != 0)
            state.SkipWithError("a simulated page was not read");
    }
    std::fclose(nowhere);
    state.SetItemsProcessed(state.iterations() * kPages);
}

// A multi-page TIFF of small blank pages, made once for each page count: what is timed is the walk
// through the file from page to page, which has to stay in proportion to the pages, not their square.
const std::vector<ScanPage>& TiffPages(int pageCount)
{
    static std::map<int, std::vector<ScanPage>> made;
    std::vector<ScanPage>& pages = made[pageCount];
    if (pages.empty()) {
        const fs::path file = Scans().m_folder / ("pages" + std::to_string(pageCount) + ".tif");
        ScanImageFile::saveTiffPages(std::vector<GreyImage>(pageCount, GreyImage(124, 175, 250)), file);
        for (int page = 0; page < pageCount; ++page)
            pages.push_back({ file, page, pageCount, "page " + std::to_string(page + 1), file.filename().string(), std::nullopt });
    }
    return pages;
}

void ReadTiffPages(benchmark::State& state)
{
    BenchScans& scans = Scans();
    const int pageCount = static_cast<int>(state.range(0));
    const std::vector<ScanPage>& tiffPages = TiffPages(pageCount);
    const PageReader reader(scans.m_layout, 1, nullptr);
    std::FILE* nowhere = std::fopen("/dev/null", "w");
    ConsoleReporter reporter(nowhere);
    for (auto _ : state) {
        std::vector<ScanPage> pages = tiffPages;
        // Blank pages have no corner marks: every one is skipped, after it was decoded.
        if (ReadScanPages(pages, reader, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())), scans.m_language, reporter, reporter) != pageCount)
            state.SkipWithError("a blank page was read as a sheet");
    }
    std::fclose(nowhere);
    state.SetItemsProcessed(state.iterations() * pageCount);
}

void ReadPages(benchmark::State& state)
{
    Read(state, &BenchScans::m_pages);
}

void ReadPdfPages(benchmark::State& state)
{
    Read(state, &BenchScans::m_pdfPages);
}

} // namespace

BENCHMARK(ReadPages)->Arg(1)->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadPdfPages)->Arg(1)->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadTiffPages)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
