#include "creator/batch/BatchRun.h"

#include "creator/batch/AnswerKey.h"
#include "creator/batch/BatchTexts.h"
#include "creator/engine/EngineTexts.h"
#include "creator/engine/ModelGenerator.h"
#include "creator/engine/SheetEngine.h"
#include "creator/engine/SheetLayout.h"
#include "creator/shell/ProjectFile.h"
#include "shared/LanguageFile.h"
#include "platform/pdf/SheetPdf.h"
#include "platform/text/Cp1252.h"
#include "platform/text/FileNames.h"

#include <system_error>

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;

LanguageCode chooseLanguage(const BatchOptions& options)
{
    LanguageCode language;
    if (options.language)
        language.assign(*options.language);
    else
        ReadLanguageCode(language);
    return language;
}

// The sheets as pages, then the file; false after its message when the file could not be written.
bool writePdf(const SheetPdf& pdf, const std::filesystem::path& file, const std::filesystem::path& typed,
    const LanguageCode& language, ConsoleReporter& reporter)
{
    const std::string shownName = filenames::windows1252Name(typed);
    if (const auto problem = pdf.write(file)) {
        reporter.showError(PdfWriteFailedText(language, shownName, cp1252::fromUtf8(*problem)), language);
        return false;
    }
    reporter.pdfWritten(shownName, pdf.pageCount());
    return true;
}

} // namespace

int RunBatch(const BatchOptions& options, ConsoleReporter& reporter)
{
    // The PDF's name is read from where the tool was started, as the project's is.
    const std::filesystem::path pdfFile = options.pdf ? std::filesystem::absolute(*options.pdf) : std::filesystem::path();
    const std::filesystem::path projectFile = options.project.filename();
    const std::string projectName = filenames::windows1252Name(projectFile);
    std::error_code folderError;
    if (options.project.has_parent_path())
        std::filesystem::current_path(options.project.parent_path(), folderError);

    const LanguageCode language = chooseLanguage(options);
    SheetSettings settings = DefaultSheetSettings(language);
    const ProjectLoad load = folderError ? ProjectLoad {} : LoadProjectFile(projectFile, settings);
    if (!load.opened) {
        reporter.showError(std::string(ProjectFileOpenErrorText(language)) + " " + projectName, language);
        return kFailure;
    }
    if (!load.unreadLines.empty()) {
        reporter.showError(ProjectLinesText(language, projectName, load.unreadLines), language);
        return kFailure;
    }
    settings.m_strProjectName = ProjectNameFromPath(projectName);
    DeriveModelNames(settings, language);

    SheetEngine engine(settings, language, reporter);
    if (!engine.InitSheetEngine() || !engine.RenderSheet(-1))
        return kFailure;
    engine.TakeCleanCopy();
    if (options.key) {
        const SheetLayout layout(settings);
        const AnswerKey key(*options.key);
        if (const auto problem = key.problem(layout, language)) {
            reporter.showError(*problem, language);
            return kFailure;
        }
        key.markOn(engine, layout);
    }
    GenerationOutput output;
    if (options.jobs)
        output.threads = *options.jobs;
    output.images = options.writesImages();
    std::optional<SheetPdf> pdf;
    if (options.pdf)
        output.pdf = &pdf.emplace(cp1252::toUtf8(settings.m_strProjectName), options.paper);
    const GenerationResult result = ModelGenerator(engine, reporter, output).GenerateModels();
    engine.ShutdownSheetEngine();
    const bool pdfWritten = !pdf || (!result.refused && writePdf(*pdf, pdfFile, *options.pdf, language, reporter));
    return result.complete() && pdfWritten ? kSuccess : kFailure;
}
