#pragma once
// The command line of ordalon-correct: [--language CODE] [--jobs N] [--key KEY] [--out FILE]
// PROJECT.ini SCAN..., --help or --version. Arguments arrive in UTF-8; the scans and the output are
// kept as paths of the file system, beside what every tool's command line holds.

#include "creator/batch/ToolOptions.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Its jobs are the pages read at once.
struct CorrectOptions : ToolOptions {
    std::optional<std::filesystem::path> out;
    std::vector<std::filesystem::path> scans;
};

struct ParsedCorrectOptions {
    CorrectOptions options;
    std::string error; // empty when the command line was understood
};

ParsedCorrectOptions ParseCorrectOptions(int argc, const char* const* argv);
// What --help prints.
const char* CorrectUsage();
