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
    explicit ClassListRun(const std::filesystem::path& folder, const char* code = "FR")
        : file(folder, language, messages)
    {
        language.assign(code);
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

// School exports put a title above the headers and name the columns in their own language, which
// need not be the interface's. Headers below the tenth row are not looked for: row 1 is then the
// header row, and the empty row below it ends the list at once.
TEST(ClassListConversion, TheHeaderRowIsFoundBelowATitleInAnyLanguage)
{
    const Student kFirst { "20240001", std::string("Hélène"_w1252), std::string("Dupré"_w1252) };
    const std::string kClass = std::string("20240001\tHélène\tDupré\r\n20240002\tZoë\tMartin\r\n\r\n"_w1252);
    const struct {
        const char* list;
        const char* code;
        Student shown;
        std::string students;
    } cases[] = {
        { "title_above.xlsx", "EN", kFirst, kClass },
        { "surname_given.xlsx", "ES", kFirst, kClass },
        { "english_export.csv", "FR", kFirst, kClass },
        { "header_in_row_11.xlsx", "FR", {}, "" },
    };
    for (const auto& c : cases) {
        ScopedCurrentFolder folder;
        ClassListRun run(folder.path(), c.code);
        run.conversion.OpenChosenWorkbook((kClassLists / c.list).string());
        EXPECT_EQ(run.form.boxes, c.shown) << c.list;
        if (c.students.empty()) {
            EXPECT_EQ(run.messages.shown, std::vector { kEndOfList }) << c.list;
            continue;
        }
        run.conversion.OnConvertAll();
        run.file.close();
        EXPECT_EQ(run.messages.shown.size(), 1u) << c.list << ": only the end of the list is told";
        EXPECT_EQ(ReadBytes(run.file.path()), c.students) << c.list;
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
