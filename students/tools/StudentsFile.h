#pragma once
// The students file that Tarvel writes and Ordalon reads: one line per student, number, TAB, first
// name, TAB, family name, CR LF, in Windows-1252, and one empty line at the end. Its name follows the
// language (StudentsFileName, shared with the reader) and it lives in the folder the caller
// gives, the program's own. This class is the one writer of that file, and one run at a time writes
// it (a lock on the folder). The first save of a run that writes a student asks, when the file holds
// students already, whether to add to them or start a new list; a new list empties the file after
// copying the earlier one beside it as a backup ("students.txt.bak"). Later saves append, and close
// writes the final line end. A line that cannot reach the disk leaves nothing of itself in the file,
// so saving it again writes it once, and a save after the file's folder was removed or the file
// replaced says so rather than write into a file that no name reaches.
//
// The form's boxes and the message boxes belong to the caller, reached through StudentForm and
// MessageSink. One object stands for one run of the program: a new object starts with a file that is
// not yet opened, so its first save asks about what an earlier run left.

#include "platform/text/FolderLock.h"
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
    // Takes the folder's lock that keeps a second run of Tarvel from writing the same students file;
    // when another run holds it, says so and returns false. The first save takes it too.
    bool lockAgainstOtherRuns();
    // Writes the final line end and closes the file when a save opened it, and gives the lock back.
    void close();
    bool isOpen() const { return m_pStudentsFile != nullptr; }

private:
    enum class Opening { Open, Cancelled, Locked, BackupFailed, NotCreated };

    Opening openOnFirstSave(StudentForm& form);
    Opening openAtEnd();
    bool write(const Student& student);
    // False, with the message, when the file's name no longer reaches the file this run writes.
    bool stillReachesFile();

    std::filesystem::path m_folder;
    const LanguageCode& m_language;
    MessageSink& m_messages;
    FolderLock m_lock;
    std::unique_ptr<TextFile> m_pStudentsFile;
    // Set until a save has created the file. It stays set while creation fails, so every save tries
    // again, and it is never set again once the file exists: reopening would empty it.
    bool m_bStudentsFileNotOpened = true;
};
