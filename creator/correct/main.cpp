#include "creator/batch/ConsoleReporter.h"
#include "creator/correct/CorrectOptions.h"
#include "creator/correct/CorrectRun.h"

#include <cstdio>

int main(int argc, char** argv)
{
    constexpr int kUsageError = 2;
    const ParsedCorrectOptions parsed = ParseCorrectOptions(argc, argv);
    if (parsed.options.help) {
        std::fputs(CorrectUsage(), stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "ordalon-correct: %s\nTry ordalon-correct --help.\n", parsed.error.c_str());
        return kUsageError;
    }
    ConsoleReporter reporter(stderr);
    return RunCorrection(parsed.options, reporter);
}
