/*
 * Clicks on a rendered sheet and compares the whole bitmap with an expected one, made by copying
 * the unmarked sheet and filling a rectangle. A stray pixel anywhere therefore fails the test. The
 * unmarked copy is taken in SetUp, right after rendering and before any click.
 */
#include "EngineFixture.h"
#include "SheetComparison.h"

#include "creator/engine/SheetLayout.h"

namespace {

class MarkAnswerTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_settings.m_nQuestionCount = 25; // the right half of the sheet stays blank paper
        ASSERT_TRUE(m_engine.RenderSheet(-1));
        m_before.copyFrom(*m_engine.m_pSheet);
    }
    SheetBitmap m_before;
};

} // namespace

TEST_F(MarkAnswerTest, AClickInAnEmptyBoxFillsItSolidAndASecondClickEmptiesIt)
{
    const SheetLayout layout(m_settings);
    for (const auto& [row, answer] : { std::pair { 0, 0 }, { 7, 2 }, { 24, 4 } }) {
        const PixelRect box = layout.answerBox(0, row, answer);
        // Both corners belong to the rectangle, hence the added 1 in width and height.
        ASSERT_EQ(box.x2 - box.x1 + 1, 14);
        ASSERT_EQ(box.y2 - box.y1 + 1, layout.boxHeight() + 1);
        m_engine.MarkAnswerAt(box.x1 + 4, box.y2 - 3);
        SheetBitmap expected;
        expected.copyFrom(m_before);
        expected.fill(box, kBlack);
        EXPECT_EQ(FirstDifference(*m_engine.m_pSheet, expected), "") << row << ", " << answer;

        // Another point of the same box, since the second click need not hit the same pixel to
        // empty it.
        m_engine.MarkAnswerAt(box.x1 + 7, box.y1 + 10);
        EXPECT_EQ(FirstDifference(*m_engine.m_pSheet, m_before), "") << row << ", " << answer;
    }
}

TEST_F(MarkAnswerTest, AClickOnBlankPaperPaintsASquareOf99Pixels)
{
    m_engine.MarkAnswerAt(500, 500);
    SheetBitmap expected;
    expected.copyFrom(m_before);
    // From 451 to 549 is 99 pixels, 49 on each side of the click.
    expected.fill({ 451, 451, 549, 549 }, kBlack);
    EXPECT_EQ(FirstDifference(*m_engine.m_pSheet, expected), "");
}

TEST_F(MarkAnswerTest, AClickOutsideTheSheetOnlyReachesIntoIt)
{
    m_engine.MarkAnswerAt(730, 500);
    SheetBitmap expected;
    expected.copyFrom(m_before);
    // The square would run from 681 to 779 but is cut at 723, the last column.
    expected.fill({ 681, 451, 723, 549 }, kBlack);
    EXPECT_EQ(FirstDifference(*m_engine.m_pSheet, expected), "");

    // Here the square misses the sheet altogether, so the earlier one is all that remains.
    m_engine.MarkAnswerAt(-200, 5000);
    EXPECT_EQ(FirstDifference(*m_engine.m_pSheet, expected), "");
}

TEST_F(MarkAnswerTest, UndoAndCleanCopiesRestoreTheSheet)
{
    m_engine.TakeCleanCopy();
    m_engine.TakeUndoCopy();
    m_engine.MarkAnswerAt(66, 110);
    // Replaces the undo copy taken before the first mark, so restoring goes back to one mark and
    // not to none.
    m_engine.TakeUndoCopy();
    SheetBitmap oneMark;
    oneMark.copyFrom(*m_engine.m_pSheet);
    m_engine.MarkAnswerAt(90, 110);
    m_engine.RestoreUndoCopy();
    EXPECT_EQ(FirstDifference(*m_engine.m_pSheet, oneMark), "");
    EXPECT_EQ(FirstDifference(*m_engine.m_pCleanSheet, m_before), "");
}
