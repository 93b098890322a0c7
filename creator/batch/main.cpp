#include "creator/batch/BatchOptions.h"
#include "creator/batch/BatchRun.h"
#include "creator/batch/ConsoleReporter.h"

#include <cstdio>

int main(int argc, char** argv)
{
    constexpr int kUsageError = 2;
    const ParsedOptions parsed = ParseBatchOptions(argc, argv);
    if (parsed.options.help) {
        std::fputs(BatchUsage(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::fputs(BatchVersion().c_str(), stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "ordalon-batch: %s\nTry ordalon-batch --help.\n", parsed.error.c_str());
        return kUsageError;
    }
    ConsoleReporter reporter(stderr);
    return RunBatch(parsed.options, reporter);
}
