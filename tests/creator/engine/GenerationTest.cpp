/*
 * Runs whole generations in a scratch folder and checks the files, the messages and the progress
 * they leave. A test adjusts m_settings, calls preview to render and mark the sheet, then
 * generate, which works on the same engine. The files are compared with the snapshots taken by
 * preview or with a fresh rendering of the same number and identity. The tests go from plain
 * models through numbered and individualized copies to bad student lines, failed writes, refused
 * settings and the largest copy count.
 */
#include "EngineFixture.h"
#include "SheetComparison.h"

#include "creator/engine/ModelGenerator.h"
#include "creator/engine/OutputFormat.h"
#include "platform/text/Cp1252.h"

#include "support/FileContents.h"
#include "support/ImagePixels.h"

#include <algorithm>
#include <climits>
#include <set>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// Names of what a run has left in the current folder. The font and the students files are inputs,
// so they are taken out and a test can compare the rest with an exact set.
std::set<std::string> FilesInFolder()
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator("."))
        names.insert(entry.path().filename().string());
    names.erase("times.ttf");
    names.erase("students.txt");
    names.erase("étudiants.txt");
    return names;
}

class GenerationTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Tests that replace m_settings with the defaults lose this value and the title, and must
        // set again what they rely on.
        m_settings.m_nStudentNumberMode = 0;
        m_settings.m_strTitle = "Chimie";
    }
    // The preview as the main dialog leaves it: rendered, clean copy taken, marks clicked.
    void preview(std::initializer_list<std::pair<int, int>> clicks = {})
    {
        ASSERT_TRUE(m_engine.RenderSheet(-1));
        // This has to come before the clicks: the empty model is expected without marks even when
        // the sheet on screen has some.
        m_engine.TakeCleanCopy();
        // A deep snapshot is needed because the engine goes on drawing on its own sheet, both for
        // the clicks and for later renderings.
        m_unmarked.copyFrom(*m_engine.m_pSheet);
        for (const auto& [x, y] : clicks) {
            // Set by hand before each click; with no clicks the flag stays as it was and no
            // correction model is expected.
            m_engine.m_bMarksMade = 1;
            m_engine.MarkAnswerAt(x, y);
        }
        // Without clicks this equals m_unmarked.
        m_marked.copyFrom(*m_engine.m_pSheet);
    }
    GenerationResult generate() { return ModelGenerator(m_engine, m_progress).GenerateModels(); }

    // Empty when the BMP holds the sheet that RenderSheet draws for this number and identity.
    std::string differenceFromRendering(const std::string& file, int number, std::optional<std::string> identity)
    {
        // Draws over the engine's sheet, so after this call only m_unmarked and m_marked still
        // show the preview. Without an identity the overload that takes the number alone is used,
        // as for numbered copies.
        EXPECT_TRUE(identity ? m_engine.RenderSheet(number, *identity) : m_engine.RenderSheet(number));
        return differenceFromSheet(file, *m_engine.m_pSheet);
    }
    std::string differenceFromSheet(const std::string& file, const SheetBitmap& sheet)
    {
        const ImagePixels image(file);
        if (!image.isLoaded())
            return file + " is not readable";
        for (int y = 0; y < SheetBitmap::kHeight; ++y) {
            for (int x = 0; x < SheetBitmap::kWidth; ++x) {
                const Rgb colour = sheet.pixel(x, y);
                // Packs the colour as 0xRRGGBB to match ImagePixels: red 255, green 0, blue 0
                // gives 0xff0000.
                if (image.rgb(x, y) != static_cast<unsigned>(colour.red << 16 | colour.green << 8 | colour.blue))
                    return file + " differs at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
        return {};
    }

    RecordingProgress m_progress;
    SheetBitmap m_unmarked;
    SheetBitmap m_marked;
};

// Sheet position, x then y, of a click that leaves a mark.
const std::pair<int, int> kFirstBox { 66, 110 };

} // namespace

