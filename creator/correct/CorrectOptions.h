#pragma once
// The command line of ordalon-correct: [--language FR|EN|ES] [--jobs N] [--key KEY] [--out FILE]
// PROJECT.ini SCAN..., or --help. Arguments arrive in UTF-8; the key and the language are kept as
// typed, the project, the scans and the output as paths of the file system. Parsing reports a
// usage error as an English sentence (the language is not known before the project's folder is).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct CorrectOptions {
    bool help = false;
    std::optional<std::string> language;
    std::optional<std::string> key;
    std::optional<std::filesystem::path> out;
    int jobs = 0; // 0: one per core
    std::filesystem::path project;
    std::vector<std::filesystem::path> scans;
};

struct ParsedCorrectOptions {
    CorrectOptions options;
    std::string error; // empty when the command line was understood
};

ParsedCorrectOptions ParseCorrectOptions(int argc, const char* const* argv);
// What --help prints.
const char* CorrectUsage();
