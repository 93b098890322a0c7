#include "students/tools/StudentsFile.h"

#include "platform/text/Cp1252.h"
#include "platform/text/FileNames.h"
#include "platform/text/FileWriting.h"
#include "platform/text/Substitute.h"
#include "platform/text/TextFile.h"
#include "shared/ErrorMessage.h"
#include "shared/LocalizedText.h"
#include "shared/StudentsFileName.h"

#include <string>

namespace {

constexpr auto kOrder = TextOrder::FrenchEnglishElseSpanish;

// Workbook cells can hold a TAB or a line break; written as they are they would split the line or the
// student for every reader of the file, so each becomes a blank.
std::string fieldForLine(std::string_view text)
{
    std::string field(text);
    for (char& c : field) {
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    }
    return field;
}

bool isComplete(const Student& student)
{
    return !student.number.empty() && !student.firstName.empty() && !student.familyName.empty();
}

// Each message quotes the path of the file it is about.
constexpr LocalizedText kNotCreated {
    "Impossible de créer le fichier des étudiants \"%1\". L'étudiant n'a pas été enregistré."_w1252,
    "Unable to create the students file \"%1\". The student was not saved."_w1252,
    "Imposible crear el fichero de estudiantes \"%1\". El estudiante no se ha grabado."_w1252,
};

constexpr LocalizedText kNotWritten {
    "Impossible d'écrire dans le fichier des étudiants \"%1\". L'étudiant n'a peut-être pas été enregistré."_w1252,
    "Unable to write to the students file \"%1\". The student may not have been saved."_w1252,
    "Imposible escribir en el fichero de estudiantes \"%1\". El estudiante quizás no se ha grabado."_w1252,
};

constexpr LocalizedText kNotBackedUp {
    "Impossible de garder une copie de l'ancien fichier des étudiants dans \"%1\". Le fichier n'a pas été vidé et l'étudiant n'a pas été enregistré."_w1252,
    "Unable to keep a copy of the earlier students file as \"%1\". The file was not emptied and the student was not saved."_w1252,
    "Imposible guardar una copia del fichero de estudiantes anterior en \"%1\". El fichero no se ha vaciado y el estudiante no se ha grabado."_w1252,
};

std::string withQuotedPath(const LanguageCode& language, const LocalizedText& pattern, const std::filesystem::path& path)
{
    return substitute(pattern.in(language, kOrder), { filenames::windows1252Name(path) });
}

} // namespace

StudentsFile::StudentsFile(std::filesystem::path folder, const LanguageCode& language, MessageSink& messages)
    : m_folder(std::move(folder))
    , m_language(language)
    , m_messages(messages)
{
}

StudentsFile::~StudentsFile()
{
    close();
}

std::filesystem::path StudentsFile::path() const
{
    return m_folder / filenames::nativePath(StudentsFileName(m_language));
}

SaveOutcome StudentsFile::saveEntry(StudentForm& form)
{
    const Student student = form.readForm();
    // A refused entry touches no file, so a slip on the empty form cannot empty an earlier list.
    if (!isComplete(student)) {
        constexpr LocalizedText text { "L'une des données est manquante"_w1252, "A data is missing"_w1252,
            "Falta uno de los datos"_w1252 };
        showError(m_messages, text.in(m_language, kOrder), m_language);
        return SaveOutcome::MissingData;
    }
    switch (openOnFirstSave()) {
    case Opening::Open:
        break;
    case Opening::BackupFailed:
        showError(m_messages, withQuotedPath(m_language, kNotBackedUp, backupPath()), m_language);
        return SaveOutcome::NotSaved;
    case Opening::NotCreated:
        showError(m_messages, withQuotedPath(m_language, kNotCreated, path()), m_language);
        return SaveOutcome::NotSaved;
    }
    if (!write(student)) {
        // A full disk shows only when the line is handed to the system; the user keeps the entry.
        showError(m_messages, withQuotedPath(m_language, kNotWritten, path()), m_language);
        return SaveOutcome::NotSaved;
    }
    form.showStudent({});
    return SaveOutcome::Written;
}

void StudentsFile::close()
{
    if (!m_pStudentsFile)
        return;
    m_pStudentsFile->write("\n");
    m_pStudentsFile->close();
    m_pStudentsFile.reset();
}

std::filesystem::path StudentsFile::backupPath() const
{
    std::filesystem::path backup = path();
    backup += ".bak";
    return backup;
}

// The list an earlier run left is copied beside the file before the file is emptied; without that
// copy the file is not touched.
StudentsFile::Opening StudentsFile::openOnFirstSave()
{
    if (!m_bStudentsFileNotOpened)
        return m_pStudentsFile ? Opening::Open : Opening::NotCreated;
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path(), ignored) && !filewriting::hasReadOnlyAttribute(path())
        && !filewriting::copyFile(path(), backupPath()).ok())
        return Opening::BackupFailed;
    auto file = std::make_unique<TextFile>();
    if (!file->open(path(), TextFile::Mode::Write))
        return Opening::NotCreated;
    m_pStudentsFile = std::move(file);
    m_bStudentsFileNotOpened = false;
    return Opening::Open;
}

bool StudentsFile::write(const Student& student)
{
    return m_pStudentsFile->writeWholeOrNothing(fieldForLine(student.number) + "\t" + fieldForLine(student.firstName)
        + "\t" + fieldForLine(student.familyName) + "\n");
}
