#include "students/tools/StudentsFile.h"

#include "platform/text/Cp1252.h"
#include "platform/text/FileNames.h"
#include "platform/text/FileReading.h"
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

constexpr LocalizedText kNoLongerThere {
    "Le fichier des étudiants \"%1\" n'est plus là : son dossier a été supprimé ou déplacé, ou le fichier remplacé. L'étudiant n'a pas été enregistré."_w1252,
    "The students file \"%1\" is no longer there: its folder was removed or moved, or the file replaced. The student was not saved."_w1252,
    "El fichero de estudiantes \"%1\" ya no está: su carpeta se ha borrado o movido, o el fichero se ha sustituido. El estudiante no se ha grabado."_w1252,
};

constexpr LocalizedText kAlreadyOpen {
    "Tarvel est déjà ouvert sur le fichier des étudiants \"%1\". Terminez la saisie dans l'autre fenêtre de Tarvel : celle-ci n'enregistre aucun étudiant."_w1252,
    "Tarvel is already open on the students file \"%1\". Finish the entry in the other Tarvel window: this one saves no student."_w1252,
    "Tarvel ya está abierto con el fichero de estudiantes \"%1\". Termine la entrada en la otra ventana de Tarvel: esta no graba ningún estudiante."_w1252,
};

constexpr LocalizedText kAddOrStartAgain {
    "Le fichier des étudiants \"%1\" contient déjà des étudiants.\n\nAjouter les nouveaux étudiants à la suite, ou commencer une nouvelle liste ? L'ancienne liste est alors gardée dans \"%2\"."_w1252,
    "The students file \"%1\" already holds students.\n\nAdd the new students after them, or start a new list? The old list is then kept as \"%2\"."_w1252,
    "El fichero de estudiantes \"%1\" ya contiene estudiantes.\n\n¿Añadir los nuevos estudiantes a continuación, o empezar una lista nueva? La lista anterior se guarda entonces en \"%2\"."_w1252,
};
constexpr LocalizedText kAdd { "Ajouter", "Add", "Añadir"_w1252 };
constexpr LocalizedText kNewList { "Nouvelle liste", "New list", "Lista nueva" };
constexpr LocalizedText kCancel { "Annuler", "Cancel", "Cancelar" };

// A file holds students when it has a line that is not blank; one that cannot be read but is not
// empty is taken to hold some, so that it is never emptied without the question.
bool holdsStudents(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) == 0)
        return false;
    const FileContents contents = ReadWholeFile(path, TextFile::kLargestRead);
    if (contents.errorNumber)
        return true;
    return contents.bytes.find_first_not_of(" \t\r\n") != std::string::npos;
}

// The end of the file's last line that holds anything, its own line end included: the empty line
// that closing wrote after it would otherwise stand between the earlier students and the new ones.
std::size_t endOfLastLine(std::string_view bytes)
{
    const std::size_t last = bytes.find_last_not_of("\r\n");
    if (last == std::string_view::npos)
        return 0;
    const std::string_view after = bytes.substr(last + 1);
    return last + 1 + (after.starts_with("\r\n") ? 2 : after.starts_with("\n") ? 1 : 0);
}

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
    switch (openOnFirstSave(form)) {
    case Opening::Open:
        break;
    case Opening::Cancelled:
        return SaveOutcome::NotSaved;
    case Opening::Locked:
        showError(m_messages, withQuotedPath(m_language, kAlreadyOpen, path()), m_language);
        return SaveOutcome::NotSaved;
    case Opening::BackupFailed:
        showError(m_messages, withQuotedPath(m_language, kNotBackedUp, backupPath()), m_language);
        return SaveOutcome::NotSaved;
    case Opening::NotCreated:
        showError(m_messages, withQuotedPath(m_language, kNotCreated, path()), m_language);
        return SaveOutcome::NotSaved;
    }
    // A line written to a file that no name reaches any more is lost with it: the name is checked
    // before the line goes, and again after, for a folder removed meanwhile.
    if (!stillReachesFile())
        return SaveOutcome::NotSaved;
    if (!write(student)) {
        // A full disk shows only when the line is handed to the system; the user keeps the entry.
        showError(m_messages, withQuotedPath(m_language, kNotWritten, path()), m_language);
        return SaveOutcome::NotSaved;
    }
    if (!stillReachesFile())
        return SaveOutcome::NotSaved;
    form.showStudent({});
    return SaveOutcome::Written;
}

