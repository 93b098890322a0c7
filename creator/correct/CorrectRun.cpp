#include "creator/correct/CorrectRun.h"

#include "creator/answers/AnswersFile.h"
#include "creator/batch/AnswerKey.h"
#include "creator/batch/ToolProject.h"
#include "creator/correct/CorrectTexts.h"
#include "creator/correct/PageAnswers.h"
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
#include "platform/text/FileReading.h"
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
// Far above the answers of thousands of pages of a hundred questions.
constexpr std::uintmax_t kLargestAnswersFile = 64 << 20;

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
        if (const auto problem = key.problem(layout, KeyLength::EveryQuestion, language)) {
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

// The marks file and the answers file reach their names whole, from a temporary of this run's own,
// so that two runs at once never mix their rows; a killed run's temporary is cleared by the next one.
std::optional<std::error_code> WriteRunFile(const std::filesystem::path& file, const std::string& bytes)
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

// The teacher's settled cells of an earlier run over the same scans. An earlier file that cannot be
// read is named and left as it was, so that nothing the teacher settled is lost.
std::optional<AnswersTable> EarlierAnswers(const std::filesystem::path& file, const LanguageCode& language,
    ConsoleReporter& reporter, bool& replaceable)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return std::nullopt;
    const std::string name = filenames::windows1252Name(file.filename());
    const FileContents contents = ReadWholeFile(file, kLargestAnswersFile);
    AnswersFileProblem problem;
    std::optional<AnswersTable> table = contents.errorNumber == 0 ? AnswersFile::read(contents.bytes, problem) : std::nullopt;
    if (contents.errorNumber != 0)
        showError(reporter,
            AnswersFileKeptText(language,
                AnswersFileUnreadableText(language, name, SystemReasonText(language, std::error_code(contents.errorNumber, std::generic_category())))),
            language);
    else if (!table)
        showError(reporter, AnswersFileKeptText(language, AnswersFile::problemText(language, name, problem)), language);
    replaceable = table.has_value();
    return table;
}

std::string StudentName(const std::optional<std::vector<StudentRecord>>& students, std::optional<int> number)
{
    for (const StudentRecord& student : students ? *students : std::vector<StudentRecord> {}) {
        if (number == student.number)
            return student.familyName + " " + student.firstName;
    }
    return {};
}

// Names the questions and digit columns of a doubtful page, so that the teacher knows where to look.
void ReportDoubts(const PageReading& reading, std::string_view page, const LanguageCode& language, ConsoleReporter& reporter)
{
    std::vector<std::string> places;
    for (std::size_t question = 0; question < reading.answers.size(); ++question) {
        const auto& boxes = reading.answers[question];
        if (std::find(boxes.begin(), boxes.end(), BoxState::Doubt) != boxes.end())
            places.push_back(QuestionPlace(language, static_cast<int>(question) + 1));
    }
    for (std::size_t position = 0; position < reading.digits.size(); ++position) {
        if (reading.digits[position] == '?')
            places.push_back(DigitPlace(language, static_cast<int>(position) + 1));
    }
    if (!places.empty())
        showError(reporter, DoubtsText(language, page, places), language);
}

// A number on several pages stays one student: the first page is its row, marked as a doubt, and
// the pages after it are named and left out of the class.
std::vector<MarkedPage> OnePagePerNumber(std::vector<MarkedPage> marked, const std::vector<const ScanPage*>& pages,
    const LanguageCode& language, ConsoleReporter& reporter)
{
    std::vector<bool> repeated(marked.size(), false);
    for (const auto& group : PagesSharingANumber(marked)) {
        std::vector<std::string> names;
        for (const std::size_t i : group) {
            repeated[i] = i != group.front();
            names.push_back(pages[i]->name);
        }
        marked[group.front()].doubt = true;
        showError(reporter, SharedNumberText(language, *marked[group.front()].number, names), language);
    }
    std::vector<MarkedPage> kept;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        if (!repeated[i])
            kept.push_back(marked[i]);
    }
    return kept;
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

    const auto students = ClassList(language);
    const std::filesystem::path answersFile
        = out.parent_path() / filenames::nativePath(settings.m_strProjectName + std::string(AnswersFile::suffix(language)));
    bool answersReplaceable = true;
    const std::optional<AnswersTable> earlier = EarlierAnswers(answersFile, language, reporter, answersReplaceable);

    std::vector<const ScanPage*> readPages;
    std::vector<AnsweredPage> answers;
    std::vector<std::string> skipped;
    for (const ScanPage& page : pages) {
        if (!page.reading)
            skipped.push_back(page.name);
        else if (page.reading->unmarked)
            showError(reporter, EmptyModelText(language, page.name), language);
        else {
            readPages.push_back(&page);
            answers.push_back(PageAnswers(page.scan, page.index + 1, *page.reading));
        }
    }
    if (earlier)
        KeepSettled(answers, *earlier);

    std::vector<MarkedPage> marked;
    for (std::size_t i = 0; i < readPages.size(); ++i) {
        const PageReading settled = SettledReading(*readPages[i]->reading, answers[i]);
        const int right = key->rightAnswers(settled);
        answers[i].points = right;
        answers[i].name = StudentName(students, settled.studentNumber);
        ReportDoubts(settled, readPages[i]->name, language, reporter);
        marked.push_back({ settled.studentNumber, right, settled.doubt, ScanLink(*readPages[i], out.parent_path()) });
    }
    marked = OnePagePerNumber(marked, readPages, language, reporter);
    const auto rows = ClassMarks(marked, students, layout.questionCount());
    const IdentityColumns identity = students ? IdentityColumns::With : IdentityColumns::Without;
    NameStandIns(rows, language, reporter);
    if (const auto problem = WriteRunFile(out, MarksFileBytes(rows, identity, language))) {
        showError(reporter, MarksFileFailedText(language, filenames::windows1252Name(out), SystemReasonText(language, *problem)),
            language);
        return kFailure;
    }
    if (!skipped.empty())
        showError(reporter, SkippedPagesText(language, filenames::windows1252Name(out.filename()), skipped), language);
    if (!answersReplaceable)
        return kFailure;
    if (const auto problem = WriteRunFile(answersFile, AnswersFile::bytes({ layout.questionCount(), answers }, language))) {
        showError(reporter,
            AnswersFileFailedText(language, filenames::windows1252Name(answersFile), SystemReasonText(language, *problem)), language);
        return kFailure;
    }
    return failures == 0 ? kSuccess : kFailure;
}
