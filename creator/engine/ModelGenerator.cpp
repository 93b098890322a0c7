#include "creator/engine/ModelGenerator.h"

#include "creator/engine/EngineTexts.h"
#include "creator/engine/OutputFormat.h"
#include "creator/engine/StudentsFileReader.h"
#include "platform/text/FileNames.h"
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

ModelGenerator::ModelGenerator(SheetEngine& engine, ProgressSink& progress)
    : m_engine(engine)
    , m_settings(engine.settings())
    , m_progress(progress)
    , m_exporter(engine.settings(), engine.language(), engine.messages())
{
}

GenerationResult ModelGenerator::GenerateModels()
{
    m_result = {};
    m_position = 0;
    if (!m_engine.AcceptSettings()) {
        m_result.refused = true;
        return m_result;
    }
    if (!OutputFormatFor(m_settings.m_nOutputFormat)) {
        m_engine.messages().showError(NoOutputFormatText(m_engine.language()), m_engine.language());
        m_result.refused = true;
        return m_result;
    }

    // Counted wide: a copy count near the top of the int range would otherwise overflow the sum.
    const long long range = 1LL + (writesCorrectionModel() ? 1 : 0)
        + (m_settings.m_nCopyCount > 0 ? m_settings.m_nCopyCount : 0)
        + (!writesCorrectionModel() && m_settings.m_bIndividualized ? countStudents() : 0);
    m_progress.setRange(static_cast<int>(std::min<long long>(range, INT_MAX)));
    m_progress.setPosition(0, {}, false);

    const SheetBitmap& emptyModel = m_engine.m_bMarksMade ? *m_engine.m_pCleanSheet : *m_engine.m_pSheet;
    writeSheet(emptyModel, m_settings.m_strEmptyModelName, ImageKind::Model);
    if (writesCorrectionModel())
        writeSheet(*m_engine.m_pSheet, m_settings.m_strCorrectionModelName, ImageKind::Model);
    else if (m_settings.m_bIndividualized)
        writeIndividualizedCopies();
    writeNumberedCopies();

    if (!m_result.refusedStudentLines.empty()) {
        m_engine.messages().showError(
            RefusedStudentLinesText(m_engine.language(), m_result.refusedStudentLines), m_engine.language());
    }
    return m_result;
}

bool ModelGenerator::writesCorrectionModel() const
{
    return m_engine.m_bMarksMade && !m_settings.m_bIndividualized;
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
        m_engine.messages().showError(
            StudentsFileMissingText(m_engine.language(), StudentsFileName(m_engine.language())), m_engine.language());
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
        m_engine.RenderSheet(student->number, student->identity());
        writeSheet(*m_engine.m_pSheet, std::to_string(student->number), ImageKind::Copy);
    }
}

void ModelGenerator::writeNumberedCopies()
{
    // Counting the copies done rather than the next number keeps the loop inside the int range.
    for (int done = 0; done < m_settings.m_nCopyCount; ++done) {
        const int number = done + 1;
        m_engine.RenderSheet(number);
        writeSheet(*m_engine.m_pSheet, numberedCopyName(number), ImageKind::Copy);
    }
}

void ModelGenerator::writeSheet(const SheetBitmap& sheet, const std::string& baseName, ImageKind kind)
{
    const auto format = *OutputFormatFor(m_settings.m_nOutputFormat);
    const std::string bmpName = baseName + ".bmp";
    const bool bmpWritten = sheet.saveBmp(filenames::nativePath(bmpName));
    // A BMP that could not be written is never converted: a read-only file of that name left from an
    // earlier run would otherwise pass for this sheet and then be deleted. With a conversion asked
    // for, the message is the conversion's, as when the load of a BMP that was never written fails.
    const bool written = bmpWritten && (!format.conversion || m_exporter.ExportImage(bmpName, baseName, kind));
    if (!bmpWritten) {
        m_engine.messages().showError(format.conversion ? ConversionErrorText(m_engine.language(), format.extension)
                                                        : BmpWriteFailedText(m_engine.language(), bmpName),
            m_engine.language());
    }
    ++(written ? m_result.filesWritten : m_result.filesFailed);
    m_progress.setPosition(++m_position, baseName + std::string(format.extension), written);
}
