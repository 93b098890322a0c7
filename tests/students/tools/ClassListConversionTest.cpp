#include "students/tools/ExcelConversion.h"

#include "EntryForm.h"

#include "platform/text/Cp1252.h"
#include "platform/workbook/ClassListWorkbook.h"
#include "support/CurrentFolder.h"
#include "support/FileContents.h"

#include <gtest/gtest.h>

namespace {

const std::filesystem::path kClassLists = TEST_DATA_DIR "/class_lists";

// Tarvel's conversion with the provider the program uses, in a folder of its own.
struct ClassListRun {
    explicit ClassListRun(const std::filesystem::path& folder)
        : file(folder, language, messages)
    {
        language.assign("FR");
    }

    LanguageCode language;
    MessageRecorder messages;
    StudentsFile file;
    EntryForm form { file };
    ClassListWorkbook workbook;
    ExcelConversion conversion { workbook, form, messages, language };
};

const ShownMessage kEndOfList { std::string("Il n'y a plus d'étudiants. Cliquez sur OK pour sauvegarder et quitter"_w1252),
    "Fin", MessageIcon::None };

} // namespace

// Each class list, as the program that wrote it wrote it, converted whole: the students file is the
// one expected for it, byte for byte. LibreOffice's .ods names no active table, so its first sheet
// is converted; its Windows-1252 export wrote "A" for the "Ł" that code page lacks.
TEST(ClassListConversion, EveryKindOfClassListGivesItsStudentsFile)
{
    const struct {
        const char* list;
        const char* expected;
    } cases[] = {
        { "openpyxl.xlsx", "class.txt" },
        { "libreoffice.xlsx", "class.txt" },
        { "libreoffice.ods", "class_archive.txt" },
        { "odfpy.ods", "class.txt" },
        { "libreoffice_semicolon_utf8.csv", "class.txt" },
        { "libreoffice_comma_cp1252.csv", "class_libreoffice_cp1252.txt" },
        { "school_export_bom.csv", "class.txt" },
    };
    for (const auto& c : cases) {
        ScopedCurrentFolder folder;
        ClassListRun run(folder.path());
        run.conversion.OpenChosenWorkbook((kClassLists / c.list).string());
        run.conversion.OnConvertAll();
        run.file.close();
        EXPECT_EQ(run.messages.shown, std::vector { kEndOfList }) << c.list;
        EXPECT_EQ(ReadBytes(run.file.path()), ReadBytes(kClassLists / c.expected)) << c.list;
    }
}

// A file that holds no class list after one that did: the open message, and the students already
// saved stay in the students file.
TEST(ClassListConversion, AFileThatIsNoClassListIsRefusedAndKeepsTheStudentsSaved)
{
    const std::filesystem::path sheets = TEST_DATA_DIR "/../../platform/workbook/sheets";
    for (const auto& refused : { sheets / "bomb.xlsx", sheets / "truncated.xlsx", sheets / "not_a_workbook.zip" }) {
        ScopedCurrentFolder folder;
        ClassListRun run(folder.path());
        run.conversion.OpenChosenWorkbook((kClassLists / "openpyxl.xlsx").string());
        run.conversion.OnConvertAll();
        run.messages.shown.clear();

        run.conversion.OpenChosenWorkbook(refused.string());
        const ShownMessage openMessage { "Impossible d'ouvrir le fichier Excel \"" + refused.string() + "\"", "Erreur",
            MessageIcon::Error };
        EXPECT_EQ(run.messages.shown, std::vector { openMessage });
        EXPECT_FALSE(run.conversion.HasWorksheet());
        run.conversion.OnNextStudent();
        run.file.close();
        EXPECT_EQ(ReadBytes(run.file.path()), ReadBytes(kClassLists / "class.txt")) << refused;
    }
}
