/*
 * Runs the students file from one program to the other: a helper process types and saves three
 * students, the test checks the saved bytes, and copies the file to the current folder for the
 * sheet engine. The generator then writes its bitmaps there, and each student's bitmap is compared
 * with a sheet rendered afresh in the same engine. The language file, the font and the students
 * file all sit in one scoped current folder, so they must be in place before the step that needs
 * them.
 */
#include "creator/engine/ModelGenerator.h"
#include "creator/engine/SheetEngine.h"
#include "platform/messages/MessageSink.h"
#include "platform/text/Cp1252.h"
#include "support/CurrentFolder.h"
#include "support/FileContents.h"
#include "support/ImagePixels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

class NoMessages : public MessageSink {
public:
    // A message fails the test without stopping it. The text arrives in Windows-1252 and is
    // converted so that its accents read properly in the test output.
    void showMessage(std::string_view text, std::string_view, MessageIcon) override { ADD_FAILURE() << cp1252::toUtf8(text); }
};

class NoProgress : public ProgressSink {
public:
    void setRange(int) override { }
    void setPosition(int, std::string_view, bool) override { }
};

// Directory order is unspecified, so the names go into a set that can be compared whole.
std::set<std::string> BitmapsIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".bmp")
            names.insert(entry.path().filename().string());
    }
    return names;
}

// Empty when the BMP file holds exactly the sheet; else the first pixel that differs.
std::string DifferenceFromSheet(const fs::path& file, const SheetBitmap& sheet)
{
    const ImagePixels image(file);
    if (!image.isLoaded())
        return file.string() + " is not readable";
    for (int y = 0; y < SheetBitmap::kHeight; ++y) {
        for (int x = 0; x < SheetBitmap::kWidth; ++x) {
            const Rgb colour = sheet.pixel(x, y);
            // The three channels are packed as 0xRRGGBB: red 1, green 2, blue 3 gives 0x010203.
            if (image.rgb(x, y) != static_cast<unsigned>(colour.red << 16 | colour.green << 8 | colour.blue))
                return file.string() + " differs at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    return {};
}

} // namespace

// Tarvel writes the students file by its own save button, the teacher puts it where Ordalon runs,
// and Ordalon draws one copy per student with the student's number and name, accents included.
TEST(StudentsFileEndToEnd, OrdalonDrawsACopyForEachStudentThatTarvelSaved)
{
    ScopedCurrentFolder folder;
    // Written before the helper starts, because it inherits this current folder and takes its
    // language from there.
    WriteBytes("language.cfg", "FR");
    const fs::path tarvelFolder = folder.path() / "Tarvel";
    fs::create_directory(tarvelFolder);
    const std::string command = std::string("'") + TARVEL_SAVE_STUDENTS + "' '" + tarvelFolder.string()
        + "' 'lefèvre' 'Élodie' '20240001' 'Nguyễn' 'Anh' '7' 'MÜLLER' 'Gaël' '20240003'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string studentsFile = "étudiants.txt";
    // The arguments give family name first, the file gives number, first name, family name in
    // capitals. È and É stay single Windows-1252 bytes, while ễ, which that code page lacks,
    // becomes a plain E. An empty line ends the file.
    EXPECT_EQ(ReadBytes(tarvelFolder / studentsFile),
        "20240001\t\xC9lodie\tLEF\xC8VRE\r\n7\tAnh\tNGUYEN\r\n20240003\tGa\xEBl\tM\xDCLLER\r\n\r\n");
    fs::copy_file(tarvelFolder / studentsFile, studentsFile);

    fs::copy_file(TIMES_TTF_SOURCE, "times.ttf");
    LanguageCode language;
    language.assign("FR");
    SheetSettings settings = DefaultSheetSettings(language);
    settings.m_nStudentNumberMode = 0;
    settings.m_bIndividualized = 1;
    NoMessages messages;
    SheetEngine engine(settings, language, messages);
    ASSERT_TRUE(engine.InitSheetEngine());
    ASSERT_TRUE(engine.RenderSheet(-1));
    engine.TakeCleanCopy();
    NoProgress progress;
    EXPECT_TRUE(ModelGenerator(engine, progress).GenerateModels().complete());

    // Equality also catches a surplus bitmap, and shows that number 7 is not padded in its file
    // name.
    EXPECT_EQ(BitmapsIn("."), (std::set<std::string> { "QCMModeleVide.bmp", "20240001.bmp", "7.bmp", "20240003.bmp" }));
    const struct {
        const char* file;
        int number;
        std::string_view identity;
    } copies[] = {
        { "20240001.bmp", 20240001, "Élodie LEFÈVRE"_w1252 },
        { "7.bmp", 7, "Anh NGUYEN" },
        { "20240003.bmp", 20240003, "Gaël MÜLLER"_w1252 },
    };
    for (const auto& copy : copies) {
        ASSERT_TRUE(engine.RenderSheet(copy.number, copy.identity));
        EXPECT_EQ(DifferenceFromSheet(copy.file, *engine.m_pSheet), "") << copy.file;
    }
    // Guards the loop above: if accents were dropped in drawing, both renderings would match and
    // those comparisons would still pass.
    ASSERT_TRUE(engine.RenderSheet(20240001, "Elodie LEFEVRE"));
    EXPECT_NE(DifferenceFromSheet("20240001.bmp", *engine.m_pSheet), "") << "the accents are drawn as accents";
    engine.ShutdownSheetEngine();
}
