#include "creator/correct/CorrectRun.h"

#include "creator/answers/AnswersFile.h"
#include "creator/batch/AnswerKey.h"
#include "creator/batch/ToolProject.h"
#include "creator/answers/AnswersWorkbook.h"
#include "creator/correct/CorrectTexts.h"
#include "creator/correct/CorrectionSetup.h"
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
    filewriting::removeDeadLeftoversOf(file);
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

    std::unique_ptr<CorrectionSetup> setup = CorrectionSetup::start(settings, language, options.key, reporter);
    if (!setup)
        return kFailure;
    const SheetLayout& layout = setup->layout();
    const CorrectionKey& key = setup->key();

    int failures = 0;
    std::vector<ScanPage> pages = ListScanPages(scans, start, language, reporter, failures);
    const int jobs = options.jobs.value_or(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    failures += ReadScanPages(pages, setup->reader(), jobs, language, reporter, reporter);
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
        const int right = key.rightAnswers(settled);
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
    const AnswersTable table { layout.questionCount(), answers };
    if (const auto problem = WriteRunFile(answersFile, AnswersFile::bytes(table, language))) {
        showError(reporter,
            AnswersFileFailedText(language, filenames::windows1252Name(answersFile), SystemReasonText(language, *problem)), language);
        return kFailure;
    }
    const std::filesystem::path workbookFile
        = out.parent_path() / filenames::nativePath(settings.m_strProjectName + AnswersWorkbook::suffix(language));
    if (const filewriting::WriteResult workbook = AnswersWorkbook(table, key.letters(), layout.answerCount(), language).write(workbookFile);
        !workbook.ok()) {
        const std::error_code reason = workbook.failure == filewriting::WriteFailure::ReadOnly
            ? std::make_error_code(std::errc::permission_denied)
            : std::error_code(workbook.errorNumber, std::generic_category());
        showError(reporter, WorkbookFailedText(language, filenames::windows1252Name(workbookFile), SystemReasonText(language, reason)),
            language);
        return kFailure;
    }
    return failures == 0 ? kSuccess : kFailure;
}
