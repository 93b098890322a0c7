/*
 * Carries one correction from the options to three files: the marks file, then the answers file,
 * then the statistics workbook. Pages are listed and read first, then joined with the answers kept
 * from an earlier run, and only the readings settled that way are scored. The files are written in
 * that order and the first that fails ends the run, so the marks file can exist without the other
 * two. Problems with single pages are shown and passed over, while those counted as failures turn
 * the exit status to 1 at the end.
 */
#include "creator/correct/CorrectRun.h"

#include "creator/answers/AnswersFile.h"
#include "creator/batch/ToolProject.h"
#include "creator/answers/AnswersWorkbook.h"
#include "creator/correct/CorrectTexts.h"
#include "creator/correct/CorrectionSetup.h"
#include "creator/correct/EarlierAnswers.h"
#include "creator/correct/OnePagePerNumber.h"
#include "creator/correct/PageAnswers.h"
#include "creator/correct/ScanPages.h"
#include "creator/engine/EngineTexts.h"
#include "creator/engine/SheetLayout.h"
#include "creator/reader/ClassMarks.h"
#include "creator/reader/PageMarking.h"
#include "creator/reader/PageReader.h"
#include "platform/text/FileNames.h"
#include "platform/text/FileWriting.h"
#include "shared/ErrorMessage.h"
#include "shared/marksfile/MarksFileTexts.h"

#include <algorithm>
#include <system_error>
#include <thread>

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;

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

// Gives both kinds of write failure one form that SystemReasonText() can word. A read-only file is
// reported as permission denied, without looking at errorNumber; other failures use their error
// number.
std::error_code ReasonOf(const filewriting::WriteResult& failed)
{
    if (failed.failure == filewriting::WriteFailure::ReadOnly)
        return std::make_error_code(std::errc::permission_denied);
    return std::error_code(failed.errorNumber, std::generic_category());
}

// The marks file and the answers file reach their names whole, from a temporary of this run's own,
// so that two runs at once never mix their rows; a killed run's temporary is cleared by the next one.
std::optional<std::error_code> WriteRunFile(const std::filesystem::path& file, const std::string& bytes)
{
    filewriting::removeDeadLeftoversOf(file);
    const filewriting::WriteResult written = filewriting::writeWholeFile(file, bytes);
    // An empty result means success, so the callers test for a problem rather than for a success.
    if (written.ok())
        return std::nullopt;
    return ReasonOf(written);
}

// Names the questions and digit columns of a doubtful page, so that the teacher knows where to look.
void ReportDoubts(const PageReading& reading, std::string_view page, const LanguageCode& language, ConsoleReporter& reporter)
{
    std::vector<std::string> places;
    for (std::size_t question = 0; question < reading.answers.size(); ++question) {
        const auto& boxes = reading.answers[question];
        // One doubtful box is enough to name the question, and it is named once however many of
        // its boxes are in doubt. The index counts from 0 and the text from 1, so index 4 is shown
        // as question 5.
        if (std::find(boxes.begin(), boxes.end(), BoxState::Doubt) != boxes.end())
            places.push_back(QuestionPlace(language, static_cast<int>(question) + 1));
    }
    for (std::size_t position = 0; position < reading.digits.size(); ++position) {
        // A question mark stands in the number for a digit that was not settled: "12?4" names
        // digit 3.
        if (reading.digits[position] == '?')
            places.push_back(DigitPlace(language, static_cast<int>(position) + 1));
    }
    if (!places.empty())
        showError(reporter, DoubtsText(language, page, places), language);
}

std::filesystem::path Absolute(const std::filesystem::path& path, const std::filesystem::path& start)
{
    return path.is_absolute() ? path : start / path;
}

} // namespace

