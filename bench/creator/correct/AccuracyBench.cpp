// How well ordalon-correct reads the marks a class makes: sheets of 100 questions filled in as a
// class fills them (ClassFilling), scanned by the simulator at 150, 200, 300 and 600 dpi, turned,
// shifted, on grey paper, with noise, blur and now and then a copier's border, and saved as JPEG of
// quality 70; half the pages carry their number in the digit grid, half pre-written. For every page
// the mark read is compared with the teacher's, and every mark with what the teacher reads it as.
// Then the pages per second that one core reads from 300 dpi PNG scans, and the process's peak memory
// once ordalon-correct's page reader has read 50 of them and then 500, which stays flat when a page
// read leaves nothing behind but its reading.
//
//     creator_correct_accuracy [PAGES_PER_RESOLUTION] [THREADS]

#include "creator/batch/ConsoleReporter.h"
#include "creator/correct/ScanPages.h"
#include "creator/engine/SheetEngine.h"
#include "creator/engine/SheetLayout.h"
#include "creator/reader/PageReader.h"
#include "creator/reader/PrintedDigits.h"
#include "platform/image/ScanImageFile.h"
#include "support/ClassFilling.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include <malloc.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class StandardErrorMessages : public MessageSink {
public:
    void showMessage(std::string_view text, std::string_view, MessageIcon) override
    {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
};

struct KindCount {
    int marks = 0, chosen = 0, empty = 0, doubt = 0;
};

struct Tally {
    int pages = 0, unread = 0, exactMark = 0, doubts = 0, numberDoubts = 0;
    int numbers[2] = {}, numbersRight[2] = {}; // by mode: pre-written, digit grid
    std::map<Pen, KindCount> kinds;
    std::map<int, std::pair<int, int>> byResolution; // dots per inch: pages, pages with the teacher's mark
    std::mutex lock;
};

const char* KindName(Pen pen, bool chosen)
{
    switch (pen) {
    case Pen::Fill: return "solid fill";
    case Pen::HalfFill: return "half fill";
    case Pen::Cross: return "cross";
    case Pen::Tick: return "tick";
    case Pen::Circle: return "circle around";
    case Pen::Pencil: return "pencil";
    case Pen::Erased: return chosen ? "erased" : "erased beside chosen";
    case Pen::HalfErased: return "half erased beside chosen";
    }
    return "?";
}

int RightAnswers(const std::vector<std::vector<bool>>& chosen, const std::vector<std::vector<bool>>& key)
{
    int right = 0;
    for (std::size_t q = 0; q < key.size(); ++q)
        right += chosen[q] == key[q] ? 1 : 0;
    return right;
}

std::vector<std::vector<bool>> ChosenOf(const PageReading& reading)
{
    std::vector<std::vector<bool>> chosen;
    for (const auto& boxes : reading.answers) {
        auto& row = chosen.emplace_back();
        for (const BoxState state : boxes)
            row.push_back(state == BoxState::Filled);
    }
    return chosen;
}

ScanConditions RandomConditions(int dpi, std::mt19937& random)
{
    std::uniform_real_distribution<double> unit(0, 1);
    ScanConditions conditions;
    conditions.dotsPerInch = dpi;
    conditions.rotationDegrees = 6 * unit(random) - 3;
    conditions.shiftInchesX = 0.3 * unit(random) - 0.15;
    conditions.shiftInchesY = 0.3 * unit(random) - 0.15;
    conditions.upsideDown = random() % 4 == 0;
    conditions.paper = 200 + static_cast<int>(random() % 56);
    conditions.noise = static_cast<int>(random() % 23);
    conditions.photocopy = random() % 6 == 0;
    conditions.blur = 1.4 * unit(random) * dpi / 300.0;
    conditions.darkBorder = random() % 5 == 0;
    return conditions;
}

struct PageJob;
void Misread(const PageJob& job, const std::string& where, const ClassMark& mark, const std::string& seen);

