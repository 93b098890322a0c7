/*
 * Drives the correcting window as a teacher would, from project and scans to the saved files, on
 * sheets drawn and filled in by the fixture. Clicks and keys go to the real controls, while
 * recorders stand in for the file dialogs and message boxes. Reading goes on after the click that
 * starts it, so a test either waits for the review or cancels. Files are named relative to the
 * fixture's current folder, which is also the project's folder.
 */
#include "creator/engine/EngineFixture.h"

#include "creator/correction/CCorrectionDlg.h"
#include "creator/correction/CorrectionResource.h"
#include "creator/engine/SheetLayout.h"
#include "platform/image/ScanImageFile.h"
#include "platform/text/Cp1252.h"
#include "platform/text/FileNames.h"
#include "support/FileContents.h"
#include "support/ScanSimulator.h"
#include "support/ui/FileOpenRecorder.h"
#include "support/ui/MessageBoxRecorder.h"
#include "support/ui/ModalDriver.h"

#include <QApplication>
#include <QTest>
#include <QMimeData>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

namespace fs = std::filesystem;

// Question q, counted from 0, has the letter q % 4 as its key: question 5 gives 1, a B. Answers()
// relies on this rule, so the two must change together.
const char* const kKey = "A,B,C,D,A,B,C,D,A,B,C,D,A,B,C,D,A,B,C,D";

// A project of 20 questions with the digit grid, its correction model written by ordalon-batch, a
// class of two, and their sheets filled in by the scan simulator: Jean Martin answered everything
// right but rubbed out his C of question 3, which leaves a faint box alone, a doubt; Amélie Lefèvre
// got 12 right. A blank page, which has no corner marks, is among the scans. The fixture's engine draws the
// sheets and ends before the window starts its own.
class CorrectionWindow : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ui::test::application();
        WriteBytes("Optique.ini", "20\r\n4\r\nOptique\r\n0\r\n1\r\n4\r\n0\r\nOptiqueVide\r\n1\r\n");
        WriteBytes("language.cfg", "FR");
        // The quotes keep a tool path with spaces as one word for the shell. Optique.ini is found
        // through the current folder, so it must be written before this runs.
        const std::string batch = std::string("'") + ORDALON_BATCH + "' --key " + kKey + " Optique.ini >/dev/null 2>&1";
        ASSERT_EQ(std::system(batch.c_str()), 0);
        WriteBytes(filenames::nativePath(std::string("étudiants.txt"_w1252)),
            "21001\tAmélie\tLEFÈVRE\r\n21002\tJean\tMARTIN\r\n"_w1252);
        // These settings repeat what Optique.ini says, since the sheets drawn here must have the
        // same boxes as the project the window opens later.
        m_settings.m_nQuestionCount = 20;
        m_settings.m_strAnswerCount = "4";
        m_settings.m_strTitle = "Optique";
        ASSERT_TRUE(m_engine.RenderSheet(-1));
        fs::create_directory("scans");
        std::vector<PenMark> doubt = Answers(20);
        // Answers() adds one mark for each question in order, so index 2 is question 3. The digits
        // of the number come after them, in Sheet().
        doubt[2].pen = Pen::Erased;
        ASSERT_TRUE(ScanImageFile::save(Sheet(21002, doubt), "scans/a.png", ScanSaveFormat::Png));
        ASSERT_TRUE(ScanImageFile::save(Sheet(21001, Answers(12)), "scans/b.png", ScanSaveFormat::Png));
        ASSERT_TRUE(ScanImageFile::save(GreyImage(1240, 1754, 250), "scans/c-blank.png", ScanSaveFormat::Png));
        m_engine.ShutdownSheetEngine();
    }

    // The marks are taken by value, so the digits added here do not reach the caller's list. Each
    // position of the grid gets a filled box, leading zeros too, which is why 21002 is listed as
    // 00021002.
    GreyImage Sheet(int number, std::vector<PenMark> marks) const
    {
        for (int position = 0; position < SheetLayout::kDigitCount; ++position)
            marks.push_back({ SheetLayout::gridBox(SheetLayout::digitOf(number, position), position), Pen::Fill });
        return SimulateScan(*m_engine.m_pSheet, marks, {}, static_cast<unsigned>(number));
    }
    // The first questions get the key's letter and the others the next one, going round after D.
    // With right = 12, question index 12 has key A and gets B, and index 15 has key D and gets A.
    std::vector<PenMark> Answers(int right) const
    {
        const SheetLayout layout(m_settings);
        std::vector<PenMark> marks;
        for (int question = 0; question < 20; ++question)
            marks.push_back({ layout.answerBox(0, question, question < right ? question % 4 : (question + 1) % 4), Pen::Fill });
        return marks;
    }

    // Opens the project and the folder of scans through the file dialog, and reads.
    void Read()
    {
        m_dialog.m_szLanguage.assign("FR");
        m_dialog.open();
        // The choice is set before the click, because the dialog is asked for and answered while
        // the click is being handled.
        m_files.choose(filenames::windows1252Name(m_folder.path() / "Optique.ini"));
        QTest::mouseClick(m_dialog.control(IDC_CHOOSE_PROJECT), Qt::LeftButton);
        m_files.choose(filenames::windows1252Name(m_folder.path() / "scans"));
        QTest::mouseClick(m_dialog.control(IDC_ADD_FOLDER), Qt::LeftButton);
        ASSERT_EQ(m_files.asked().size(), 2u);
        EXPECT_EQ(m_files.asked()[1].purpose, ui::FileDialogPurpose::Folder);
        // This starts the reading and returns before it is done; the caller goes on with
        // WaitForTheReview() or the stop button.
        QTest::mouseClick(m_dialog.control(IDC_READ), Qt::LeftButton);
    }
    // Files dropped onto the window, as a file manager drops them.
    void Drop(const std::vector<fs::path>& files)
    {
        QList<QUrl> urls;
        for (const fs::path& file : files)
            urls.push_back(QUrl::fromLocalFile(QString::fromStdString(fs::absolute(file).string())));
        QMimeData data;
        data.setUrls(urls);
        // sendEvent handles each event before it returns, so the events and the data they point to
        // can live on the stack.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_dialog.window(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_dialog.window(), &drop);
    }
    void WaitForTheReview()
    {
        // Both conditions are needed: a cancelled reading also ends, but leaves no review. The
        // macro runs the event loop while it waits, for up to 60 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!m_dialog.reading() && m_dialog.review(), 60000);
    }
    // The cast is unchecked, so id must belong to a control that is a QTreeWidget.
    QTreeWidget& List(int id) { return *static_cast<QTreeWidget*>(m_dialog.control(id)); }

    // The recorders are declared before the dialog, so they exist before it is built and outlive
    // it.
    ui::test::FileOpenRecorder m_files;
    ui::test::MessageBoxRecorder m_messages;
    CCorrectionDlg m_dialog;
};

