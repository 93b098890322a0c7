/*
 * Answers the command line in a fixed order: help first, then version, then a usage error, and
 * only after these the tool's own run. So --help typed beside a bad option still prints the usage
 * and ends with 0.
 */
#include "creator/batch/RunTool.h"

#include "platform/text/BrokenPipes.h"
#include "platform/text/Substitute.h"
#include "shared/LocalizedText.h"
#include "shared/ProgramVersion.h"

#include <cstdio>

int RunTool(const char* name, const char* usage, const ToolOptions& options, const std::string& error,
    const std::function<int(ConsoleReporter&)>& run)
{
    constexpr int kUsageError = 2;
    // Comes before the first write, since even the usage text may go to a closed pipe.
    ignoreBrokenPipes();
    if (options.help) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s %s\n", name, kProgramVersion);
        return 0;
    }
    if (!error.empty()) {
        constexpr LocalizedText tryHelp { "Essayez %1 --help.", "Try %1 --help.", "Pruebe %1 --help." };
        const std::string hint = substitute(tryHelp.in(options.usageLanguage, TextOrder::FrenchEnglishElseSpanish), { name });
        std::fprintf(stderr, "%s: %s\n%s\n", name, error.c_str(), hint.c_str());
        return kUsageError;
    }
    ConsoleReporter reporter(stderr);
    return run(reporter);
}