struct PageJob {
    ClassSheet sheet;
    std::unique_ptr<SheetBitmap> printed;
    ScanConditions conditions;
    int printedNumber = -1; // pre-written, or -1 when the grid carries the number
    unsigned seed = 0;
};

// Each misread mark is named, so that a failure can be drawn again from its seed and looked at.
void Misread(const PageJob& job, const std::string& where, const ClassMark& mark, const std::string& seen)
{
    std::fprintf(stderr, "seed %u, %d dpi: %s, %s read as %s\n", job.seed, job.conditions.dotsPerInch, where.c_str(),
        KindName(mark.mark.pen, mark.chosen), seen.c_str());
}

void ReadJob(const PageJob& job, const PageReader& reader, const std::vector<std::vector<bool>>& key,
    const fs::path& jpeg, Tally& tally)
{
    const GreyImage page = ThroughJpeg(SimulateScan(*job.printed, job.sheet.penMarks(), job.conditions, job.seed), 70, jpeg);
    const std::optional<PageReading> reading = reader.read(page);
    const std::lock_guard<std::mutex> hold(tally.lock);
    ++tally.pages;
    if (!reading) {
        ++tally.unread;
        return;
    }
    const bool exact = RightAnswers(ChosenOf(*reading), key) == RightAnswers(job.sheet.chosen, key);
    tally.exactMark += exact ? 1 : 0;
    auto& [pages, exactPages] = tally.byResolution[job.conditions.dotsPerInch];
    ++pages;
    exactPages += exact ? 1 : 0;
    tally.doubts += reading->doubt ? 1 : 0;
    tally.numberDoubts += reading->digits.find('?') != std::string::npos ? 1 : 0;
    const int mode = job.printedNumber >= 0 ? 0 : 1;
    ++tally.numbers[mode];
    tally.numbersRight[mode] += reading->studentNumber == (mode == 0 ? job.printedNumber : job.sheet.number) ? 1 : 0;
    for (const ClassMark& mark : job.sheet.marks) {
        if (mark.question < 0) {
            if (reading->digits[mark.position] != '0' + mark.answer && mark.chosen)
                Misread(job, "digit column " + std::to_string(mark.position + 1), mark, reading->digits.substr(mark.position, 1));
            continue;
        }
        KindCount& count = tally.kinds[mark.mark.pen];
        ++count.marks;
        const BoxState state = reading->answers[mark.question][mark.answer];
        ++(state == BoxState::Filled ? count.chosen : state == BoxState::Empty ? count.empty : count.doubt);
        // A mark rubbed out in part is for the teacher to look at: a doubt.
        const bool misread = mark.mark.pen == Pen::HalfErased ? state != BoxState::Doubt : (state == BoxState::Filled) != mark.chosen;
        if (misread)
            Misread(job, "question " + std::to_string(mark.question + 1), mark, state == BoxState::Filled ? "chosen" : state == BoxState::Empty ? "empty" : "a doubt");
    }
}

double Percent(int part, int whole)
{
    return whole ? 100.0 * part / whole : 0;
}

