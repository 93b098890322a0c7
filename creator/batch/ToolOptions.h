#pragma once
// What the command lines of the tools have in common: --help, --version, the language and the key
// as typed, the number of threads and the project as a path of the file system.

#include "shared/LanguageCode.h"

#include <filesystem>
#include <optional>
#include <string>

struct ToolOptions {
    bool help = false;
    bool version = false;
    std::optional<std::string> language;
    std::optional<std::string> key;
    std::optional<int> jobs; // none given: one per core of the machine
    std::filesystem::path project;
    // The language of the command line's errors and of "Try ... --help.": the code after the last
    // valid --language, wherever it stands, else English. The project's language.cfg is not asked,
    // since the project may be what the command line failed to give.
    LanguageCode usageLanguage;
};
