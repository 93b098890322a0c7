#pragma once
// Writes the image files of a Save, in this order: the empty model (the clean copy when answers
// were marked, else the sheet), the correction model (when answers were marked),
// one individualized copy per student of the students file, and the numbered copies 1 to N. Each
// sheet is written straight in the output format (WriteSheetImage). The settings are checked and
// the output format resolved once, before the first file: nothing is written when the settings are
// refused or the output format has no meaning, and the copies are drawn without another check.
// Files that could not be written are reported after the copies, one message per reason
// (WriteFailures), and students lines that gave no copy after them, together. Writing the project
// file, stopping the engine and closing the dialog are left to the caller. The copies are drawn
// into the engine's sheet, so the preview and its marks are gone afterwards.
//
// Every file reaches its name only whole (filewriting::writeWholeFile), through a temporary of this
// process's own, so two generations at once in one folder never mix their files; before the first
// file, the temporaries that a killed generation left in the folder are removed.
//
// The sheets are drawn one after another on the caller's thread; their files (and the pages of a
// PDF, when one is given) are made on a pool of SheetWriters, byte for byte as one thread makes
// them, and every message and progress step reaches the caller's sinks on the caller's thread, in
// the order of the sheets. The settings and the language must not change from the check until
// GenerateModels returns.

#include "creator/engine/OutputFormat.h"
#include "creator/engine/ProgressSink.h"
#include "creator/engine/SheetEngine.h"
#include "creator/engine/SheetImageFile.h"
#include "creator/engine/SheetWriters.h"
#include "creator/engine/WriteFailures.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct GenerationResult {
    bool refused = false;            // settings or output format refused: nothing written
    int filesWritten = 0;
    int filesFailed = 0;
    bool studentsFileMissing = false;
    std::vector<int> refusedStudentLines;

    bool complete() const
    {
        return !refused && filesFailed == 0 && !studentsFileMissing && refusedStudentLines.empty();
    }
};

class SheetPdf;

// What a generation writes, and on how many threads.
struct GenerationOutput {
    int threads = SheetWriters::defaultThreads();
    bool images = true;      // the image files of Save
    SheetPdf* pdf = nullptr; // when given, every sheet also becomes its next page
};

class ModelGenerator {
public:
    ModelGenerator(SheetEngine& engine, ProgressSink& progress, GenerationOutput output = {});

    // False, after the message that says why, when the sheet cannot hold the settings or the
    // output format has no meaning. A caller with work between the check and the first file (the
    // main dialog writes the project file) calls it first; GenerateModels calls it otherwise.
    bool AcceptSettings();
    GenerationResult GenerateModels();

private:
    bool isFileOfItsKind(std::string_view nativeName) const;
    std::filesystem::path studentsFilePath() const;
    int countStudents() const;
    void writeIndividualizedCopies();
    void writeNumberedCopies();
    void writeSheet(const SheetBitmap& sheet, const std::string& baseName);
    SheetOutcome writeFiles(SheetPixels& pixels, const std::string& baseName) const;
    void deliver(SheetOutcome& outcome);
    void showError(std::string_view text);

    SheetEngine& m_engine;
    const SheetSettings& m_settings;
    ProgressSink& m_progress;
    GenerationOutput m_output;
    std::optional<OutputFormat> m_format; // once the settings are accepted; read by the writer threads
    // Both only touched on the caller's thread.
    std::vector<std::vector<std::uint16_t>> m_spareStorage;
    std::deque<std::string> m_namesInFlight; // base names submitted and not yet delivered, in order
    std::unique_ptr<SheetWriters> m_writers;
    GenerationResult m_result;
    WriteFailures m_failures;
    int m_position = 0;
};
