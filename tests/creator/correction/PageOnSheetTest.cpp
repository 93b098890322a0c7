/*
 * Checks that a scan redrawn by PageOnSheet lines up with the layout's boxes. A sheet with one
 * filled box is scanned by the simulator under two sets of conditions, its frame is found from the
 * image, and the frame's mapping draws it back at two scales. Mean greys inside a filled box and
 * its empty neighbour then show whether the picture is in place.
 */
#include "creator/engine/EngineFixture.h"

#include "creator/correction/PageOnSheet.h"
#include "creator/engine/SheetLayout.h"
#include "creator/reader/CornerMarkFinder.h"
#include "support/ScanSimulator.h"

#include <gtest/gtest.h>

namespace {

using PageOnSheetTest = EngineFixture;

double MeanInside(const GreyImage& picture, const PixelRect& box, int scale)
{
    double sum = 0;
    int count = 0;
    // Two sheet pixels are left out along each edge, so that the printed outline does not darken
    // the mean. A box from 10 to 30 at scale 2 is measured from 24 to 56. The box must be more
    // than 4 pixels each way, or count stays 0.
    for (int y = (box.y1 + 2) * scale; y <= (box.y2 - 2) * scale; ++y) {
        for (int x = (box.x1 + 2) * scale; x <= (box.x2 - 2) * scale; ++x, ++count)
            sum += picture.at(x, y);
    }
    return sum / count;
}

// Whatever the scan's resolution and side up, the page drawn on the sheet shows the filled box
// inside the layout's outline of that box, and the empty ones empty.
TEST_F(PageOnSheetTest, TheFilledBoxLiesInsideItsOutlineOfTheLayout)
{
    ASSERT_TRUE(m_engine.RenderSheet(-1));
    const SheetLayout layout(m_settings);
    const PixelRect filled = layout.answerBox(0, 1, 2);
    // The B beside the filled C, so a picture shifted by one answer would fail both checks.
    const PixelRect empty = layout.answerBox(0, 1, 1);
    const ScanConditions conditions[] = {
        { 300, 2, 0.1, -0.1, false, 0, 255, false },
        { 150, -1, 0, 0, true, 0, 255, false },
    };
    for (const ScanConditions& condition : conditions) {
        SCOPED_TRACE(condition.dotsPerInch);
        const GreyImage page = SimulateScan(*m_engine.m_pSheet, { { filled, Pen::Fill } }, condition, 11);
        const std::optional<PageFrame> frame = FindPageFrame(page, layout);
        ASSERT_TRUE(frame);
        for (const int scale : { 1, 2 }) {
            const GreyImage picture = PageOnSheet(page, frame->mapping, scale);
            ASSERT_EQ(picture.width, SheetBitmap::kWidth * scale);
            ASSERT_EQ(picture.height, SheetBitmap::kHeight * scale);
            EXPECT_LT(MeanInside(picture, filled, scale), 100) << "scale " << scale;
            EXPECT_GT(MeanInside(picture, empty, scale), 200) << "scale " << scale;
        }
    }
}

} // namespace
