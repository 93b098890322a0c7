/*
 * Parses the command line and lets RunTool decide whether the batch runs; its result becomes the
 * exit status.
 */
#include "creator/batch/BatchOptions.h"
#include "creator/batch/BatchRun.h"
#include "creator/batch/RunTool.h"

int main(int argc, char** argv)
{
    const ParsedOptions parsed = ParseBatchOptions(argc, argv);
    return RunTool("ordalon-batch", BatchUsage(), parsed.options, parsed.error,
        [&](ConsoleReporter& reporter) { return RunBatch(parsed.options, reporter); });
}