void PrintTable(Tally& tally)
{
    std::printf("\n| mark | marks | read chosen | read empty | doubts |\n|---|---|---|---|---|\n");
    for (const auto& [pen, count] : tally.kinds) {
        std::printf("| %s | %d | %.1f %% | %.1f %% | %.1f %% |\n", KindName(pen, pen != Pen::Erased), count.marks,
            Percent(count.chosen, count.marks), Percent(count.empty, count.marks), Percent(count.doubt, count.marks));
    }
    std::printf("\n| over %d pages | measured | target |\n|---|---|---|\n", tally.pages);
    std::printf("| pages read | %.1f %% | 100 %% |\n", Percent(tally.pages - tally.unread, tally.pages));
    std::printf("| pages with exactly the teacher's mark | %.1f %% | >= 99 %% |\n", Percent(tally.exactMark, tally.pages));
    for (const auto& [dpi, counts] : tally.byResolution)
        std::printf("| at %d dpi | %.1f %% of %d | >= 99 %% |\n", dpi, Percent(counts.second, counts.first), counts.first);
    std::printf("| student numbers right, digit grid | %.1f %% | >= 99.5 %% |\n", Percent(tally.numbersRight[1], tally.numbers[1]));
    std::printf("| student numbers right, pre-written | %.1f %% | >= 99.5 %% |\n", Percent(tally.numbersRight[0], tally.numbers[0]));
    std::printf("| pages flagged as doubts | %.1f %% | <= 5 %% |\n", Percent(tally.doubts, tally.pages));
    std::printf("| pages with a doubtful digit | %.1f %% | |\n", Percent(tally.numberDoubts, tally.pages));
    const KindCount& ticks = tally.kinds[Pen::Tick];
    const KindCount& crosses = tally.kinds[Pen::Cross];
    std::printf("| ticks or crosses read as empty | %d | 0 |\n", ticks.empty + crosses.empty);
    std::printf("| erased beside chosen read as chosen | %d | 0 |\n", tally.kinds[Pen::Erased].chosen);
    const KindCount& halfErased = tally.kinds[Pen::HalfErased];
    std::printf("| half erased beside chosen read as a doubt | %d of %d | all |\n", halfErased.doubt, halfErased.marks);
}

// The pages of one number mode at every resolution, in batches drawn by the engine on this thread and
// scanned and read on `threads`.
void RunMode(int mode, int pagesPerResolution, int threads, const fs::path& folder, Tally& tally)
{
    LanguageCode language;
    language.assign("EN");
    SheetSettings settings = DefaultSheetSettings(language);
    settings.m_nStudentNumberMode = mode;
    StandardErrorMessages messages;
    SheetEngine engine(settings, language, messages);
    if (!engine.InitSheetEngine()) {
        std::fprintf(stderr, "the sheet engine could not start\n");
        std::exit(1);
    }
    const SheetLayout layout(settings);
    std::optional<PrintedDigits> digits;
    if (mode == StudentNumberMode::kHandwrittenDigits)
        digits.emplace(engine);
    const PageReader reader(layout, mode, digits ? &*digits : nullptr);
    std::mt19937 random(static_cast<unsigned>(mode + 1));
    std::vector<std::vector<bool>> key;
    for (int q = 0; q < layout.questionCount(); ++q) {
        key.emplace_back(layout.answerCount(), false);
        key.back()[random() % layout.answerCount()] = true;
    }
    for (const int dpi : { 150, 200, 300, 600 }) {
        for (int first = 0; first < pagesPerResolution; first += threads) {
            std::vector<PageJob> jobs;
            for (int i = first; i < std::min(pagesPerResolution, first + threads); ++i) {
                PageJob& job = jobs.emplace_back();
                job.seed = static_cast<unsigned>(dpi * 1000 + i * 2 + mode);
                const int number = static_cast<int>(random() % 100000000);
                job.printedNumber = mode == StudentNumberMode::kHandwrittenDigits ? number : -1;
                job.sheet = FillAsAClass(layout, job.printedNumber >= 0 ? -1 : number, job.seed);
                if (!engine.RenderSheet(job.printedNumber)) {
                    std::fprintf(stderr, "the sheet could not be drawn\n");
                    std::exit(1);
                }
                job.printed = std::make_unique<SheetBitmap>();
                job.printed->copyFrom(*engine.m_pSheet);
                job.conditions = RandomConditions(dpi, random);
            }
            std::atomic<std::size_t> next = 0;
            std::vector<std::thread> workers;
            for (int t = 0; t < threads; ++t) {
                workers.emplace_back([&, t] {
                    for (std::size_t i; (i = next++) < jobs.size();)
                        ReadJob(jobs[i], reader, key, folder / ("page" + std::to_string(t) + ".jpg"), tally);
                });
            }
            for (std::thread& worker : workers)
                worker.join();
        }
        std::fprintf(stderr, "mode %d, %d dpi done\n", mode, dpi);
    }
    engine.ShutdownSheetEngine();
}

