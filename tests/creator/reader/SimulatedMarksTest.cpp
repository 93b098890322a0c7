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
// those measured on real marks scanned at 300 dpi, as the mean darkness of the box's inside. Its
// marks stay within them and, over a few pages, spread to near both ends of each, so that the reader
// meets the palest tick and the darkest erasure that a class makes.
TEST_F(SimulatedMarks, EachKindDarkensABoxAsRealMarksDo)
{
    const SheetLayout layout(m_settings);
    struct Kind {
        const char* name;
        std::optional<Pen> pen;
        double least, most;
        bool spreads; // whether the simulated marks have to reach near both ends
        double seenLeast = 1, seenMost = 0;
    };
    Kind kinds[] = {
        { "blank", std::nullopt, 0, 0.03, false },
        { "fill", Pen::Fill, 0.57, 1, true },
        { "half fill", Pen::HalfFill, 0.21, 0.86, true },
        { "cross", Pen::Cross, 0.20, 0.56, true },
        { "tick", Pen::Tick, 0.08, 0.39, true },
        { "circle", Pen::Circle, 0, 0.05, false },
        { "pencil", Pen::Pencil, 0.35, 0.65, true },
        { "erased", Pen::Erased, 0.17, 0.47, true },
    };
    constexpr int kKinds = static_cast<int>(std::size(kinds));
    // Near an end: within this much of it, or of 1 for the fills' upper end.
    constexpr double kNear = 0.07;
    const ScanConditions pages[] = {
        { 300, 0.7, 0, 0, false, 6, 240, false, 0.6, false },
        { 300, -2.5, 0.1, -0.05, false, 14, 218, false, 1.0, false },
        { 300, 1.8, -0.05, 0.1, true, 3, 252, false, 0.3, false },
        { 300, -0.4, 0, 0.05, false, 10, 230, true, 0.8, false },
    };
    unsigned seed = 17;
    for (const ScanConditions& conditions : pages) {
        for (int pencilGrey = 0; pencilGrey < 2; ++pencilGrey, ++seed) {
            std::vector<PenMark> marks;
            std::vector<std::pair<int, PixelRect>> boxes; // kind, box
            for (int question = 0; question < layout.questionCount(); ++question) {
                const int kind = (question + pencilGrey) % kKinds;
                boxes.push_back({ kind, layout.answerBox(question / SheetLayout::kQuestionsPerColumn,
                                             question % SheetLayout::kQuestionsPerColumn, (question * 3) % layout.answerCount()) });
                if (kinds[kind].pen)
                    marks.push_back({ boxes.back().second, *kinds[kind].pen });
            }
            const GreyImage page = SimulateScan(*m_engine.m_pSheet, marks, conditions, seed);
            const std::optional<PageFrame> frame = FindPageFrame(page, layout);
            ASSERT_TRUE(frame) << "seed " << seed;
            const BoxMeter meter(page, *frame);
            for (const auto& [index, box] : boxes) {
                Kind& kind = kinds[index];
                const double darkness = meter.inkedShare(box);
                EXPECT_GE(darkness, kind.least) << kind.name << " at row " << box.y1 << ", seed " << seed;
                EXPECT_LE(darkness, kind.most) << kind.name << " at row " << box.y1 << ", seed " << seed;
                kind.seenLeast = std::min(kind.seenLeast, darkness);
                kind.seenMost = std::max(kind.seenMost, darkness);
            }
        }
    }
    for (const Kind& kind : kinds) {
        if (!kind.spreads)
            continue;
        EXPECT_LE(kind.seenLeast, kind.least + kNear) << kind.name;
        EXPECT_GE(kind.seenMost, std::min(kind.most, 1.0 - kNear) - kNear) << kind.name;
    }
}
