/*
 * Drives the main dialog as a user does and checks what a save leaves behind: the files in the
 * working folder, their pixels, the messages asked and the progress bar. A typical test calls
 * start(), changes settings or marks boxes, then calls save(), which ends the dialog. SaveFailure
 * and the refused names check the other outcome, a dialog still open and no file added. Folders
 * are compared as whole sets, so a stray file fails a test as surely as a missing one.
 */
#include "OrdalonFixture.h"

#include "creator/engine/EngineTexts.h"
#include "creator/engine/SheetLayout.h"
#include "platform/text/FileNames.h"

#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <algorithm>
#include <cstdint>
#include <tuple>

namespace {

const std::set<std::string> kStartFiles { "language.cfg", "times.ttf" };

// Works on a copy of the set, so kStartFiles stays as it is for the next test.
std::set<std::string> with(std::set<std::string> files, std::initializer_list<std::string> more)
{
    files.insert(more);
    return files;
}

class Save : public OrdalonFixture {
protected:
    // Rows and answers count from 0, and the rectangle is in sheet pixels. It follows the dialog's
    // settings at the time of the call, so choose the settings first.
    PixelRect box(int row, int answer) const { return SheetLayout(dialog.m_settings).answerBox(0, row, answer); }

    // Needs the Visualization tab to be selected. A second call on the same box takes its mark
    // back.
    void mark(const PixelRect& rect)
    {
        // From sheet to surface coordinates: the centre of the box, moved 14 right and 26 down,
        // less the scroll. A box from (100, 200) to (110, 210) with a scroll of 50 is clicked at
        // (119, 181).
        const QPoint point((rect.x1 + rect.x2) / 2 + 14, (rect.y1 + rect.y2) / 2 + 26 - dialog.m_engine.m_nScrollY);
        QTest::mouseClick(dialog.surface(), Qt::LeftButton, {}, point);
    }
    void chooseDigitsMode()
    {
        selectTab(1);
        click(IDC_MODE_DIGITS);
    }
    void setCopyCount(int count) { type(IDC_COPY_COUNT, QString::number(count)); }

