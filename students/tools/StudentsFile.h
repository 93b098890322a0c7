#pragma once
// The students file that Tarvel writes and Ordalon reads: one line per student, number, TAB, first
// name, TAB, family name, CR LF, in Windows-1252, and one empty line at the end. Its name follows the
// language (StudentsFileName, shared with the reader) and it lives in the folder the caller
// gives, the program's own. This class is the one writer of that file: the first save of a run that
// writes a student creates or empties it, after copying the earlier file beside it as a backup
// ("students.txt.bak"), later saves append, and close writes the final line end. A line that cannot
// reach the disk leaves nothing of itself in the file, so saving it again writes it once.
//
// The form's boxes and the message boxes belong to the caller, reached through StudentForm and
// MessageSink. One object stands for one run of the program: a new object starts with a file that is
// not yet opened, so its first save empties what an earlier run left.

#include "shared/LanguageCode.h"
#include "students/tools/StudentForm.h"

#include <filesystem>
#include <memory>

class MessageSink;
class TextFile;

class StudentsFile {
public:
    // The language is read at every save, so the caller may fill its code field afterwards.
    StudentsFile(std::filesystem::path folder, const LanguageCode& language, MessageSink& messages);
    StudentsFile(const StudentsFile&) = delete;
    StudentsFile& operator=(const StudentsFile&) = delete;
    ~StudentsFile();

    std::filesystem::path path() const;
    // The copy of the earlier file: the file's name followed by ".bak".
    std::filesystem::path backupPath() const;

    // The save button: writes the form's student when all three texts are there, tells the user
    // what went wrong otherwise, and clears the form only once the student is in the file.
    SaveOutcome saveEntry(StudentForm& form);
    // Writes the final line end and closes the file when a save opened it; nothing otherwise.
    void close();
    bool isOpen() const { return m_pStudentsFile != nullptr; }

private:
    enum class Opening { Open, BackupFailed, NotCreated };

    Opening openOnFirstSave();
    bool write(const Student& student);

    std::filesystem::path m_folder;
    const LanguageCode& m_language;
    MessageSink& m_messages;
    std::unique_ptr<TextFile> m_pStudentsFile;
    // Set until a save has created the file. It stays set while creation fails, so every save tries
    // again, and it is never set again once the file exists: reopening would empty it.
    bool m_bStudentsFileNotOpened = true;
};