int RunCorrection(const CorrectOptions& options, ConsoleReporter& reporter)
{
    // Must be taken before the project is opened, because opening it changes the current folder.
    // Relative scans and a relative --out mean the folder where the user typed them.
    const std::filesystem::path start = std::filesystem::current_path();
    std::vector<std::filesystem::path> scans;
    // With the start folder F, "scans/../a.png" becomes "F/a.png". The normalising works on the
    // text alone and does not ask the file system.
    for (const auto& scan : options.scans)
        scans.push_back(Absolute(scan, start).lexically_normal());
    const std::optional<ToolProject> project = ToolProjectOpener(reporter).open(options.project, options.language);
    if (!project)
        return kFailure;
    const LanguageCode& language = project->language;
    const SheetSettings& settings = project->settings;
    // Without --out, the current folder is by now the project's own, so a project named exam gets
    // "exam - marks.htm" there in English.
    const std::filesystem::path out = options.out
        ? Absolute(*options.out, start).lexically_normal()
        : std::filesystem::current_path() / filenames::nativePath(settings.m_strProjectName + std::string(MarksFileSuffix(language)));

    std::unique_ptr<CorrectionSetup> setup = CorrectionSetup::start(settings, language, options.key, reporter);
    if (!setup)
        return kFailure;
    const SheetLayout& layout = setup->layout();
    const CorrectionKey& key = setup->key();

    // Counts from the listing and from the reading add up here. They do not stop the run, but the
    // last line turns a count above 0 into status 1 even when the files were written.
    int failures = 0;
    std::vector<ScanPage> pages = ListScanPages(scans, start, language, reporter, failures);
    // hardware_concurrency() may answer 0 when the number of cores is not known, hence the floor
    // of one thread.
    const int jobs = options.jobs.value_or(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    failures += ReadScanPages(pages, setup->reader(), jobs, language, reporter, reporter);
    // A table of absent students would replace the marks of an earlier run for nothing.
    if (std::none_of(pages.begin(), pages.end(), [](const ScanPage& page) { return page.reading.has_value(); })) {
        showError(reporter, NoPageReadText(language, filenames::windows1252Name(out)), language);
        return kFailure;
    }

    const auto students = ClassList(language);
    // The answers file and the workbook follow the marks file's folder, so --out moves all three,
    // while their names still come from the project.
    const std::filesystem::path answersFile
        = out.parent_path() / filenames::nativePath(settings.m_strProjectName + std::string(AnswersFile::suffix(language)));
    // Read before anything is written, since this same file is replaced further down.
    const EarlierAnswers earlier = ReadEarlierAnswers(answersFile, language, reporter);

    // readPages and answers grow together, so index i means the same page in both; the scoring
    // loop relies on it. The pointers refer into pages, which must not grow or shrink from here
    // on.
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
    // Must come before the scoring loop, which settles each reading with the entry of answers at
    // the same index.
    if (earlier.table)
        KeepSettled(answers, *earlier.table);

    std::vector<MarkedPage> marked;
    for (std::size_t i = 0; i < readPages.size(); ++i) {
        // The score, the student's number and the doubts reported are all taken from the settled
        // reading, not from the raw one that the scan gave.
        const PageReading settled = SettledReading(*readPages[i]->reading, answers[i]);
        const int right = key.rightAnswers(settled);
        answers[i].points = right;
        answers[i].name = StudentName(students, settled.studentNumber);
        ReportDoubts(settled, readPages[i]->name, language, reporter);
        marked.push_back({ settled.studentNumber, right, settled.doubt, ScanLink(*readPages[i], out.parent_path()) });
    }
    std::vector<std::string> pageNames;
    for (const ScanPage* page : readPages)
        pageNames.push_back(page->name);
    // Only the marks are reduced to one page per number. The answers table below is built from
    // answers, which still holds the pages set aside here.
    marked = OnePagePerNumber(marked, pageNames, language, reporter);
    const auto rows = ClassMarks(marked, students, layout.questionCount());
    // Without a students file there are no names to show, so the marks file is written without the
    // identity columns.
    const IdentityColumns identity = students ? IdentityColumns::With : IdentityColumns::Without;
    NameStandIns(rows, language, reporter);
    if (const auto problem = WriteRunFile(out, MarksFileBytes(rows, identity, language))) {
        showError(reporter, MarksFileFailedText(language, filenames::windows1252Name(out), SystemReasonText(language, *problem)),
            language);
        return kFailure;
    }
    // Said only after the marks file is written, since the message is about what that file leaves
    // out.
    if (!skipped.empty())
        showError(reporter, SkippedPagesText(language, filenames::windows1252Name(out.filename()), skipped), language);
    // An earlier answers file that must not be replaced ends the run with status 1. The marks file
    // is already in place by then, but neither the answers file nor the workbook is written.
    if (!earlier.replaceable)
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
        showError(reporter,
            WorkbookFailedText(language, filenames::windows1252Name(workbookFile), SystemReasonText(language, ReasonOf(workbook))),
            language);
        return kFailure;
    }
    return failures == 0 ? kSuccess : kFailure;
}
