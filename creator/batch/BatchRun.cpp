/*
 * Takes one engine from the project's settings to the finished files. The order matters: the sheet
 * is rendered, copied while still unmarked, marked with the key, and only then handed to the
 * generator, which also receives the PDF to fill. Any failure before the generation returns at
 * once with the failure status.
 */
#include "creator/batch/BatchRun.h"

#include "creator/batch/AnswerKey.h"
#include "creator/batch/BatchTexts.h"
#include "creator/batch/ToolProject.h"
#include "creator/engine/EngineTexts.h"
#include "creator/engine/ModelGenerator.h"
#include "creator/engine/SheetEngine.h"
#include "creator/engine/SheetLayout.h"
#include "platform/pdf/SheetPdf.h"
#include "platform/text/Cp1252.h"
#include "platform/text/FileNames.h"
#include "shared/ErrorMessage.h"

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;

// The sheets as pages, then the file; false after its message when the file could not be written.
bool writePdf(const SheetPdf& pdf, const std::filesystem::path& typed, const LanguageCode& language,
    ConsoleReporter& reporter)
{
    // The name as typed serves only the messages; the place to write to was given to the PDF when
    // it was made.
    const std::string shownName = filenames::windows1252Name(typed);
    if (const auto problem = pdf.write()) {
        showError(reporter, PdfWriteFailedText(language, shownName, SystemReasonText(language, *problem)), language);
        return false;
    }
    reporter.pdfWritten(shownName, pdf.pageCount());
    return true;
}

} // namespace

int RunBatch(const BatchOptions& options, ConsoleReporter& reporter)
{
    // The PDF's name is read from where the tool was started, as the project's is, before the
    // tool moves into the project's folder.
    const std::filesystem::path pdfFile = options.pdf ? std::filesystem::absolute(*options.pdf) : std::filesystem::path();
    std::optional<ToolProject> project = ToolProjectOpener(reporter).open(options.project, options.language);
    if (!project)
        return kFailure;
    const LanguageCode& language = project->language;
    const SheetSettings& settings = project->settings;

    // settings and language are references into project, which therefore has to outlive the
    // engine.
    SheetEngine engine(settings, language, reporter);
    if (!engine.InitSheetEngine() || !engine.RenderSheet(-1))
        return kFailure;
    // Has to come before markOn, or the copy would carry the key's marks.
    engine.TakeCleanCopy();
    if (options.key) {
        const SheetLayout layout(settings);
        const AnswerKey key(*options.key);
        // A short key is accepted: three items on a sheet of 20 questions leave the last 17
        // unmarked.
        if (const auto problem = key.problem(layout, KeyLength::UpToTheSheets, language)) {
            showError(reporter, *problem, language);
            return kFailure;
        }
        key.markOn(engine, layout);
    }
    GenerationOutput output;
    if (options.jobs)
        output.threads = *options.jobs;
    output.images = options.writesImages();
    // Declared outside the condition because output keeps a pointer to it, which the generator
    // uses later.
    std::optional<SheetPdf> pdf;
    if (options.pdf)
        output.pdf = &pdf.emplace(cp1252::toUtf8(settings.m_strProjectName), options.paper, pdfFile);
    const GenerationResult result = ModelGenerator(engine, reporter, output).GenerateModels();
    engine.ShutdownSheetEngine();
    // A refused generation writes no PDF. One that was merely incomplete still writes it, but the
    // run returns failure.
    const bool pdfWritten = !pdf || (!result.refused && writePdf(*pdf, *options.pdf, language, reporter));
    return result.complete() && pdfWritten ? kSuccess : kFailure;
}
