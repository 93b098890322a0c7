// The sheet engine at the speeds a teacher feels: one rendering of the preview, one click on an
// answer box, a hundred numbered copies as BMP and as PNG (with copies per second), the cost of one
// PNG copy encoded from memory against the same copy made through a BMP file (written, loaded,
// converted, deleted) and against the image library's own PNG save of the same sheet, and 500
// numbered PNG copies on 1, 2, 4, 8 and all threads against 500 pages of PDF, all timed in one run.

#include "creator/engine/ModelGenerator.h"
#include "creator/engine/OutputFormat.h"
#include "creator/engine/SheetEngine.h"
#include "creator/engine/SheetImageFile.h"
#include "creator/engine/SheetLayout.h"
#include "platform/image/ImageFile.h"
#include "platform/pdf/SheetPdf.h"
#include "platform/text/FileReading.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

class SilentMessages : public MessageSink {
public:
    void showMessage(std::string_view, std::string_view, MessageIcon) override { ++m_count; }
    int m_count = 0;
};

class SilentProgress : public ProgressSink {
public:
    void setRange(int) override { }
    void setPosition(int, std::string_view, bool) override { }
};

// A started engine in a folder of its own holding "times.ttf", with the preview rendered.
class BenchEngine {
public:
    BenchEngine()
        : m_folder(fs::temp_directory_path() / "ordalon-engine-bench")
    {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        fs::copy_file(TIMES_TTF_SOURCE, m_folder / "times.ttf");
        fs::current_path(m_folder);
        m_language.assign("FR");
        m_settings = DefaultSheetSettings(m_language);
        m_settings.m_strTitle = "Chimie organique";
        m_settings.m_nStudentNumberMode = StudentNumberMode::kHandwrittenDigits;
        m_drawn = m_engine.InitSheetEngine() && m_engine.RenderSheet(-1);
    }
    ~BenchEngine()
    {
        m_engine.ShutdownSheetEngine();
        fs::current_path(fs::temp_directory_path());
        fs::remove_all(m_folder);
    }

    fs::path m_folder;
    LanguageCode m_language;
    SheetSettings m_settings;
    SilentMessages m_messages;
    SheetEngine m_engine { m_settings, m_language, m_messages };
    bool m_drawn = false; // else every figure would time an engine that draws nothing
};

// The image that loading a BMP file gives, as a copy was once made from the BMP it wrote first.
bool LoadBmpFile(ImageFile& image, const fs::path& file)
{
    const FileContents contents = ReadWholeFile(file, 16u << 20);
    return contents.errorNumber == 0
        && image.loadEncoded({ contents.bytes.begin(), contents.bytes.end() }, ImageFormat::Bmp);
}

// False, after telling the benchmark, when the engine could not start or draw the preview.
bool Drawn(const BenchEngine& bench, benchmark::State& state)
{
    if (!bench.m_drawn)
        state.SkipWithError("the sheet could not be drawn");
    return bench.m_drawn;
}

