/*
 * Renders a correction model for each combination of number mode, question count and answer count,
 * marks one box per question with ClickAnswerBox, and expects PageReader to return exactly those
 * boxes. The rendered sheet is read directly, without a scan in between, except that the sparsest
 * layouts are read a second time from a simulated one.
 */
#include "creator/engine/EngineFixture.h"

#include "creator/engine/MarkedAnswers.h"
#include "creator/engine/SheetLayout.h"
#include "creator/reader/PageReader.h"
#include "creator/reader/SheetGreyImage.h"
#include "support/ScanSimulator.h"

#include <gtest/gtest.h>

namespace {

class LayoutReading : public EngineFixture {};

} // namespace

// A correction model is read as it is written, whatever its layout: even a sheet of two questions,
// two answers and no number, whose corner marks are nearly all the ink it has.
TEST_F(LayoutReading, EveryLayoutsCorrectionModelIsReadBoxForBox)
{
    for (const int mode : { StudentNumberMode::kHandwrittenDigits, StudentNumberMode::kDigitsWithBoxes, StudentNumberMode::kNoRecognition }) {
        for (const int questions : { 2, 3, 15, 25, 26, 51, 76, 100 }) {
            for (int answers = 2; answers <= 5; ++answers) {
                // The settings have to be complete before the layout is built from them and the
                // sheet is rendered, or boxes would be looked for in the wrong places.
                m_settings.m_nStudentNumberMode = mode;
                m_settings.m_nQuestionCount = questions;
                m_settings.m_strAnswerCount = std::to_string(answers);
                const SheetLayout layout(m_settings);
                ASSERT_TRUE(m_engine.RenderSheet(-1));
                std::vector<std::vector<BoxState>> expected(questions, std::vector<BoxState>(answers, BoxState::Empty));
                for (int question = 0; question < questions; ++question) {
                    // Since 7 shares no factor with 2, 3, 4 or 5, the marked box visits every
                    // answer in turn: with four answers it goes 0, 3, 2, 1.
                    ClickAnswerBox(m_engine, layout, { question, (question * 7) % answers });
                    expected[question][(question * 7) % answers] = BoxState::Filled;
                }
                const PageReader reader(layout, mode, nullptr);
                // True for 2, 3 or 15 questions with 2 or 3 answers and no number zone, six
                // layouts in all.
                const bool littleInk = questions <= 15 && answers <= 3 && mode == StudentNumberMode::kNoRecognition;
                std::vector<GreyImage> pages { SheetGreyImage(*m_engine.m_pSheet) };
                if (littleInk)
                    pages.push_back(SimulateScan(*m_engine.m_pSheet, {}, { 150, 1, 0, 0, false, 8, 235, false, 0.5, true }, 3));
                for (const GreyImage& page : pages) {
                    const std::optional<PageReading> reading = reader.read(page);
                    const std::string name = "mode " + std::to_string(mode) + ", " + std::to_string(questions) + " questions, "
                        + std::to_string(answers) + " answers, " + std::to_string(page.width) + " pixels wide";
                    ASSERT_TRUE(reading) << name;
                    EXPECT_EQ(reading->answers, expected) << name;
                    EXPECT_FALSE(reading->unmarked) << name;
                }
            }
        }
    }
}