TEST_F(CorrectionWindow, TheTeachersClickIsSavedInTheMarksFileAndTheAnswersFile)
{
    Read();
    WaitForTheReview();
    EXPECT_EQ(m_dialog.text(IDC_KEY_SHOWN), "Clé : A, B, C, D, A, B, C, D, A, B, C, D, A, B, C, D, A, B, C, D"_w1252);
    // Three scans were read, but the blank page becomes a line in the problems list instead of a
    // page of the review.
    ASSERT_EQ(m_dialog.review()->pageCount(), 2u);
    ASSERT_EQ(List(IDC_PROBLEMS).topLevelItemCount(), 1);
    EXPECT_TRUE(List(IDC_PROBLEMS).topLevelItem(0)->text(0).contains("c-blank.png"));
    EXPECT_EQ(List(IDC_PAGES).topLevelItem(0)->text(1), "00021002") << "the page in doubt comes first";

    QTest::keyClick(m_dialog.window(), Qt::Key_F3);
    ASSERT_EQ(m_dialog.currentRow(), 0u);
    const std::size_t page = m_dialog.review()->pageInRow(0);
    // Question and answer count from 0, so 2, 2 is the C of question 3. While it is in doubt it
    // earns no point, hence 19 of 20.
    EXPECT_EQ(m_dialog.review()->look(page, 2, 2), BoxLook::Doubt);
    EXPECT_EQ(m_dialog.review()->points(page), 19);
    // The teacher sees the C under the rubbing and counts it as chosen.
    const QRect box = m_dialog.BoxOnSurface(m_dialog.layout()->answerBox(0, 2, 2));
    QTest::mouseClick(m_dialog.surface(), Qt::LeftButton, {}, box.center());
    EXPECT_EQ(m_dialog.review()->look(page, 2, 2), BoxLook::Chosen);
    EXPECT_EQ(List(IDC_PAGES).topLevelItem(0)->text(3), "20/20");
    EXPECT_EQ(List(IDC_PAGES).topLevelItem(0)->text(5), "non");

    // Set ahead of the click, since a box shown by Save is answered during it.
    m_messages.answer(ui::MessageAnswer::No);
    QTest::mouseClick(m_dialog.control(IDC_SAVE), Qt::LeftButton);

    const std::string marks = ReadBytes("Optique - notes.htm");
    EXPECT_NE(marks.find("20/20"), std::string::npos) << marks;
    EXPECT_NE(marks.find("12/20"), std::string::npos) << marks;
    AnswersFileProblem problem;
    const std::optional<AnswersTable> answers = AnswersFile::read(ReadBytes("Optique - réponses.csv"), problem);
    ASSERT_TRUE(answers) << problem.line;
    ASSERT_EQ(answers->pages.size(), 2u);
    EXPECT_EQ(answers->pages[0].scan, "scans/a.png");
    // The reading stays "?" in the file and the teacher's C goes in its own cell, while the points
    // already count it: 19 + 1 = 20.
    EXPECT_EQ(answers->pages[0].answers[2], "?");
    EXPECT_EQ(answers->pages[0].settledAnswers[2], "C");
    EXPECT_EQ(answers->pages[0].points, 20);
    EXPECT_TRUE(fs::exists("Optique - réponses.xlsx"));

    // A second reading of the same scans keeps what the teacher settled.
    QTest::mouseClick(m_dialog.control(IDC_READ), Qt::LeftButton);
    // The reading must already be under way when the click returns, or this wait could end at once
    // on the first review.
    WaitForTheReview();
    EXPECT_EQ(m_dialog.review()->look(m_dialog.review()->pageInRow(0), 2, 2), BoxLook::Chosen);
    EXPECT_EQ(m_dialog.review()->doubts(m_dialog.review()->pageInRow(0)), 0);
}

