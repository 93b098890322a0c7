#pragma once
// The command line of ordalon-batch: [--language FR|EN|ES] [--key KEY] [--jobs N]
// [--pdf FILE [--images] [--paper a4|letter]] PROJECT.ini, --help or --version. Arguments arrive in
// UTF-8; the key and the language are kept as typed, the project and the PDF as paths of the file
// system. Parsing reports a usage error as an English sentence (the language is not known before the
// project's folder is).

#include "platform/pdf/SheetPdf.h"

#include <filesystem>
#include <optional>
#include <string>

struct BatchOptions {
    bool help = false;
    bool version = false;
    std::optional<std::string> language;
    std::optional<std::string> key;
    std::optional<int> jobs;                // writer threads; none given: the machine's cores
    std::optional<std::filesystem::path> pdf;
    bool images = false;                    // with a PDF, the image files too
    Paper paper = Paper::A4;
    std::filesystem::path project;

    bool writesImages() const { return !pdf || images; }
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