void BM_RenderSheet(benchmark::State& state)
{
    BenchEngine bench;
    if (!Drawn(bench, state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.m_engine.RenderSheet(12345678, "Jean Dupont"));
}
BENCHMARK(BM_RenderSheet)->Unit(benchmark::kMillisecond);

void BM_MarkAnswerAt(benchmark::State& state)
{
    BenchEngine bench;
    if (!Drawn(bench, state))
        return;
    const PixelRect box = SheetLayout(bench.m_settings).answerBox(2, 12, 3);
    for (auto _ : state)
        bench.m_engine.MarkAnswerAt(box.x1 + 5, box.y1 + 5);
}
BENCHMARK(BM_MarkAnswerAt)->Unit(benchmark::kMicrosecond);

void BM_HundredNumberedCopies(benchmark::State& state)
{
    BenchEngine bench;
    if (!Drawn(bench, state))
        return;
    bench.m_settings.m_nCopyCount = 100;
    bench.m_settings.m_nOutputFormat = static_cast<int>(state.range(0));
    SilentProgress progress;
    for (auto _ : state) {
        const GenerationResult result = ModelGenerator(bench.m_engine, progress).GenerateModels();
        if (!result.complete())
            state.SkipWithError("a file was not written");
    }
    state.counters["copies_per_second"] = benchmark::Counter(101.0 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HundredNumberedCopies)
    ->ArgName("format")
    ->Arg(OutputFormatSetting::kBmp)
    ->Arg(OutputFormatSetting::kPng)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// The three costs are measured in the same iterations, so that the ratios compare like with like.
// A copy is timed from the sheet's pixels, as a writer thread gets them.
void BM_PngCopyAgainstBarePngSave(benchmark::State& state)
{
    BenchEngine bench;
    if (!Drawn(bench, state))
        return;
    const OutputFormat png = *OutputFormatFor(OutputFormatSetting::kPng);
    bench.m_engine.m_pSheet->saveBmp("bare.bmp");
    ImageFile bare;
    LoadBmpFile(bare, "bare.bmp");
    using Clock = std::chrono::steady_clock;
    Clock::duration copyTime {};
    Clock::duration throughFileTime {};
    Clock::duration bareTime {};
    for (auto _ : state) {
        const auto start = Clock::now();
        const SheetPixels pixels = bench.m_engine.m_pSheet->pixels();
        WriteSheetImage(pixels, "00000001", png);
        const auto copied = Clock::now();
        pixels.saveBmp("00000002.bmp");
        ImageFile converted;
        LoadBmpFile(converted, "00000002.bmp");
        converted.save("00000002.png", ImageFormat::Png);
        fs::remove("00000002.bmp");
        const auto throughFile = Clock::now();
        bare.save("bare.png", ImageFormat::Png);
        bareTime += Clock::now() - throughFile;
        throughFileTime += throughFile - copied;
        copyTime += copied - start;
    }
    const auto milliseconds = [&](Clock::duration time) {
        return std::chrono::duration<double, std::milli>(time).count() / state.iterations();
    };
    state.counters["copy_ms"] = milliseconds(copyTime);
    state.counters["through_bmp_file_ms"] = milliseconds(throughFileTime);
    state.counters["bare_save_ms"] = milliseconds(bareTime);
    state.counters["ratio"] = milliseconds(copyTime) / milliseconds(bareTime);
}
BENCHMARK(BM_PngCopyAgainstBarePngSave)->Unit(benchmark::kMillisecond)->MinTime(2.0);

using Clock = std::chrono::steady_clock;

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Every figure of one iteration comes from the same run, one after the other, so that the ratios
// compare like with like even on a machine that others share. A ratio is a time over the time of
// the one-thread PNG run: 0.125 is eight times faster.
void BM_FiveHundredCopiesByThreads(benchmark::State& state)
{
    constexpr int kCopies = 500;
    BenchEngine bench;
    if (!Drawn(bench, state))
        return;
    bench.m_settings.m_nCopyCount = kCopies;
    bench.m_settings.m_nOutputFormat = OutputFormatSetting::kPng;
    SilentProgress progress;
    const auto pngCopies = [&](int threads) {
        return millisecondsOf([&] {
            GenerationOutput output;
            output.threads = threads;
            if (!ModelGenerator(bench.m_engine, progress, output).GenerateModels().complete())
                state.SkipWithError("a file was not written");
        });
    };
    const auto pdfPages = [&](int threads) {
        return millisecondsOf([&] {
            SheetPdf pdf("Chimie organique", Paper::A4, "copies.pdf");
            GenerationOutput output;
            output.threads = threads;
            output.images = false;
            output.pdf = &pdf;
            if (!ModelGenerator(bench.m_engine, progress, output).GenerateModels().complete() || pdf.write())
                state.SkipWithError("the PDF was not written");
        });
    };
    const int allThreads = SheetWriters::defaultThreads();
    for (auto _ : state) {
        const double oneThread = pngCopies(1);
        state.counters["png_1_thread_ms"] = oneThread;
        for (const int threads : { 2, 4, 8 })
            state.counters["png_" + std::to_string(threads) + "_threads_ratio"] = pngCopies(threads) / oneThread;
        state.counters["png_all_" + std::to_string(allThreads) + "_threads_ratio"] = pngCopies(allThreads) / oneThread;
        const double pdfOneThread = pdfPages(1);
        state.counters["pdf_1_thread_ratio"] = pdfOneThread / oneThread;
        state.counters["pdf_all_threads_ratio"] = pdfPages(allThreads) / oneThread;
    }
}
BENCHMARK(BM_FiveHundredCopiesByThreads)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
