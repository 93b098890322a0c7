#include "creator/engine/ModelGenerator.h"

#include "creator/engine/EngineTexts.h"
#include "creator/engine/StudentsFileReader.h"
#include "platform/pdf/SheetPdf.h"
#include "platform/text/FileNames.h"
#include "shared/ErrorMessage.h"
#include "shared/StudentsFileName.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

std::string numberedCopyName(int number)
{
    char name[16];
    std::snprintf(name, sizeof name, "%08d", number);
    return name;
}

} // namespace

ModelGenerator::ModelGenerator(SheetEngine& engine, ProgressSink& progress, GenerationOutput output)
    : m_engine(engine)
    , m_settings(engine.settings())
    , m_progress(progress)
    , m_output(output)
    , m_failures(engine.language())
{
}

GenerationResult ModelGenerator::GenerateModels()
{
    m_result = {};
    m_failures = WriteFailures(m_engine.language());
    m_position = 0;
    if (!m_format && !AcceptSettings()) {
        m_result.refused = true;
        return m_result;
    }

    // Counted wide: a copy count near the top of the int range would otherwise overflow the sum.
    const long long range = 1LL + (m_engine.m_bMarksMade ? 1 : 0)
        + (m_settings.m_nCopyCount > 0 ? m_settings.m_nCopyCount : 0)
        + (m_settings.m_bIndividualized ? countStudents() : 0);
    m_progress.setRange(static_cast<int>(std::min<long long>(range, INT_MAX)));
    m_progress.showStart();

    if (m_output.images)
        filewriting::removeDeadLeftovers(".", [this](std::string_view name) { return isFileOfItsKind(name); });
    m_writers = std::make_unique<SheetWriters>(m_output.threads, [this](SheetOutcome& outcome) { deliver(outcome); });
    const SheetBitmap& emptyModel = m_engine.m_bMarksMade ? *m_engine.m_pCleanSheet : *m_engine.m_pSheet;
    writeSheet(emptyModel, m_settings.m_strEmptyModelName);
    // The correction model goes with individualized copies too, so that their scans are corrected
    // from it later without the key being typed again.
    if (m_engine.m_bMarksMade)
        writeSheet(*m_engine.m_pSheet, m_settings.m_strCorrectionModelName);
    if (m_settings.m_bIndividualized)
        writeIndividualizedCopies();
    writeNumberedCopies();
    m_writers->drain();

    for (const std::string& text : m_failures.texts(*m_format))
        showError(text);
    if (!m_result.refusedStudentLines.empty())
        showError(RefusedStudentLinesText(m_engine.language(), m_result.refusedStudentLines));
    m_writers.reset();
    m_spareStorage.clear();
    m_namesInFlight.clear();
    return m_result;
}

bool ModelGenerator::AcceptSettings()
{
    if (!m_engine.AcceptSettings())
        return false;
    m_format = OutputFormatFor(m_settings.m_nOutputFormat);
    if (!m_format)
        showError(NoOutputFormatText(m_engine.language()));
    return m_format.has_value();
}

// A model of this project or a copy, in any output format: what a generation killed midway left.
bool ModelGenerator::isFileOfItsKind(std::string_view nativeName) const
{
    const std::string name = filenames::windows1252Name(std::filesystem::path(nativeName));
    return std::any_of(kOutputFormats.begin(), kOutputFormats.end(), [&](const OutputFormat& format) {
        if (!name.ends_with(format.extension))
            return false;
        const std::string_view base(name.data(), name.size() - format.extension.size());
        return base == m_settings.m_strEmptyModelName || base == m_settings.m_strCorrectionModelName
            || (!base.empty() && std::all_of(base.begin(), base.end(), [](char c) { return c >= '0' && c <= '9'; }));
    });
}

std::filesystem::path ModelGenerator::studentsFilePath() const
{
    return filenames::nativePath(StudentsFileName(m_engine.language()));
}

// The students are counted before the first file is written, so the range is known from the start.
int ModelGenerator::countStudents() const
{
    StudentsFileReader students;
    return students.open(studentsFilePath()) ? students.countStudents() : 0;
}

void ModelGenerator::writeIndividualizedCopies()
{
    StudentsFileReader students;
    if (!students.open(studentsFilePath())) {
        showError(StudentsFileMissingText(m_engine.language(), StudentsFileName(m_engine.language())));
        m_result.studentsFileMissing = true;
        return;
    }
    int lineNumber = 0;
    std::optional<StudentRecord> student;
    while (students.nextLine(lineNumber, student)) {
        if (!student) {
            m_result.refusedStudentLines.push_back(lineNumber);
            continue;
        }
        m_engine.drawSheet(student->number, student->identity());
        writeSheet(*m_engine.m_pSheet, std::to_string(student->number));
    }
}

void ModelGenerator::writeNumberedCopies()
{
    // Counting the copies done rather than the next number keeps the loop inside the int range.
    for (int done = 0; done < m_settings.m_nCopyCount; ++done) {
        const int number = done + 1;
        m_engine.drawSheet(number, std::nullopt);
        writeSheet(*m_engine.m_pSheet, numberedCopyName(number));
    }
}

// The sheet becomes plain pixels here, on the drawing thread, in the storage of a sheet already
// done when there is one; the files are made from that copy.
void ModelGenerator::writeSheet(const SheetBitmap& sheet, const std::string& baseName)
{
    // Two sheets of one name (two students with one number) must not be written at once, and the
    // later one must be written last, as it is on one thread.
    if (std::find(m_namesInFlight.begin(), m_namesInFlight.end(), baseName) != m_namesInFlight.end())
        m_writers->drain();
    m_namesInFlight.push_back(baseName);
    std::vector<std::uint16_t> storage;
    if (!m_spareStorage.empty()) {
        storage = std::move(m_spareStorage.back());
        m_spareStorage.pop_back();
    }
    m_writers->submit([this, pixels = sheet.pixels(std::move(storage)), baseName]() mutable {
        return writeFiles(pixels, baseName);
    });
}

// Runs on a writer thread: it reads the output format, which stays as it is meanwhile.
SheetOutcome ModelGenerator::writeFiles(SheetPixels& pixels, const std::string& baseName) const
{
    SheetOutcome outcome;
    outcome.fileName = baseName;
    if (m_output.images) {
        outcome.fileName += m_format->extension;
        outcome.result = WriteSheetImage(pixels, baseName, *m_format);
    }
    if (m_output.pdf)
        outcome.page = FlateImage::compressGrey(pixels.width(), pixels.height(), pixels.greyRows());
    outcome.spareStorage = pixels.takeWords();
    return outcome;
}

// Runs on the caller's thread, sheet after sheet in order.
void ModelGenerator::deliver(SheetOutcome& outcome)
{
    if (outcome.page)
        m_output.pdf->addPage(*outcome.page);
    m_spareStorage.push_back(std::move(outcome.spareStorage));
    m_namesInFlight.pop_front();
    const bool written = outcome.result.ok();
    ++(written ? m_result.filesWritten : m_result.filesFailed);
    if (!written)
        m_failures.add(outcome.fileName, outcome.result);
    m_progress.setPosition(++m_position, outcome.fileName, written);
}

// A message of the drawing thread waits for the sheets before it, so that it comes in its place.
void ModelGenerator::showError(std::string_view text)
{
    if (m_writers)
        m_writers->drain();
    ::showError(m_engine.messages(), text, m_engine.language());
}