bool StudentsFile::stillReachesFile()
{
    if (m_pStudentsFile->isStillAt(path()))
        return true;
    showError(m_messages, withQuotedPath(m_language, kNoLongerThere, path()), m_language);
    return false;
}

// A folder that cannot be locked because it is missing is no other run's; the first save then tells
// why the file cannot be created there, and tries the lock again at each save.
bool StudentsFile::lockAgainstOtherRuns()
{
    if (m_lock.tryLock(m_folder) != FolderLock::Outcome::HeldElsewhere)
        return true;
    showError(m_messages, withQuotedPath(m_language, kAlreadyOpen, path()), m_language);
    return false;
}

void StudentsFile::close()
{
    m_lock.unlock();
    if (!m_pStudentsFile)
        return;
    // Each line was handed to the system as it was saved; the end of the session also waits for the
    // disk, once, rather than at every line of a long conversion.
    m_pStudentsFile->write("\n");
    m_pStudentsFile->sync();
    m_pStudentsFile->close();
    m_pStudentsFile.reset();
}

std::filesystem::path StudentsFile::backupPath() const
{
    std::filesystem::path backup = path();
    backup += ".bak";
    return backup;
}

// The list an earlier run left is kept unless the user starts a new one; a new list copies it beside
// the file before the file is emptied, and without that copy the file is not touched. A file that
// holds no student is neither asked about nor copied, so an empty copy never replaces a real one.
StudentsFile::Opening StudentsFile::openOnFirstSave(StudentForm& form)
{
    if (!m_bStudentsFileNotOpened)
        return m_pStudentsFile ? Opening::Open : Opening::NotCreated;
    if (m_lock.tryLock(m_folder) == FolderLock::Outcome::HeldElsewhere)
        return Opening::Locked;
    ListStart start = ListStart::NewList;
    if (holdsStudents(path())) {
        start = form.askListStart({ substitute(kAddOrStartAgain.in(m_language, kOrder),
                                        { filenames::windows1252Name(path()), filenames::windows1252Name(backupPath()) }),
            std::string(kAdd.in(m_language, kOrder)), std::string(kNewList.in(m_language, kOrder)),
            std::string(kCancel.in(m_language, kOrder)) });
    }
    switch (start) {
    case ListStart::Cancel:
        return Opening::Cancelled;
    case ListStart::AddToList:
        return openAtEnd();
    case ListStart::NewList:
        break;
    }
    if (holdsStudents(path()) && !filewriting::hasReadOnlyAttribute(path())
        && !filewriting::copyFile(path(), backupPath()).ok())
        return Opening::BackupFailed;
    auto file = std::make_unique<TextFile>();
    if (!file->open(path(), TextFile::Mode::Truncate))
        return Opening::NotCreated;
    m_pStudentsFile = std::move(file);
    m_bStudentsFileNotOpened = false;
    return Opening::Open;
}

StudentsFile::Opening StudentsFile::openAtEnd()
{
    const FileContents contents = ReadWholeFile(path(), TextFile::kLargestRead);
    if (contents.errorNumber)
        return Opening::NotCreated;
    // Opened once before it is cut, so that a file that cannot be written is left whole, and again
    // after, at its new end.
    auto file = std::make_unique<TextFile>();
    if (!file->open(path(), TextFile::Mode::Append))
        return Opening::NotCreated;
    const std::size_t end = endOfLastLine(contents.bytes);
    std::error_code error;
    std::filesystem::resize_file(path(), end, error);
    if (error || !file->open(path(), TextFile::Mode::Append))
        return Opening::NotCreated;
    // A last line that a hand ended without a line end gets one before the first new student.
    if (end > 0 && contents.bytes[end - 1] != '\n' && !file->writeWholeOrNothing("\n"))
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