TEST_F(GenerationTest, DefaultSettingsWriteTheEmptyModelAlone)
{
    // Replaces what SetUp chose, so this run uses the untouched defaults.
    m_settings = DefaultSheetSettings(m_language);
    preview();
    const auto result = generate();
    EXPECT_TRUE(result.complete());
    EXPECT_EQ(FilesInFolder(), (std::set<std::string> { "MCQEmptyModel.bmp" }));
    EXPECT_EQ(differenceFromSheet("MCQEmptyModel.bmp", m_unmarked), "");
    EXPECT_EQ(m_progress.range, 1);
    EXPECT_EQ(m_progress.position, 1);
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(GenerationTest, MarksGiveACorrectionModelBesideTheUnmarkedEmptyModel)
{
    m_settings.m_strProjectName = "Exam";
    // The model names are derived from the project name, so they must be worked out again after it
    // changes: "Exam" gives ExamEmptyModel and ExamCorrectionModel.
    DeriveModelNames(m_settings, m_language);
    preview({ kFirstBox, { 90, 142 } });
    EXPECT_TRUE(generate().complete());
    EXPECT_EQ(FilesInFolder(), (std::set<std::string> { "ExamEmptyModel.bmp", "ExamCorrectionModel.bmp" }));
    EXPECT_EQ(differenceFromSheet("ExamEmptyModel.bmp", m_unmarked), "");
    EXPECT_EQ(differenceFromSheet("ExamCorrectionModel.bmp", m_marked), "");
    // Shows that the clicks did change the sheet; otherwise both comparisons above could pass with
    // two identical files.
    EXPECT_NE(differenceFromSheet("ExamCorrectionModel.bmp", m_unmarked), "");
    EXPECT_EQ(m_progress.range, 2);
    EXPECT_EQ(m_progress.position, 2);
}

TEST_F(GenerationTest, IndividualizedCopiesComeAfterTheCorrectionModel)
{
    // The empty line at the end counts neither as a student nor as a refused line.
    WriteBytes("students.txt", "42\tJean\tDupont\r\n\r\n");
    m_settings.m_bIndividualized = 1;
    DeriveModelNames(m_settings, m_language);
    preview({ kFirstBox });
    EXPECT_TRUE(generate().complete());
    EXPECT_EQ(FilesInFolder(), (std::set<std::string> { "MCQEmptyModel.bmp", "MCQCorrectionModel.bmp", "42.bmp" }));
    EXPECT_EQ(differenceFromSheet("MCQEmptyModel.bmp", m_unmarked), "");
    EXPECT_EQ(differenceFromSheet("MCQCorrectionModel.bmp", m_marked), "");
    EXPECT_EQ(differenceFromRendering("42.bmp", 42, "Jean Dupont"), "") << "the copy carries no mark";
    // FilesInFolder sorts its names, so only this list shows the order in which the files were
    // written.
    EXPECT_EQ(m_progress.filesWritten, (std::vector<std::string> { "MCQEmptyModel.bmp", "MCQCorrectionModel.bmp", "42.bmp" }));
    EXPECT_EQ(m_progress.range, 3);
}

TEST_F(GenerationTest, NumberedCopiesCarryTheirNumber)
{
    m_settings.m_nCopyCount = 3;
    preview();
    EXPECT_TRUE(generate().complete());
    EXPECT_EQ(FilesInFolder(),
        (std::set<std::string> { "MCQEmptyModel.bmp", "00000001.bmp", "00000002.bmp", "00000003.bmp" }));
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(differenceFromRendering("0000000" + std::to_string(i) + ".bmp", i, std::nullopt), "");
    // One empty model and three numbered copies.
    EXPECT_EQ(m_progress.range, 4);
    EXPECT_EQ(m_progress.filesWritten,
        (std::vector<std::string> { "MCQEmptyModel.bmp", "00000001.bmp", "00000002.bmp", "00000003.bmp" }));
}

TEST_F(GenerationTest, AStudentGetsAnIdentityOnlyWithoutNumberedCopies)
{
    // The student's copy is compared with the same rendering, name included, with and without
    // numbered copies beside it.
    for (const int copies : { 0, 2 }) {
        // Clears the output of the turn before, so that a file left over cannot pass for a new
        // one. The font stays, as FilesInFolder does not list it.
        for (const auto& file : FilesInFolder())
            fs::remove(file);
        WriteBytes("students.txt", "42\tJean\tDupont\n");
        m_settings.m_bIndividualized = 1;
        m_settings.m_nCopyCount = copies;
        preview();
        EXPECT_TRUE(generate().complete());
        std::set<std::string> expected { "MCQEmptyModel.bmp", "42.bmp" };
        if (copies)
            expected.insert({ "00000001.bmp", "00000002.bmp" });
        EXPECT_EQ(FilesInFolder(), expected);
        EXPECT_EQ(differenceFromRendering("42.bmp", 42, "Jean Dupont"), "");
        // The empty model and the one student, plus the numbered copies: 2 on the first turn, 4 on
        // the second.
        EXPECT_EQ(m_progress.range, 2 + copies);
    }
}

TEST_F(GenerationTest, StudentsFileEndings)
{
    struct Case {
        const char* content;
        std::string identity;
    };
    // The last line may lack its line ending, and both endings may be mixed with empty lines. In
    // the third case two students share number 42, so both copies go to 42.bmp and the later one,
    // Anne's, remains.
    for (const Case& c : { Case { "42\tJean\tDupont", "Jean Dupont" }, Case { "42\tJean\tDupont\r\n\r\n", "Jean Dupont" },
             Case { "42\tJean\tDupont\r\n\n42\tAnne\tMartin\r\n", "Anne Martin" } }) {
        WriteBytes("students.txt", c.content);
        m_settings.m_bIndividualized = 1;
        preview();
        EXPECT_TRUE(generate().complete()) << c.content;
        EXPECT_EQ(FilesInFolder(), (std::set<std::string> { "MCQEmptyModel.bmp", "42.bmp" })) << c.content;
        EXPECT_EQ(differenceFromRendering("42.bmp", 42, c.identity), "") << c.content;
    }
}

TEST_F(GenerationTest, LinesThatGiveNoCopyAreNamedInOneMessage)
{
    WriteBytes("students.txt", "1\tA\tB\nJean\tDupont\n-5\tC\tD\n2\tE\tF\n\n123456789\tG\tH\n99999999\tI\tJ\n");
    m_settings.m_bIndividualized = 1;
    preview();
    const auto result = generate();
    EXPECT_FALSE(result.complete());
    EXPECT_EQ(result.refusedStudentLines, (std::vector<int> { 2, 3, 6 }));
    EXPECT_EQ(FilesInFolder(), (std::set<std::string> { "MCQEmptyModel.bmp", "1.bmp", "2.bmp", "99999999.bmp" }));
    const std::vector<RecordedMessage> expected { { "No copy has been made for these lines of the students file "
                                                    "(missing or negative number, number of more than 8 digits, or "
                                                    "fewer than three fields separated by tabs): 2, 3, 6.",
        "Error" } };
    EXPECT_EQ(m_messages.shown, expected);
    // The empty model and three copies; refused lines take no share of the range, so the position
    // still reaches its end.
    EXPECT_EQ(m_progress.range, 4);
    EXPECT_EQ(m_progress.position, 4);
}

// Read as 12, the first line would give Anne's copy to Jean, and then her own would replace it.
TEST_F(GenerationTest, ANumberFollowedByMoreThanBlanksGivesNoCopyAndIsNamed)
{
    WriteBytes("students.txt", "12-345\tJean\tDupont\n12\tAnne\tMartin\n");
    m_settings.m_bIndividualized = 1;
    preview();
    const auto result = generate();
    EXPECT_EQ(result.refusedStudentLines, (std::vector<int> { 1 }));
    EXPECT_EQ(FilesInFolder(), (std::set<std::string> { "MCQEmptyModel.bmp", "12.bmp" }));
    EXPECT_EQ(differenceFromRendering("12.bmp", 12, "Anne Martin"), "");
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_TRUE(m_messages.shown[0].text.ends_with("tabs): 1.")) << m_messages.shown[0].text;
}

TEST_F(GenerationTest, AMissingStudentsFileIsReportedAndTheRunGoesOn)
{
    // The language must be set before the defaults are taken, as the model names and the name of
    // the students file follow it.
    m_language.assign("FR");
    m_settings = DefaultSheetSettings(m_language);
    m_settings.m_nStudentNumberMode = 0;
    m_settings.m_bIndividualized = 1;
    m_settings.m_nCopyCount = 1;
    WriteBytes("students.txt", "42\tJean\tDupont\n"); // the English name: not read in French
    preview();
    const auto result = generate();
    EXPECT_TRUE(result.studentsFileMissing);
    // The numbered copy is still made: only the individualized ones depend on the missing file.
    EXPECT_EQ(FilesInFolder(), (std::set<std::string> { "QCMModeleVide.bmp", "00000001.bmp" }));
    const std::vector<RecordedMessage> expected { { std::string(
                                                        "Impossible de charger le fichier d'étudiants. Seuls le modèle "
                                                        "vide et l'éventuel modèle corrigé ont été créés. (fichier cherché : "
                                                        "étudiants.txt)"_w1252),
        "Erreur" } };
    EXPECT_EQ(m_messages.shown, expected);
}

TEST_F(GenerationTest, ABmpThatCannotBeWrittenIsReportedOncePerFile)
{
    m_settings.m_nCopyCount = 2;
    preview();
    // Two ways to fail: /dev/full opens but refuses the bytes written to it, while a folder cannot
    // be opened as a file at all.
    fs::create_symlink("/dev/full", "MCQEmptyModel.bmp");
    fs::create_directory("00000002.bmp");
    const auto result = generate();
    EXPECT_EQ(result.filesFailed, 2);
    // Only 00000001.bmp, which lies between the two failures: the run does not stop at the first
    // one.
    EXPECT_EQ(result.filesWritten, 1);
    const std::vector<RecordedMessage> expected {
        { "Unable to write the file MCQEmptyModel.bmp.", "Error" },
        { "Unable to write the file 00000002.bmp.", "Error" },
    };
    EXPECT_EQ(m_messages.shown, expected);
    EXPECT_EQ(differenceFromRendering("00000001.bmp", 1, std::nullopt), "");
    EXPECT_EQ(m_progress.filesFailed, (std::vector<std::string> { "MCQEmptyModel.bmp", "00000002.bmp" }));
    EXPECT_FALSE(fs::exists(fs::symlink_status("MCQEmptyModel.bmp"))) << "a part of a model is not left behind";
    EXPECT_TRUE(fs::is_directory("00000002.bmp")) << "what could not be opened is not ours to delete";
}

// A folder where every copy fails the same way gives one message that counts them and names the
// first few, after the copies, however many there are; a lone failure of another kind keeps its own.
TEST_F(GenerationTest, CopiesThatFailForOneReasonAreToldInOneMessage)
{
    m_settings.m_nCopyCount = 7;
    m_settings.m_nOutputFormat = 4;
    preview();
    // Each folder stands where a copy should go, so all seven fail for the same reason.
    for (int copy = 1; copy <= 7; ++copy)
        fs::create_directory("0000000" + std::to_string(copy) + ".png");
    // The model fails while being written, not while being opened, so it does not join the group
    // of the copies.
    fs::create_symlink("/dev/full", "MCQEmptyModel.png");
    const auto result = generate();
    // Seven copies and the model. The grouped message counts all seven copies but names only the
    // first five, then an ellipsis.
    EXPECT_EQ(result.filesFailed, 8);
    const std::vector<RecordedMessage> expected {
        { "Error during conversion in .png", "Error" },
        { "7 files were not written (00000001.png, 00000002.png, 00000003.png, 00000004.png, 00000005.png, "
          + std::string("…"_w1252) + "): Is a directory.",
            "Error" },
    };
    EXPECT_EQ(m_messages.shown, expected);
}

TEST_F(GenerationTest, RefusedSettingsOrFormatWriteNothing)
{
    preview();
    // Changed after the preview, which needs valid settings to render; the generation therefore
    // has to check them itself.
    m_settings.m_nQuestionCount = 120;
    EXPECT_TRUE(generate().refused);
    m_settings.m_nQuestionCount = 20;
    m_settings.m_nOutputFormat = -1;
    EXPECT_TRUE(generate().refused);
    EXPECT_EQ(FilesInFolder(), std::set<std::string> {});
    const std::vector<RecordedMessage> expected {
        { "The number of questions must be between 2 and 100.", "Error" },
        { "No output format is chosen: no file has been written.", "Error" },
    };
    EXPECT_EQ(m_messages.shown, expected);
}

TEST_F(GenerationTest, AFormatOutsideTheTableIsRefusedAndTouchesNothing)
{
    m_language.assign("FR");
    preview();
    ASSERT_TRUE(m_engine.m_pSheet->saveBmp("42.bmp"));
    // One past the last entry of the table, so it stays outside even if formats are added at the
    // end.
    m_settings.m_nOutputFormat = kOutputFormats.back().setting + 1;
    EXPECT_TRUE(generate().refused);
    const std::vector<RecordedMessage> expected {
        { std::string("Aucun format de sortie n'est choisi : aucun fichier n'a été écrit."_w1252), "Erreur" }
    };
    EXPECT_EQ(m_messages.shown, expected);
    // The file that was there before the refusal is neither converted nor deleted.
    EXPECT_EQ(FilesInFolder(), std::set<std::string> { "42.bmp" });
}

TEST_F(GenerationTest, ConvertedCopiesKeepTheirBaseName)
{
    m_settings.m_nCopyCount = 1;
    m_settings.m_nOutputFormat = 4;
    m_settings.m_bIndividualized = 1;
    // The accented letters belong to the name alone; the file is called after the number, 7.png.
    WriteBytes("students.txt", "7\tInès\tNúñez\n");
    preview();
    EXPECT_TRUE(generate().complete());
    EXPECT_EQ(FilesInFolder(), (std::set<std::string> { "MCQEmptyModel.png", "7.png", "00000001.png" }));
}

// A copy count read from a hand-written project file can be as large as an int. The range is set
// before the first file, so a sink that stops the run there shows it without writing every copy.
TEST_F(GenerationTest, TheLargestCopyCountStillGivesAPositiveRange)
{
    struct StopAtRange : ProgressSink {
        // Throwing here leaves GenerateModels before it writes anything, with the range already
        // recorded.
        void setRange(int maximum) override
        {
            range = maximum;
            throw std::runtime_error("stop");
        }
        void setPosition(int, std::string_view, bool) override {}
        int range = 0;
    } progress;
    m_settings.m_nCopyCount = INT_MAX;
    // The click adds a correction model, so the full count would be INT_MAX + 2, more than an int
    // can hold; the range is expected to stop at INT_MAX.
    preview({ kFirstBox });
    EXPECT_THROW(ModelGenerator(m_engine, progress).GenerateModels(), std::runtime_error);
    EXPECT_EQ(progress.range, INT_MAX);
}
