/*
 * Tests the sheet preview: marking answer boxes with the mouse, undoing, scrolling and painting.
 * Each test starts on the visualization tab, where the entry has rendered the sheet and a clean
 * copy of it. Clicks are computed from the sheet layout, moved into client coordinates and sent to
 * the dialog's surface; the results are read back from the sheet's pixels and the engine's state.
 * Leaving the tab and entering it again renders anew and replays the marks, so several tests use
 * that round trip.
 */
#include "OrdalonFixture.h"

#include "creator/engine/MarkedAnswers.h"
#include "creator/engine/SheetLayout.h"

#include <QImage>
#include <QPixmap>
#include <QSlider>
#include <QWheelEvent>

namespace {

constexpr int kPreviewBottom = 413;
// Gives 636, the slider's maximum. The preview shows 413 - 26 = 387 rows, so this position shows
// sheet rows 636 to 1022.
constexpr int kLastScroll = 1049 - kPreviewBottom;

class Preview : public OrdalonFixture {
protected:
    void SetUp() override
    {
        start("EN");
        selectTab(2);
    }

    SheetBitmap& sheet() { return *dialog.m_engine.m_pSheet; }
    // Builds the layout from the current settings on each call, so after a change of the answer
    // count the same indexes give the new layout's rectangle.
    PixelRect box(int row, int answer) const { return SheetLayout(dialog.m_settings).answerBox(0, row, answer); }

    // The client point over the middle of a sheet rectangle, at the current scroll position.
    QPoint clientPoint(const PixelRect& rect) const
    {
        // The preview starts at (14, 26) in the client area. For a box spanning x 100 to 110 and y
        // 200 to 210 at scroll 100, the click goes to x = 105 + 14 = 119 and y = 205 + 26 - 100 =
        // 131.
        return { (rect.x1 + rect.x2) / 2 + 14, (rect.y1 + rect.y2) / 2 + 26 - dialog.m_engine.m_nScrollY };
    }
    void press(Qt::MouseButton button, const PixelRect& rect)
    {
        QTest::mouseClick(dialog.surface(), button, {}, clientPoint(rect));
    }

    bool isFilled(const PixelRect& rect)
    {
        // Both edges belong to the rectangle, hence <= in the loops; one pixel that is not black
        // makes the box count as unfilled.
        for (int y = rect.y1; y <= rect.y2; ++y) {
            for (int x = rect.x1; x <= rect.x2; ++x) {
                if (sheet().pixel(x, y) != kBlack)
                    return false;
            }
        }
        return true;
    }
    // As the rendering drew it.
    bool isEmpty(const PixelRect& rect)
    {
        // Compares with the clean copy, because an unmarked box has printed ink of its own and is
        // not plain white. The margin of one pixel also catches remains of a mark around the edge.
        for (int y = rect.y1 - 1; y <= rect.y2 + 1; ++y) {
            for (int x = rect.x1 - 1; x <= rect.x2 + 1; ++x) {
                if (sheet().pixel(x, y) != dialog.m_engine.m_pCleanSheet->pixel(x, y))
                    return false;
            }
        }
        return true;
    }

