#include "creator/engine/EngineFixture.h"

#include "creator/reader/BoxMeter.h"
#include "creator/engine/SheetLayout.h"
#include "support/ScanSimulator.h"

#include <gtest/gtest.h>

namespace {

class SimulatedMarks : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ASSERT_TRUE(m_engine.RenderSheet(-1));
    }
};

} // namespace

// The simulator is only worth its results if its marks darken a box as real marks do: the ranges are
// those measured on real marks scanned at 300 dpi, as the mean darkness of the box's inside.
TEST_F(SimulatedMarks, EachKindDarkensABoxAsRealMarksDo)
{
    const SheetLayout layout(m_settings);
    const struct {
        const char* name;
        std::optional<Pen> pen;
        double least, most;
    } kinds[] = {
        { "blank", std::nullopt, 0, 0.03 },
        { "fill", Pen::Fill, 0.57, 1 },
        { "half fill", Pen::HalfFill, 0.21, 0.86 },
        { "cross", Pen::Cross, 0.20, 0.56 },
        { "tick", Pen::Tick, 0.08, 0.39 },
        { "circle", Pen::Circle, 0, 0.05 },
        { "pencil", Pen::Pencil, 0.35, 0.65 },
        { "erased", Pen::Erased, 0.17, 0.47 },
    };
    for (const auto& kind : kinds) {
        std::vector<PenMark> marks;
        std::vector<PixelRect> boxes;
        for (int row = 0; row < 25; row += 2) {
            boxes.push_back(layout.answerBox(0, row, row % 4));
            if (kind.pen)
                marks.push_back({ boxes.back(), *kind.pen });
        }
        const GreyImage page = SimulateScan(*m_engine.m_pSheet, marks, { 300, 0.7, 0, 0, false, 6, 240, false, 0.6, false }, 17);
        const std::optional<PageFrame> frame = FindPageFrame(page, layout);
        ASSERT_TRUE(frame) << kind.name;
        const BoxMeter meter(page, *frame);
        for (const PixelRect& box : boxes) {
            const double darkness = meter.inkedShare(box);
            EXPECT_GE(darkness, kind.least) << kind.name << " at row " << box.y1;
            EXPECT_LE(darkness, kind.most) << kind.name << " at row " << box.y1;
        }
    }
}
