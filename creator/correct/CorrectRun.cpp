#include "creator/correct/CorrectRun.h"

#include "creator/batch/ToolProject.h"
#include "creator/correct/CorrectTexts.h"
#include "creator/correct/CorrectionSetup.h"
#include "creator/correct/ScanPages.h"
#include "creator/engine/EngineTexts.h"
#include "creator/engine/SheetLayout.h"
#include "creator/reader/ClassMarks.h"
#include "creator/reader/PageMarking.h"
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

    std::vector<MarkedPage> marked;
    std::vector<std::string> markedNames;
    for (const ScanPage& page : pages) {
        if (page.reading) {
            marked.push_back({ page.reading->studentNumber, key.rightAnswers(*page.reading), page.reading->doubt,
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
