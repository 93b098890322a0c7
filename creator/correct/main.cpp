/*
 * Passes the parsed options, the usage text and the correction run to RunTool, whose result
 * becomes the exit code.
 */
#include "creator/batch/RunTool.h"
#include "creator/correct/CorrectOptions.h"
#include "creator/correct/CorrectRun.h"

int main(int argc, char** argv)
{
    const ParsedCorrectOptions parsed = ParseCorrectOptions(argc, argv);
    return RunTool("ordalon-correct", CorrectUsage(), parsed.options, parsed.error,
        [&](ConsoleReporter& reporter) { return RunCorrection(parsed.options, reporter); });
}
