// Every reader of the two programs given a path that is no file of its kind at all: a folder, a
// named pipe, a device that never ends, and a file far larger than any real one. Each refuses it
// at once with the message it gives for a file that does not open, and loses nothing it held.

#include "../students/tools/EntryForm.h"
#include "creator/engine/ProjectFile.h"

#include "creator/correct/ScanDocument.h"
#include "creator/engine/StudentsFileReader.h"
#include "platform/text/Cp1252.h"
#include "platform/text/FileNames.h"
#include "platform/workbook/ClassListWorkbook.h"
#include "shared/LanguageFile.h"
#include "students/marks/CMarksEditor.h"
#include "students/tools/ExcelConversion.h"
#include "support/CurrentFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace {

enum class BadFile {
    Folder,
    NamedPipe,
    Device,
    HundredMegabytes,
};

// Makes the bad file at path; a device cannot be made without privileges, so it is linked.
void make(BadFile kind, const std::filesystem::path& path)
{
    switch (kind) {
    case BadFile::Folder:
        std::filesystem::create_directory(path);
        break;
    case BadFile::NamedPipe:
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        break;
    case BadFile::Device:
        std::filesystem::create_symlink("/dev/zero", path);
        break;
    case BadFile::HundredMegabytes:
        // Lines of a project file, then a sparse tail: the size is what counts.
        std::ofstream(path, std::ios::binary) << "40\r\n4\r\nTitre\r\n";
        std::filesystem::resize_file(path, 100u << 20);
        break;
    }
}

} // namespace

TEST(BadInputFiles, EveryReaderRefusesAtOnceWithItsOpenMessageAndLosesNothing)
{
    const struct {
        BadFile kind;
        const char* name;
        const char* marksReason;
    } cases[] = {
        { BadFile::Folder, "folder", "c'est un dossier" },
        { BadFile::NamedPipe, "named pipe", "ce n'est pas un fichier ordinaire" },
        { BadFile::Device, "device", "ce n'est pas un fichier ordinaire" },
        { BadFile::HundredMegabytes, "100 MB file", "le fichier est bien trop grand" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedCurrentFolder folder;
        const auto bad = folder.path() / "bad";
        make(c.kind, bad);

        // Ordalon's project file: not opened, and the settings on screen are kept.
        LanguageCode french;
        french.assign("FR");
        SheetSettings settings = DefaultSheetSettings(french);
        settings.m_nQuestionCount = 37;
        EXPECT_FALSE(LoadProjectFile(bad, settings).opened);
        EXPECT_EQ(settings.m_nQuestionCount, 37);

        // The students file of the individualized copies.
        StudentsFileReader students;
        EXPECT_FALSE(students.open(bad));

        // A scan given to the correcting tool.
        ScanDocument scan;
        EXPECT_FALSE(scan.open(bad));

        // The language file counts as missing.
        std::filesystem::rename(bad, folder.path() / "language.cfg");
        LanguageCode language;
        EXPECT_FALSE(LanguageFileOpens());
        ReadLanguageCode(language);
        EXPECT_EQ(language, "EN");
        std::filesystem::rename(folder.path() / "language.cfg", bad);

        // The marks editor names the file and the reason, and keeps the rows it had read.
        MessageRecorder marksMessages;
        CMarksEditor editor(marksMessages);
        ASSERT_TRUE(editor.OpenMarksFile(TEST_DATA_DIR "/../students/marks/files/fr-identite.htm"));
        const int rows = editor.ReadOpenedFileIntoTable();
        EXPECT_FALSE(editor.OpenMarksFile(bad));
        ASSERT_EQ(marksMessages.shown.size(), 1u);
        EXPECT_NE(marksMessages.shown[0].text.find(filenames::windows1252Name(bad)), std::string::npos);
        EXPECT_NE(marksMessages.shown[0].text.find(std::string(cp1252::fromUtf8(c.marksReason))), std::string::npos)
            << marksMessages.shown[0].text;
        EXPECT_EQ(editor.m_table.GetCount(), rows);

        // Tarvel's workbook conversion shows its open message and keeps the student being typed.
        MessageRecorder messages;
        StudentsFile file(folder.path(), french, messages);
        EntryForm form(file);
        form.boxes = { "20240001", "Jean", "Dupont" };
        ClassListWorkbook workbook;
        ExcelConversion conversion(workbook, form, messages, french);
        conversion.OpenChosenWorkbook(filenames::windows1252Name(bad));
        const ShownMessage openMessage { "Impossible d'ouvrir le fichier Excel \"" + filenames::windows1252Name(bad) + "\"",
            "Erreur", MessageIcon::Error };
        EXPECT_EQ(messages.shown, std::vector<ShownMessage> { openMessage });
        EXPECT_EQ(form.boxes, (Student { "20240001", "Jean", "Dupont" }));
    }
}
