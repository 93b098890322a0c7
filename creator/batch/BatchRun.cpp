#include "creator/batch/BatchRun.h"

#include "creator/batch/AnswerKey.h"
#include "creator/batch/ToolProject.h"
#include "creator/engine/EngineTexts.h"
#include "creator/engine/ModelGenerator.h"
#include "creator/engine/SheetEngine.h"
#include "creator/engine/SheetLayout.h"

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;

} // namespace

int RunBatch(const BatchOptions& options, ConsoleReporter& reporter)
{
    std::optional<ToolProject> project = OpenToolProject(options.project, options.language, reporter);
    if (!project)
        return kFailure;
    const LanguageCode& language = project->language;
    const SheetSettings& settings = project->settings;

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
    const GenerationResult result = ModelGenerator(engine, reporter).GenerateModels();
    engine.ShutdownSheetEngine();
    return result.complete() ? kSuccess : kFailure;
}
