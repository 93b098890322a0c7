#include "creator/batch/RunTool.h"

#include "platform/text/BrokenPipes.h"
#include "shared/ProgramVersion.h"

#include <cstdio>

int RunTool(const char* name, const char* usage, const ToolOptions& options, const std::string& error,
    const std::function<int(ConsoleReporter&)>& run)
{
    constexpr int kUsageError = 2;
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
        std::fprintf(stderr, "%s: %s\nTry %s --help.\n", name, error.c_str(), name);
        return kUsageError;
    }
    ConsoleReporter reporter(stderr);
    return run(reporter);
}