// An earlier answers file that cannot be read may hold what the teacher settled: the window names it,
// and Save writes the marks but leaves that file as it was.
TEST_F(CorrectionWindow, AnEarlierAnswersFileThatCannotBeReadIsNamedAndKept)
{
    WriteBytes("Optique - réponses.csv", "settled by hand, then damaged");
    Read();
    WaitForTheReview();
    ASSERT_EQ(List(IDC_PROBLEMS).topLevelItemCount(), 2);
    EXPECT_TRUE(List(IDC_PROBLEMS).topLevelItem(1)->text(0).contains("Optique - réponses.csv"));

    QTest::mouseClick(m_dialog.control(IDC_SAVE), Qt::LeftButton);

    EXPECT_TRUE(fs::exists("Optique - notes.htm"));
    EXPECT_EQ(ReadBytes("Optique - réponses.csv"), "settled by hand, then damaged");
    ASSERT_EQ(m_messages.asked().size(), 1u);
    EXPECT_EQ(m_messages.asked()[0].icon, MessageIcon::Error);
    // The search stops before the é, whose bytes in the message may differ from those in this
    // source.
    EXPECT_NE(m_messages.asked()[0].text.find("Optique - r"), std::string::npos) << m_messages.asked()[0].text;
}

TEST_F(CorrectionWindow, CancelStopsTheReadingAndWritesNothing)
{
    // With the three scans of SetUp this makes 43, enough work for the reading to be still going
    // when the stop button is clicked.
    for (int copy = 0; copy < 40; ++copy)
        fs::copy_file("scans/b.png", "scans/b" + std::to_string(copy) + ".png");
    Read();
    QTest::mouseClick(m_dialog.control(IDC_STOP_READING), Qt::LeftButton);

    // No wait comes before these checks: the reading must be over by the time the click returns.
    EXPECT_FALSE(m_dialog.reading());
    EXPECT_EQ(m_dialog.review(), nullptr);
    EXPECT_EQ(m_dialog.text(IDC_PROGRESS_TEXT), "Lecture annulée : rien n'a été écrit."_w1252);
    EXPECT_TRUE(m_dialog.isEnabled(IDC_READ));
    EXPECT_FALSE(m_dialog.isEnabled(IDC_SAVE));
    // The iterator does not go into subfolders, so this looks at the project's folder, where Save
    // would put its files.
    for (const auto& entry : fs::directory_iterator(m_folder.path()))
        EXPECT_EQ(entry.path().extension() == ".htm" || entry.path().extension() == ".csv" || entry.path().extension() == ".xlsx", false)
            << entry.path();
}

} // namespace

// Without the correction model the window says so and the key typed corrects the scans instead,
// dropped onto the window.
TEST_F(CorrectionWindow, WithoutTheModelTheTypedKeyCorrects)
{
    // Takes away the model's images beside the project; the scans are in a subfolder, which this
    // loop does not enter.
    for (const auto& entry : fs::directory_iterator(m_folder.path())) {
        if (entry.path().extension() == ".png")
            fs::remove(entry.path());
    }
    m_dialog.m_szLanguage.assign("EN");
    m_dialog.open();
    m_dialog.OpenProject(m_folder.path() / "Optique.ini");
    ASSERT_EQ(m_messages.asked().size(), 1u);
    EXPECT_EQ(m_messages.asked()[0].icon, MessageIcon::Error);
    EXPECT_NE(m_messages.asked()[0].text.find("Optique"), std::string::npos) << m_messages.asked()[0].text;
    EXPECT_EQ(m_dialog.text(IDC_KEY_SHOWN), "Key: none, type it below (A,C,BD,,E)");

    // Differs from the model's key in its first letter alone, B for A, so the 12 right answers of
    // b.png become 11.
    m_dialog.setText(IDC_KEY, "B,B,C,D,A,B,C,D,A,B,C,D,A,B,C,D,A,B,C,D");
    Drop({ "scans/b.png", "scans/c-blank.png" });
    EXPECT_EQ(m_dialog.text(IDC_SCANS), "Scans: b.png, c-blank.png");
    QTest::mouseClick(m_dialog.control(IDC_READ), Qt::LeftButton);
    WaitForTheReview();

    ASSERT_EQ(m_dialog.review()->pageCount(), 1u);
    EXPECT_EQ(m_dialog.review()->points(0), 11) << "Amélie's A of question 1 is wrong against this key";
    EXPECT_EQ(m_dialog.text(IDC_KEY_SHOWN), "Key: B, B, C, D, A, B, C, D, A, B, C, D, A, B, C, D, A, B, C, D");
}