    // Save from the Visualization tab; the dialog must end as the program does.
    void save()
    {
        selectTab(2);
        click(ui::IDOK);
        // A failed ASSERT leaves only this helper; the calling test still runs its own checks.
        ASSERT_EQ(dialog.endResult(), ui::IDOK);
        EXPECT_FALSE(dialog.m_engine.isStarted());
        // The list is compared whole, so earlier attempts in the same test must not have added a
        // pause.
        EXPECT_EQ(pauses.waits(), std::vector<int> { 100 });
    }
    static bool isFilledIn(const QImage& image, const PixelRect& rect)
    {
        return image.pixelColor((rect.x1 + rect.x2) / 2, (rect.y1 + rect.y2) / 2) == Qt::black;
    }
    // A file that cannot be read gives a null image, whose pixels are not black. A check that a
    // box is empty therefore proves something only beside a check that the file exists.
    static QImage image(std::string_view windows1252Name)
    {
        return QImage(QString::fromStdString(filenames::nativePath(windows1252Name).string()));
    }
};

TEST_F(Save, DefaultSettingsWriteTheProjectAndTheEmptyModelOnly)
{
    start("EN");
    save();
    EXPECT_EQ(filesInFolder(), with(kStartFiles, { "MCQ.ini", "MCQEmptyModel.bmp" }));
    // Compared byte for byte: nine lines in a fixed order, each ended by CRLF, the last one too.
    EXPECT_EQ(ReadBytes("MCQ.ini"), "100\r\n5\r\nNone\r\n0\r\n0\r\n0\r\n0\r\nMCQEmptyModel\r\n1\r\n");
    EXPECT_EQ(image("MCQEmptyModel.bmp").size(), QSize(724, 1024));
    // Progress counts images and not the project file: one here, two with a correction model, and
    // one more for each copy.
    EXPECT_EQ(dialog.progressPosition(IDC_PROGRESS), 1);
    EXPECT_TRUE(messages.asked().empty());
}

TEST_F(Save, MarksWithoutIndividualizedCopiesWriteAnUnmarkedEmptyModelAndAMarkedCorrectionModel)
{
    start("EN");
    selectTab(2);
    mark(box(0, 2));
    save();
    EXPECT_EQ(filesInFolder(), with(kStartFiles, { "MCQ.ini", "MCQEmptyModel.bmp", "MCQCorrectionModel.bmp" }));
    EXPECT_FALSE(isFilledIn(image("MCQEmptyModel.bmp"), box(0, 2)));
    EXPECT_TRUE(isFilledIn(image("MCQCorrectionModel.bmp"), box(0, 2)));
    EXPECT_EQ(dialog.progressPosition(IDC_PROGRESS), 2);
    EXPECT_EQ(static_cast<QProgressBar*>(dialog.control(IDC_PROGRESS))->maximum(), 2);
}

// The correction model holds exactly the marks shown when Save is clicked, whatever tabs were
// visited and undone on the way.
TEST_F(Save, TheCorrectionModelHoldsExactlyTheMarksShown)
{
    start("EN");
    selectTab(2);
    mark(box(0, 2));
    mark(box(4, 0));
    selectTab(0);
    selectTab(2);
    mark(box(7, 3));
    // These two clicks take marks back. The right click then undoes only the last of them, so (4,
    // 0) is marked again while (0, 2) stays empty.
    mark(box(0, 2));
    mark(box(4, 0));
    QTest::mouseClick(dialog.surface(), Qt::RightButton);
    mark(box(9, 1));
    selectTab(1);
    // Kept before the save, which stops the engine. Rows of 724 pixels follow each other without a
    // gap, so row y starts at y * 724.
    const auto shown = dialog.m_engine.m_pSheet->rgbRows(0, 1024);
    save();
    // RGB32 holds one 32-bit value per pixel, whatever the depth of the file, as the cast below
    // needs.
    QImage correction = image("MCQCorrectionModel.bmp").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(correction.size(), QSize(724, 1024));
    for (int y = 0; y < 1024; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(correction.constScanLine(y));
        ASSERT_TRUE(std::equal(row, row + 724, shown.begin() + y * 724)) << "row " << y;
    }
    // Checked against a fixed list as well, because the screen and the file could agree on the
    // same wrong marks.
    for (const auto& [row, answer, filled] : { std::tuple { 0, 2, false }, { 4, 0, true }, { 7, 3, true },
             { 9, 1, true } })
        EXPECT_EQ(isFilledIn(correction, box(row, answer)), filled) << row << ", " << answer;
}

// The second click comes after a change of tab. Had the change lost the mark, that click would set
// it anew and a correction model would appear.
TEST_F(Save, ASheetWhoseMarksWereAllTakenBackWritesNoCorrectionModel)
{
    start("EN");
    selectTab(2);
    mark(box(0, 2));
    selectTab(0);
    selectTab(2);
    mark(box(0, 2));
    save();
    EXPECT_EQ(filesInFolder(), with(kStartFiles, { "MCQ.ini", "MCQEmptyModel.bmp" }));
}

// The mark dates from the previous visit to the tab, so the right click finds no click of this
// visit to undo and must leave the sheet alone.
TEST_F(Save, ARightClickOnEnteringTheTabWritesTheSheetShownNotABlankPage)
{
    start("EN");
    selectTab(2);
    mark(box(3, 3));
    selectTab(0);
    selectTab(2);
    QTest::mouseClick(dialog.surface(), Qt::RightButton);
    save();
    const QImage correction = image("MCQCorrectionModel.bmp");
    EXPECT_TRUE(isFilledIn(correction, box(3, 3)));
    EXPECT_EQ(correction.pixelColor(40, 20), Qt::black) << "the corner mark is drawn";
}

TEST_F(Save, MarksWithIndividualizedCopiesWriteTheCorrectionModelToo)
{
    start("EN");
    WriteBytes("students.txt", "42\tJean\tDupont\r\n");
    chooseDigitsMode();
    click(IDC_INDIVIDUALIZED);
    selectTab(2);
    mark(box(0, 0));
    save();
    // The set covers the whole folder, so the students file that the test wrote itself is listed
    // too. The copy, 42.bmp, takes its name from the first field of the student's line.
    EXPECT_EQ(filesInFolder(),
        with(kStartFiles, { "students.txt", "MCQ.ini", "MCQEmptyModel.bmp", "MCQCorrectionModel.bmp", "42.bmp" }));
    EXPECT_FALSE(isFilledIn(image("MCQEmptyModel.bmp"), box(0, 0)));
    EXPECT_TRUE(isFilledIn(image("MCQCorrectionModel.bmp"), box(0, 0)));
    EXPECT_FALSE(isFilledIn(image("42.bmp"), box(0, 0)));
    EXPECT_EQ(dialog.progressPosition(IDC_PROGRESS), 3);
}

TEST_F(Save, ThreeNumberedCopiesInDigitsMode)
{
    start("EN");
    chooseDigitsMode();
    setCopyCount(3);
    save();
    // Copies are numbered from 1, padded to eight digits.
    EXPECT_EQ(filesInFolder(),
        with(kStartFiles, { "MCQ.ini", "MCQEmptyModel.bmp", "00000001.bmp", "00000002.bmp", "00000003.bmp" }));
    EXPECT_NE(image("00000001.bmp"), image("00000002.bmp")) << "each shows its own number";
    EXPECT_EQ(dialog.progressPosition(IDC_PROGRESS), 4);
}

// Saves for the same student with 0 and then 2 numbered copies. The first round must give no
// 00000002.bmp, the second must give it but stop before 00000003.bmp.
TEST_F(Save, AStudentsFileGivesOneCopyPerStudentBeforeTheNumberedOnes)
{
    std::optional<QImage> individualized;
    for (const int copies : { 0, 2 }) {
        SCOPED_TRACE(copies);
        // A save ends its dialog, so each round opens its own and cannot use the helpers tied to
        // the fixture's dialog.
        COrdalonDlg shown;
        WriteBytes("language.cfg", "FR");
        WriteBytes(filenames::nativePath("étudiants.txt"_w1252), "42\tJean\tDupont\n");
        shown.open();
        static_cast<QTabBar*>(shown.control(IDC_TABS))->setCurrentIndex(1);
        clickOn(shown, IDC_MODE_DIGITS);
        static_cast<QLineEdit*>(shown.control(IDC_COPY_COUNT))->setText(QString::number(copies));
        clickOn(shown, IDC_INDIVIDUALIZED);
        static_cast<QTabBar*>(shown.control(IDC_TABS))->setCurrentIndex(2);
        clickOn(shown, ui::IDOK);
        ASSERT_EQ(shown.endResult(), ui::IDOK);
        const QImage copy = image("42.bmp");
        EXPECT_EQ(std::filesystem::exists("00000002.bmp"), copies == 2);
        EXPECT_FALSE(std::filesystem::exists("00000003.bmp"));
        if (individualized) {
            EXPECT_NE(copy, *individualized) << "with N > 0 the label replaces the identity";
        }
        individualized = copy;
        // Removed so that the next round cannot read this copy again; the image kept above is
        // already in memory.
        std::filesystem::remove("42.bmp");
    }
    EXPECT_TRUE(messages.asked().empty());
}

// The missing file does not stop the save: save() still expects the dialog to end with IDOK, and
// the one message comes on top of the two files written.
TEST_F(Save, AMissingStudentsFileInFrenchLeavesTheProjectAndTheEmptyModel)
{
    start("FR");
    chooseDigitsMode();
    click(IDC_INDIVIDUALIZED);
    save();
    EXPECT_EQ(filesInFolder(), with(kStartFiles, { "QCM.ini", cp1252::toUtf8("QCMModèleVide.bmp"_w1252) }));
    ASSERT_EQ(messages.asked().size(), 1u);
    EXPECT_EQ(messages.asked()[0].text,
        "Impossible de charger le fichier d'étudiants. Seuls le modèle vide et l'éventuel modèle corrigé ont été créés. "
        "(fichier cherché : étudiants.txt)"_w1252);
    EXPECT_EQ(messages.asked()[0].caption, "Erreur");
    EXPECT_EQ(messages.asked()[0].icon, ui::MessageIcon::Error);
}

TEST_F(Save, PngOutputLeavesNoBmp)
{
    start("EN");
    click(IDC_FORMAT_PNG);
    save();
    EXPECT_EQ(filesInFolder(), with(kStartFiles, { "MCQ.ini", "MCQEmptyModel.png" }));
    EXPECT_EQ(image("MCQEmptyModel.png").size(), QSize(724, 1024));
}

struct SaveFailureCase {
    const char* language;
    const char* projectName;
    const char* folder; // below the working folder
    std::string_view expected; // the folder goes where %s is
    void (*prepare)();
};

// One cause for each language. The last case links Exam.ini to /dev/full, which opens normally but
// fails on writing as a full disk does.
const SaveFailureCase kSaveFailures[] = {
    { "EN", "missing/Exam", "/missing",
        "Unable to create the project file Exam.ini in the folder %s (this folder does not exist): no file has been "
        "written.",
        [] {} },
    { "FR", "Exam", "",
        "Impossible de créer le fichier de projet Exam.ini dans le dossier %s (le dossier ou le fichier est en "
        "lecture seule) : aucun fichier n'a été écrit."_w1252,
        [] {
            WriteBytes("Exam.ini", "old");
            std::filesystem::permissions("Exam.ini", std::filesystem::perms::owner_read);
        } },
    { "ES", "Exam", "",
        "Imposible crear el fichero de proyecto Exam.ini en la carpeta %s (el disco está lleno): no se ha escrito "
        "ningún fichero."_w1252,
        [] { std::filesystem::create_symlink("/dev/full", "Exam.ini"); } },
};

// The fixture already brings in testing::Test, so only the parameter interface is added.
class SaveFailure : public OrdalonFixture, public ::testing::WithParamInterface<SaveFailureCase> {};

// The message names the folder and says why, in the teacher's language; nothing else is written.
TEST_P(SaveFailure, AProjectFileThatCannotBeCreatedStopsTheSaveBeforeAnyImage)
{
    const SaveFailureCase& c = GetParam();
    c.prepare();
    // Listed after prepare(), so an Exam.ini made there is expected; language.cfg is added below
    // because it comes with start().
    std::set<std::string> expectedFiles = filesInFolder();
    start(c.language);
    expectedFiles.insert("language.cfg");
    type(IDC_PROJECT_NAME, c.projectName);
    selectTab(2);
    click(ui::IDOK);
    ASSERT_EQ(messages.asked().size(), 1u);
    std::string expected(c.expected);
    // Each expected text must contain %s, as replace() throws when find() has no match. The first
    // case ends in the working folder followed by "/missing".
    expected.replace(expected.find("%s"), 2, filenames::windows1252Name(std::filesystem::current_path()) + c.folder);
    EXPECT_EQ(messages.asked()[0].text, expected);
    EXPECT_EQ(dialog.endResult(), std::nullopt) << "the teacher can choose another name";
    EXPECT_TRUE(dialog.m_engine.isStarted());
    EXPECT_EQ(filesInFolder(), expectedFiles);
}

// The language becomes the test's suffix, so two cases cannot share one.
INSTANTIATE_TEST_SUITE_P(Reasons, SaveFailure, ::testing::ValuesIn(kSaveFailures),
    [](const auto& info) { return std::string(info.param.language); });

} // namespace