    void wheel(int delta)
    {
        const QPointF at(300, 200);
        // The delta goes in as the angle delta, with an empty pixel delta; negative values scroll
        // down the sheet.
        QWheelEvent event(at, dialog.surface()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(dialog.surface(), &event);
    }
    int sliderPosition() const { return dialog.sliderPosition(IDC_PREVIEW_SLIDER); }
};

TEST_F(Preview, ALeftClickFillsTheBoxUnderItAndASecondOneEmptiesIt)
{
    ASSERT_TRUE(isEmpty(box(0, 0)));
    press(Qt::LeftButton, box(0, 0));
    EXPECT_TRUE(isFilled(box(0, 0)));
    EXPECT_EQ(dialog.m_engine.m_bMarksMade, 1);
    EXPECT_TRUE(dialog.isVisible(IDC_CORRECTION_MODEL_LABEL));
    EXPECT_TRUE(dialog.isVisible(IDC_CORRECTION_MODEL_NAME));
    EXPECT_EQ(dialog.text(IDC_CORRECTION_MODEL_NAME), "MCQCorrectionModel");
    press(Qt::LeftButton, box(0, 0));
    EXPECT_TRUE(isEmpty(box(0, 0)));
    EXPECT_EQ(dialog.m_engine.m_bMarksMade, 0) << "a sheet without marks is no correction model";
    EXPECT_FALSE(dialog.isVisible(IDC_CORRECTION_MODEL_NAME));
}

TEST_F(Preview, ARightClickUndoesTheLastLeftClickOnly)
{
    press(Qt::LeftButton, box(2, 1));
    press(Qt::RightButton, box(2, 1));
    EXPECT_TRUE(isEmpty(box(2, 1)));

    // Two left clicks followed by two right clicks: the second right click has nothing more to
    // undo, so the first mark must stay.
    press(Qt::LeftButton, box(0, 0));
    press(Qt::LeftButton, box(1, 3));
    press(Qt::RightButton, box(1, 3));
    press(Qt::RightButton, box(1, 3));
    EXPECT_TRUE(isFilled(box(0, 0)));
    EXPECT_TRUE(isEmpty(box(1, 3)));
}

TEST_F(Preview, ClicksMapThroughTheScrollPosition)
{
    // At scroll 100 the same client point lies 100 rows further down the sheet, so a click that
    // ignored the position would miss this box.
    dialog.setSliderPosition(IDC_PREVIEW_SLIDER, 100);
    ASSERT_EQ(dialog.m_engine.m_nScrollY, 100);
    press(Qt::LeftButton, box(20, 2));
    EXPECT_TRUE(isFilled(box(20, 2)));
}

TEST_F(Preview, MarksSurviveLeavingTheTabWhereTheNewLayoutStillHasTheirBoxes)
{
    press(Qt::LeftButton, box(0, 0));
    // Answer 4 is box E, which the later layout with four answers lacks. Another mark follows it,
    // so the replay has to skip this one and go on.
    press(Qt::LeftButton, box(3, 4));
    press(Qt::LeftButton, box(1, 2));
    selectTab(0);
    EXPECT_FALSE(dialog.isVisible(IDC_CORRECTION_MODEL_NAME));
    selectTab(2);
    EXPECT_TRUE(isFilled(box(0, 0)));
    EXPECT_TRUE(isFilled(box(3, 4)));
    EXPECT_TRUE(isFilled(box(1, 2)));
    EXPECT_TRUE(dialog.isVisible(IDC_CORRECTION_MODEL_NAME));

    // Four answers have no box E; the empty sheet of the new layout is the clean copy.
    selectTab(0);
    dialog.setText(IDC_ANSWER_COUNT, "4");
    selectTab(2);
    EXPECT_TRUE(isFilled(box(0, 0)));
    EXPECT_TRUE(isFilled(box(1, 2)));
    // The mark on E must be dropped, not moved to the last box that remains, D.
    EXPECT_TRUE(isEmpty(box(3, 3)));
    // Replayed marks belong on the shown sheet alone. In the clean copy they would look like part
    // of the empty form.
    EXPECT_TRUE(ReadMarkedAnswers(*dialog.m_engine.m_pCleanSheet, SheetLayout(dialog.m_settings)).empty());
    EXPECT_EQ(dialog.m_engine.m_bMarksMade, 1);
}

TEST_F(Preview, ARightClickBeforeAnyLeftClickKeepsTheSheetAsShownOnEntering)
{
    const auto unmarked = sheet().rgbRows(0, 1024);
    press(Qt::RightButton, box(0, 0));
    EXPECT_EQ(sheet().rgbRows(0, 1024), unmarked) << "not a white page";

    press(Qt::LeftButton, box(2, 1));
    selectTab(1);
    selectTab(2);
    // Taken after the replay: the mark on box (2, 1) is now part of the sheet as entered, so a
    // right click must not remove it.
    const auto shownOnEntering = sheet().rgbRows(0, 1024);
    press(Qt::RightButton, box(0, 0));
    EXPECT_EQ(sheet().rgbRows(0, 1024), shownOnEntering);
    EXPECT_TRUE(isFilled(box(2, 1)));
    EXPECT_EQ(dialog.m_engine.m_bMarksMade, 1);
}

// Marking finds its box by the ink around the click: a click on blank paper paints a square, which
// is no answer and is not drawn again on the next entry.
TEST_F(Preview, ASquareOnBlankPaperIsNoMarkAndIsNotReplayed)
{
    // A rectangle of a single pixel, so the click lands exactly on (650, 930). The painted square
    // reaches 49 pixels each way, 601 to 699 across, which makes 99.
    const PixelRect blank { 650, 930, 650, 930 };
    press(Qt::LeftButton, blank);
    ASSERT_EQ(sheet().pixel(650 - 49, 930 + 49), kBlack) << "a square of 99 pixels";
    EXPECT_EQ(dialog.m_engine.m_bMarksMade, 0);
    selectTab(0);
    selectTab(2);
    EXPECT_EQ(sheet().pixel(650, 930), kWhite);
}

TEST_F(Preview, ClicksWhileAnotherTabIsShownChangeNothing)
{
    selectTab(0);
    // The sheet stays in memory while another tab is shown, so a click handled there would alter
    // it unseen; comparing the rows reveals that.
    const auto before = sheet().rgbRows(0, 1024);
    press(Qt::LeftButton, box(0, 0));
    press(Qt::RightButton, box(0, 0));
    EXPECT_EQ(sheet().rgbRows(0, 1024), before);
    EXPECT_EQ(dialog.m_engine.m_bMarksMade, 0);
    EXPECT_FALSE(dialog.isVisible(IDC_CORRECTION_MODEL_NAME));
}

TEST_F(Preview, TheWheelScrollsAQuarterOfItsDeltaWithinTheRange)
{
    // 120 / 4 = 30 rows for one notch. The slider has to follow, or its next move would start from
    // a stale position.
    wheel(-120);
    EXPECT_EQ(dialog.m_engine.m_nScrollY, 30);
    EXPECT_EQ(sliderPosition(), 30);

    dialog.setSliderPosition(IDC_PREVIEW_SLIDER, kLastScroll);
    // 636 + 30 would pass the end, so the position stays at 636; in the same way 10 - 30 below
    // stops at 0.
    wheel(-120);
    EXPECT_EQ(dialog.m_engine.m_nScrollY, kLastScroll) << "a notch toward the user at the bottom";

    dialog.setSliderPosition(IDC_PREVIEW_SLIDER, 10);
    wheel(120);
    EXPECT_EQ(dialog.m_engine.m_nScrollY, 0) << "a notch away from the user at 10";
    EXPECT_EQ(sliderPosition(), 0);

    dialog.setSliderPosition(IDC_PREVIEW_SLIDER, 50);
    // The quarter is taken in whole numbers, so 3 / 4 gives 0 in both directions and no remainder
    // is carried over.
    wheel(3);
    wheel(-3);
    EXPECT_EQ(dialog.m_engine.m_nScrollY, 50) << "a high-resolution delta of 3 gives step 0";
    EXPECT_EQ(sliderPosition(), 50);
}

TEST_F(Preview, TheWheelScrollsOnEveryTab)
{
    selectTab(0);
    // 240 / 4 = 60, applied although the preview is hidden, and kept when entering the
    // visualization tab renders the sheet again.
    wheel(-240);
    EXPECT_EQ(dialog.m_engine.m_nScrollY, 60);
    EXPECT_EQ(sliderPosition(), 60);
    selectTab(2);
    EXPECT_EQ(dialog.m_engine.m_nScrollY, 60) << "the position survives tab changes and renderings";
}

TEST_F(Preview, MovingTheSliderScrollsAndGivesTheFocusToSave)
{
    // The slider needs the focus to receive the key, and it gives the focus up to Save once it has
    // moved.
    dialog.setFocus(IDC_PREVIEW_SLIDER);
    QTest::keyClick(dialog.control(IDC_PREVIEW_SLIDER), Qt::Key_PageDown);
    EXPECT_GT(dialog.m_engine.m_nScrollY, 0);
    EXPECT_EQ(dialog.m_engine.m_nScrollY, sliderPosition());
    EXPECT_EQ(dialog.focusedControl(), ui::IDOK);
}

// The band of the sheet from the scroll position fills the preview at (14, 26), pixel for pixel.
TEST_F(Preview, PaintingShowsTheVisibleBandOfTheSheet)
{
    press(Qt::LeftButton, box(0, 1));
    // Both ends of the range are tried, since a wrong offset or row count shows at one of them.
    for (const int scroll : { 0, kLastScroll }) {
        SCOPED_TRACE(scroll);
        dialog.setSliderPosition(IDC_PREVIEW_SLIDER, scroll);
        // RGB32 stores each pixel in 32 bits, which lets a painted row be compared directly with
        // the values from rgbRows.
        const QImage shown = dialog.surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int rows = kPreviewBottom - 26;
        const std::vector<std::uint32_t> band = sheet().rgbRows(scroll, rows);
        for (int y = 0; y < rows; ++y) {
            // Skips the 26 rows above the preview and the 14 pixels left of it, so that line[0] is
            // the sheet's first column.
            const auto* line = reinterpret_cast<const std::uint32_t*>(shown.constScanLine(26 + y)) + 14;
            const bool same = std::equal(line, line + SheetBitmap::kWidth, band.begin() + std::ptrdiff_t(y) * SheetBitmap::kWidth);
            ASSERT_TRUE(same) << "first wrong row " << y + scroll << " of the sheet";
        }
        const QColor background = dialog.surface()->palette().color(QPalette::Window);
        EXPECT_EQ(shown.pixelColor(14, kPreviewBottom + 2), background) << "nothing below the preview";
        EXPECT_EQ(shown.pixelColor(13, 200), background) << "nothing left of it";
    }
}

TEST_F(Preview, OtherTabsShowNoPreview)
{
    selectTab(1);
    const QImage shown = dialog.surface()->grab().toImage();
    // The pixel is sheet position (680, 20) moved by the preview's origin, at scroll 0. Background
    // colour there means the sheet was not painted on this tab.
    EXPECT_EQ(shown.pixelColor(14 + 680, 26 + 20), dialog.surface()->palette().color(QPalette::Window))
        << "where the top-right corner mark would be";
}

} // namespace
