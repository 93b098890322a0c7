#pragma once
// The command line of ordalon-batch: [--language CODE] [--key KEY] [--jobs N]
// [--pdf FILE [--images] [--paper a4|letter]] PROJECT.ini, --help or --version. Arguments arrive in
// UTF-8; the PDF is kept as a path of the file system, beside what every tool's command line holds.

#include "creator/batch/ToolOptions.h"
#include "platform/pdf/SheetPdf.h"

#include <filesystem>
#include <optional>
#include <string>

// Its jobs are the threads that write the files.
struct BatchOptions : ToolOptions {
    std::optional<std::filesystem::path> pdf;
    bool images = false;                    // with a PDF, the image files too
    Paper paper = Paper::A4;

    bool writesImages() const { return !pdf || images; }
};

struct ParsedOptions {
    BatchOptions options;
    std::string error; // empty when the command line was understood
};

ParsedOptions ParseBatchOptions(int argc, const char* const* argv);
// What --help prints.
const char* BatchUsage();
