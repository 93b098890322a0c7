#pragma once
// The command line of ordalon-batch: [--language FR|EN|ES] [--key KEY] PROJECT.ini, --help or
// --version.
// Arguments arrive in UTF-8; the key and the language are kept as typed, the project as a path of
// the file system. Parsing reports a usage error as an English sentence (the language is not
// known before the project's folder is).

#include <filesystem>
#include <optional>
#include <string>

struct BatchOptions {
    bool help = false;
    bool version = false;
    std::optional<std::string> language;
    std::optional<std::string> key;
    std::filesystem::path project;
};

struct ParsedOptions {
    BatchOptions options;
    std::string error; // empty when the command line was understood
};

ParsedOptions ParseBatchOptions(int argc, const char* const* argv);
// What --help prints.
const char* BatchUsage();
// What --version prints.
std::string BatchVersion();
