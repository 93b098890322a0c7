#pragma once
// What the main function of every tool does with its parsed command line: --help prints the usage
// and --version the tool's name and the package's version on standard output; a usage error is
// said on standard error with "Try NAME --help.", in the usage language, and ends with status 2;
// otherwise the run reports on standard error and its result is the exit status. A standard error or
// output that nobody reads any more (a closed pipe) leaves the lines unshown and the run going.

#include "creator/batch/ConsoleReporter.h"
#include "creator/batch/ToolOptions.h"

#include <functional>
#include <string>

int RunTool(const char* name, const char* usage, const ToolOptions& options, const std::string& error,
    const std::function<int(ConsoleReporter&)>& run);
