#include "creator/correct/CorrectRun.h"

#include "creator/batch/AnswerKey.h"
#include "creator/batch/ToolProject.h"
#include "creator/correct/CorrectTexts.h"
#include "creator/correct/ScanDocument.h"
#include "creator/correct/ScanPages.h"
#include "creator/engine/EngineTexts.h"
#include "creator/engine/OutputFormat.h"
#include "creator/engine/SheetEngine.h"
#include "creator/engine/SheetLayout.h"
#include "creator/engine/StudentsFileReader.h"
#include "creator/reader/ClassMarks.h"
#include "creator/reader/PageMarking.h"
#include "creator/reader/PageReader.h"
#include "platform/text/FileNames.h"
#include "platform/text/FileWriting.h"
#include "shared/ErrorMessage.h"
#include "shared/StudentsFileName.h"
#include "shared/marksfile/MarksFileTexts.h"

#include <algorithm>
#include <system_error>
#include <thread>

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;

GreyImage SheetImage(const SheetBitmap& sheet)
{
    GreyImage image(SheetBitmap::kWidth, SheetBitmap::kHeight, 255);
    const std::vector<std::uint32_t> rows = sheet.rgbRows(0, SheetBitmap::kHeight);
    for (std::size_t i = 0; i < rows.size(); ++i)
        image.pixels[i] = static_cast<std::uint8_t>(rows[i] >> 8 & 0xFF);
    return image;
}

// The sheet the key is read from: the engine's sheet marked with --key, or the correction model.
std::optional<GreyImage> KeySheet(const CorrectOptions& options, SheetEngine& engine, const SheetLayout& layout,
    const LanguageCode& language, ConsoleReporter& reporter)
{
    if (options.key) {
        const AnswerKey key(*options.key);
        if (const auto problem = key.problem(layout, language)) {
            showError(reporter, *problem, language);
            return std::nullopt;
        }
        key.markOn(engine, layout);
        return SheetImage(*engine.m_pSheet);
    }
    const auto format = OutputFormatFor(engine.settings().m_nOutputFormat);
    const std::string model = engine.settings().m_strCorrectionModelName + std::string(format ? format->extension : ".bmp");
    ScanDocument file;
    std::optional<GreyImage> image = file.open(filenames::nativePath(model)) ? file.page(0) : std::nullopt;
    if (!image)
        showError(reporter, NoCorrectionModelText(language, model), language);
    return image;
}

std::optional<CorrectionKey> ReadKey(const GreyImage& sheet, const PageReader& reader, std::string_view name,
    const LanguageCode& language, ConsoleReporter& reporter)
{
    const std::optional<PageReading> reading = reader.read(sheet);
    std::optional<CorrectionKey> key = reading ? CorrectionKey::FromReading(*reading) : std::nullopt;
    if (!key)
        showError(reporter, ModelUnreadableText(language, name), language);
    return key;
}

std::optional<std::vector<StudentRecord>> ClassList(const LanguageCode& language)
{
    StudentsFileReader reader;
    if (!reader.open(filenames::nativePath(StudentsFileName(language))))
        return std::nullopt;
    std::vector<StudentRecord> students;
    int line = 0;
    for (std::optional<StudentRecord> student; reader.nextLine(line, student);) {
        if (student)
            students.push_back(*student);
    }
    return students;
}

// The link is the scan's path from the marks file's folder, with the page when it has several.
std::string ScanLink(const ScanPage& page, const std::filesystem::path& marksFolder)
{
    std::error_code error;
    std::filesystem::path relative = std::filesystem::relative(page.file, marksFolder, error);
    if (error || relative.empty())
        relative = page.file;
    return MarksFileLink(filenames::windows1252Name(relative.generic_string()), page.index, page.pageCount);
}

// A name that the marks file cannot hold as it is gets a look-alike there; the teacher is told which.
void NameStandIns(const std::vector<MarksRow>& rows, const LanguageCode& language, ConsoleReporter& reporter)
{
    for (const MarksRow& row : rows) {
        for (const std::string* name : { &row.familyName, &row.firstName }) {
            if (const std::string written = MarksFileName(*name); written != *name)
                showError(reporter, NameWrittenAsText(language, *name, written), language);
        }
    }
}

