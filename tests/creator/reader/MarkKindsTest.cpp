/*
 * Draws simulated pen marks on a sheet rendered once per test, scans it under four sets of
 * conditions, passes the page through JPEG and compares what PageReader returns with the marks
 * drawn. The marks are a list handed to SimulateScan, so each page starts from the same sheet. One
 * test puts kinds of mark in questions of their own, with some erasures beside fills; the other
 * pairs two marks in one question.
 */
#include "creator/engine/EngineFixture.h"

#include "creator/engine/SheetLayout.h"
#include "creator/reader/PageReader.h"
#include "support/ScanSimulator.h"

#include <gtest/gtest.h>

namespace {

class MarkKinds : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test scans a sheet that
        // was not rendered.
        ASSERT_TRUE(m_engine.RenderSheet(-1));
    }
};

struct KindCase {
    const char* name;
    Pen pen;
};

// The first test walks this table with a fixed count of five, five questions to each kind; a kind
// added here needs that loop and the question numbers after it changed too.
const KindCase kChosenKinds[] = {
    { "solid fill", Pen::Fill }, { "half fill", Pen::HalfFill }, { "cross", Pen::Cross }, { "tick", Pen::Tick },
    { "circle around the box", Pen::Circle },
};

// Both tests run through all four resolutions. The 200 dpi page is also upside down and treated as
// a photocopy.
const ScanConditions kResolutions[] = {
    { 150, 2.5, 0.1, -0.05, false, 8, 235, false, 0.4, true },
    { 200, -1.5, -0.1, 0.1, true, 6, 245, true, 0.5, false },
    { 300, 3, 0, 0, false, 10, 225, false, 0.8, false },
    { 600, -2.8, 0.05, 0.1, false, 6, 250, false, 1.2, true },
};

} // namespace

// Every kind of mark a student makes is read as a teacher reads it, at every resolution, through
// JPEG: fills, half fills, crosses, ticks and circles are chosen, a rubbed-out box beside a chosen
// one is not, and a page in pencil is read against its pencil.
TEST_F(MarkKinds, EachKindIsReadAsATeacherReadsIt)
{
    const SheetLayout layout(m_settings);
    const PageReader reader(layout, m_settings.m_nStudentNumberMode, nullptr);
    // Eight different digits, so two columns read in the wrong order would give another number.
    const int number = 30571948;
    unsigned seed = 40;
    for (const ScanConditions& conditions : kResolutions) {
        for (const bool pencil : { false, true }) {
            std::vector<PenMark> marks;
            std::vector<std::pair<std::string, std::pair<int, int>>> chosen; // name, (question, answer)
            std::vector<std::pair<int, int>> rubbed;
            for (int k = 0; k < 5; ++k) {
                for (int i = 0; i < 5; ++i) {
                    // Within a kind the answers run 0, 3, 1, 4, 2, so each kind is tried in each
                    // of the five box positions. Questions 0 to 24 fill the first column.
                    const int question = 5 * k + i, answer = (question * 3) % 5;
                    marks.push_back({ layout.answerBox(0, question, answer), pencil ? Pen::Pencil : kChosenKinds[k].pen });
                    chosen.push_back({ pencil ? "pencil" : kChosenKinds[k].name, { question, answer } });
                }
            }
            // Questions 25 to 29 are the first five rows of the second column. Pages in pencil
            // leave them blank.
            for (int question = 25; question < 30 && !pencil; ++question) {
                marks.push_back({ layout.answerBox(1, question - 25, 1), Pen::Fill });
                marks.push_back({ layout.answerBox(1, question - 25, 3), Pen::Erased });
                chosen.push_back({ "fill beside an erasure", { question, 1 } });
                rubbed.push_back({ question, 3 });
            }
            for (int position = 0; position < SheetLayout::kDigitCount; ++position) {
                // The digit columns take these four pens in rotation. Circles are left to the
                // answer boxes.
                const Pen pens[] = { Pen::Fill, Pen::Cross, Pen::Tick, Pen::HalfFill };
                marks.push_back({ SheetLayout::gridBox(SheetLayout::digitOf(number, position), position),
                    pencil ? Pen::Pencil : pens[position % 4] });
            }
            // Gives a quality from 60 to 95 that changes with the page: seed 40 gives 280 % 36 =
            // 28, so 88. It is worked out before seed++ below, so that the page and its quality
            // come from the same seed.
            const int quality = 60 + static_cast<int>(seed * 7 % 36);
            const GreyImage page = ThroughJpeg(SimulateScan(*m_engine.m_pSheet, marks, conditions, seed++), quality, "page.jpg");
            const std::string where = std::to_string(conditions.dotsPerInch) + " dpi, JPEG " + std::to_string(quality)
                + (pencil ? ", in pencil" : "");

            const std::optional<PageReading> reading = reader.read(page);

            ASSERT_TRUE(reading) << where;
            for (const auto& [name, box] : chosen)
                EXPECT_EQ(reading->answers[box.first][box.second], BoxState::Filled) << name << " at " << where;
            for (const auto& box : rubbed)
                EXPECT_EQ(reading->answers[box.first][box.second], BoxState::Empty) << "rubbed out beside a fill at " << where;
            // The checks above look only at boxes that were marked. This total, 30 in pen or 25 in
            // pencil, catches a blank box or a digit mark taken for an answer.
            int chosenCount = 0;
            for (const auto& boxes : reading->answers)
                chosenCount += static_cast<int>(std::count(boxes.begin(), boxes.end(), BoxState::Filled));
            EXPECT_EQ(chosenCount, static_cast<int>(chosen.size())) << "nothing else is chosen at " << where;
            EXPECT_EQ(reading->studentNumber, number) << where;
            // An erasure beside a clear fill must not raise a doubt, although one alone in its
            // question does.
            EXPECT_FALSE(reading->doubt) << where;
        }
    }
}