namespace {

// Replaces the box's text with one committed by an input method, the way letters beyond the
// keyboard's reach are typed.
void typeThroughInputMethod(QWidget* edit, const char* utf8)
{
    static_cast<QLineEdit*>(edit)->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QInputMethodEvent event;
    event.setCommitString(QString::fromUtf8(utf8));
    QCoreApplication::sendEvent(edit, &event);
}

// "考试" and "测验" would both give "??EmptyModel.png": a name that its files cannot hold is refused
// with its letters named, and the teacher can type another.
TEST_F(Save, AProjectNameWithLettersItsFilesCannotHoldIsRefusedAndWritesNothing)
{
    start("EN");
    const std::set<std::string> before = filesInFolder();
    struct Case {
        const char* typed;
        const char* letters;
    };
    // Only the refused letters are named: "Тест 2" gives four code points, without the space or
    // the digit, and "?" appears as itself in quotes.
    for (const Case c : { Case { "考试", "U+8003, U+8BD5" }, Case { "Тест 2", "U+0422, U+0435, U+0441, U+0442" },
             Case { "Quiz?", "\"?\"" } }) {
        // Without this, the count of one message would include the earlier refusals.
        messages.clear();
        typeThroughInputMethod(dialog.control(IDC_PROJECT_NAME), c.typed);
        selectTab(2);
        click(ui::IDOK);
        ASSERT_EQ(messages.asked().size(), 1u) << c.typed;
        EXPECT_EQ(messages.asked()[0].text, std::string("The project name holds letters that the names of its files cannot keep (")
                + c.letters + "): type a name without these letters.") << c.typed;
        EXPECT_EQ(dialog.endResult(), std::nullopt) << c.typed;
        EXPECT_EQ(filesInFolder(), before) << c.typed;
    }
    // The same dialog must still save after three refusals; ô passes because Windows-1252 has it.
    typeThroughInputMethod(dialog.control(IDC_PROJECT_NAME), "Contrôle");
    save();
    EXPECT_TRUE(filesInFolder().contains("Contrôle.ini"));
}

} // namespace