// The marks file reaches its name whole, from a temporary of this run's own, so that two runs at once
// never mix their rows; a killed run's temporary is cleared by the next one.
std::optional<std::error_code> WriteMarksFile(const std::filesystem::path& file, const std::string& bytes)
{
    const std::string name = file.filename().string();
    filewriting::removeDeadLeftovers(file.parent_path(), [&](std::string_view finalName) { return finalName == name; });
    const filewriting::WriteResult written = filewriting::writeWholeFile(file, bytes);
    if (written.ok())
        return std::nullopt;
    if (written.failure == filewriting::WriteFailure::ReadOnly)
        return std::make_error_code(std::errc::permission_denied);
    return std::error_code(written.errorNumber, std::generic_category());
}

std::filesystem::path Absolute(const std::filesystem::path& path, const std::filesystem::path& start)
{
    return path.is_absolute() ? path : start / path;
}

} // namespace

int RunCorrection(const CorrectOptions& options, ConsoleReporter& reporter)
{
    const std::filesystem::path start = std::filesystem::current_path();
    std::vector<std::filesystem::path> scans;
    for (const auto& scan : options.scans)
        scans.push_back(Absolute(scan, start).lexically_normal());
    const std::optional<ToolProject> project = ToolProjectOpener(reporter).open(options.project, options.language);
    if (!project)
        return kFailure;
    const LanguageCode& language = project->language;
    const SheetSettings& settings = project->settings;
    const std::filesystem::path out = options.out
        ? Absolute(*options.out, start).lexically_normal()
        : std::filesystem::current_path() / filenames::nativePath(settings.m_strProjectName + std::string(MarksFileSuffix(language)));

    SheetEngine engine(settings, language, reporter);
    if (!engine.InitSheetEngine() || !engine.RenderSheet(-1))
        return kFailure;
    const SheetLayout layout(settings);
    const PageReader keyReader(layout, settings.m_nStudentNumberMode, nullptr);
    const std::optional<GreyImage> keySheet = KeySheet(options, engine, layout, language, reporter);
    const std::optional<CorrectionKey> key = keySheet
        ? ReadKey(*keySheet, keyReader, options.key ? *options.key : settings.m_strCorrectionModelName, language, reporter)
        : std::nullopt;
    if (!key) {
        engine.ShutdownSheetEngine();
        return kFailure;
    }
    std::optional<PrintedDigits> printedDigits;
    if (settings.m_nStudentNumberMode == StudentNumberMode::kHandwrittenDigits)
        printedDigits.emplace(engine);
    const PageReader reader(layout, settings.m_nStudentNumberMode, printedDigits ? &*printedDigits : nullptr);

    int failures = 0;
    std::vector<ScanPage> pages = ListScanPages(scans, start, language, reporter, failures);
    const int jobs = options.jobs.value_or(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    failures += ReadScanPages(pages, reader, jobs, language, reporter);
    engine.ShutdownSheetEngine();
    // A table of absent students would replace the marks of an earlier run for nothing.
    if (std::none_of(pages.begin(), pages.end(), [](const ScanPage& page) { return page.reading.has_value(); })) {
        showError(reporter, NoPageReadText(language, filenames::windows1252Name(out)), language);
        return kFailure;
    }

    std::vector<MarkedPage> marked;
    std::vector<std::string> markedNames;
    for (const ScanPage& page : pages) {
        if (page.reading) {
            marked.push_back({ page.reading->studentNumber, key->rightAnswers(*page.reading), page.reading->doubt,
                ScanLink(page, out.parent_path()) });
            markedNames.push_back(page.name);
        }
    }
    for (const auto& group : PagesSharingANumber(marked)) {
        std::vector<std::string> names;
        for (const std::size_t i : group) {
            marked[i].doubt = true;
            names.push_back(markedNames[i]);
        }
        showError(reporter, SharedNumberText(language, *marked[group.front()].number, names), language);
    }
    const auto students = ClassList(language);
    const auto rows = ClassMarks(marked, students, layout.questionCount());
    const IdentityColumns identity = students ? IdentityColumns::With : IdentityColumns::Without;
    NameStandIns(rows, language, reporter);
    if (const auto problem = WriteMarksFile(out, MarksFileBytes(rows, identity, language))) {
        showError(reporter, MarksFileFailedText(language, filenames::windows1252Name(out), SystemReasonText(language, *problem)),
            language);
        return kFailure;
    }
    return failures == 0 ? kSuccess : kFailure;
}