// Two marks in one question: a clean erasure beside a mark is not chosen, a mark rubbed out only in
// part beside one is for the teacher to look at twice, and two clear marks of any kinds are two
// answers.
TEST_F(MarkKinds, TwoMarksInAQuestionAreReadAsATeacherReadsThem)
{
    const SheetLayout layout(m_settings);
    const PageReader reader(layout, m_settings.m_nStudentNumberMode, nullptr);
    const struct {
        const char* name;
        Pen first, second;
        BoxState secondRead; // the first is chosen in every case
    } cases[] = {
        { "erasure beside a fill", Pen::Fill, Pen::Erased, BoxState::Empty },
        { "erasure beside a cross", Pen::Cross, Pen::Erased, BoxState::Empty },
        { "half erasure beside a fill", Pen::Fill, Pen::HalfErased, BoxState::Doubt },
        { "half erasure beside a tick", Pen::Tick, Pen::HalfErased, BoxState::Doubt },
        { "tick beside a fill", Pen::Fill, Pen::Tick, BoxState::Filled },
        { "half fill beside a cross", Pen::Cross, Pen::HalfFill, BoxState::Filled },
    };
    // Six cases of four questions use questions 0 to 23. The reading loop below rebuilds the same
    // index, c * kQuestionsPerCase + i, so both loops have to change together.
    constexpr int kQuestionsPerCase = 4;
    unsigned seed = 70;
    for (const ScanConditions& conditions : kResolutions) {
        std::vector<PenMark> marks;
        for (int c = 0; c < static_cast<int>(std::size(cases)); ++c) {
            for (int i = 0; i < kQuestionsPerCase; ++i) {
                const int question = c * kQuestionsPerCase + i;
                const int column = question / SheetLayout::kQuestionsPerColumn, row = question % SheetLayout::kQuestionsPerColumn;
                // The first mark goes to answers 0, 1, 2, 0 and the second two boxes further, to
                // 2, 3, 4, 2. One blank box lies between them, and the sheet needs five answers
                // for this to fit.
                marks.push_back({ layout.answerBox(column, row, i % 3), cases[c].first });
                marks.push_back({ layout.answerBox(column, row, i % 3 + 2), cases[c].second });
            }
        }
        // Again between 60 and 95: seed 70 gives 770 % 36 = 14, so 74.
        const int quality = 60 + static_cast<int>(seed * 11 % 36);
        const GreyImage page = ThroughJpeg(SimulateScan(*m_engine.m_pSheet, marks, conditions, seed++), quality, "page.jpg");
        const std::string where = std::to_string(conditions.dotsPerInch) + " dpi, JPEG " + std::to_string(quality);

        const std::optional<PageReading> reading = reader.read(page);

        // The loops below dereference the reading, so a page that was not recognised has to end
        // the test here.
        ASSERT_TRUE(reading) << where;
        for (int c = 0; c < static_cast<int>(std::size(cases)); ++c) {
            for (int i = 0; i < kQuestionsPerCase; ++i) {
                const std::vector<BoxState>& boxes = reading->answers[static_cast<std::size_t>(c * kQuestionsPerCase + i)];
                EXPECT_EQ(boxes[i % 3], BoxState::Filled) << cases[c].name << ", the first, at " << where;
                EXPECT_EQ(boxes[i % 3 + 2], cases[c].secondRead) << cases[c].name << ", the second, at " << where;
            }
        }
    }
}