// The kernel's peak of the process's resident memory starts again from what it holds now, once the
// allocator has given back what the pages drawn before left free.
void ResetPeak()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The peak resident memory of the process since it was last reset, in MiB, as the kernel counts it.
double PeakMebibytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024;
    }
    return 0;
}

// The peak memory while ordalon-correct's page reader reads 50 pages, and while it reads 500, on
// `threads`; the pages are the scans given, again and again.
void MeasurePeakMemory(const std::vector<fs::path>& files, const PageReader& reader, int threads)
{
    LanguageCode language;
    language.assign("EN");
    std::FILE* nowhere = std::fopen("/dev/null", "w");
    ConsoleReporter reporter(nowhere);
    std::printf("\n| pages read by ordalon-correct's reader, %d threads | peak memory of the process |\n|---|---|\n", threads);
    std::printf("| none, before | %.0f MiB |\n", (ResetPeak(), PeakMebibytes()));
    for (const int count : { 50, 500 }) {
        std::vector<ScanPage> pages;
        for (int i = 0; i < count; ++i) {
            const fs::path& file = files[static_cast<std::size_t>(i) % files.size()];
            pages.push_back({ file, 0, 1, file.filename().string(), file.filename().string(), std::nullopt });
        }
        ResetPeak();
        const int skipped = ReadScanPages(pages, reader, threads, language, reporter, reporter);
        std::printf("| %d (%d skipped) | %.0f MiB |\n", count, skipped, PeakMebibytes());
    }
    std::fclose(nowhere);
}

// Pages per second on one core: each 300 dpi PNG decoded, its frame found and every box read.
void MeasureSpeed(const fs::path& folder, int threads)
{
    LanguageCode language;
    language.assign("EN");
    const SheetSettings settings = DefaultSheetSettings(language);
    StandardErrorMessages messages;
    SheetEngine engine(settings, language, messages);
    if (!engine.InitSheetEngine() || !engine.RenderSheet(-1))
        return;
    const SheetLayout layout(settings);
    constexpr int kPages = 12;
    std::vector<fs::path> files;
    std::mt19937 random(7);
    for (int i = 0; i < kPages; ++i) {
        const ClassSheet sheet = FillAsAClass(layout, static_cast<int>(random() % 100000000), 900 + i);
        files.push_back(folder / ("speed" + std::to_string(i) + ".png"));
        ScanImageFile::save(SimulateScan(*engine.m_pSheet, sheet.penMarks(), RandomConditions(300, random), i), files.back(),
            ScanSaveFormat::Png);
    }
    const PageReader reader(layout, settings.m_nStudentNumberMode, nullptr);
    const auto start = std::chrono::steady_clock::now();
    int read = 0;
    for (const fs::path& file : files) {
        ScanImageFile scan;
        if (scan.open(file)) {
            const std::optional<GreyImage> page = scan.page(0);
            read += page && reader.read(*page) ? 1 : 0;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("\n| reading speed, 300 dpi PNG, one core | %.1f pages per second (%d of %d read) | >= 8 |\n",
        kPages / seconds, read, kPages);
    MeasurePeakMemory(files, reader, threads);
    engine.ShutdownSheetEngine();
}

} // namespace

int main(int argc, char** argv)
{
    const int pagesPerResolution = argc > 1 ? std::max(1, std::atoi(argv[1])) : 28;
    const int threads = argc > 2 ? std::max(1, std::atoi(argv[2])) : 4;
    const fs::path folder = fs::temp_directory_path() / ("ordalon-accuracy-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    fs::copy_file(TIMES_TTF_SOURCE, folder / "times.ttf", fs::copy_options::overwrite_existing);
    fs::current_path(folder);
    Tally tally;
    for (const int mode : { StudentNumberMode::kDigitsWithBoxes, StudentNumberMode::kHandwrittenDigits })
        RunMode(mode, pagesPerResolution, threads, folder, tally);
    PrintTable(tally);
    MeasureSpeed(folder, threads);
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(folder);
    return 0;
}
