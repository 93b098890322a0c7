/*
 * Runs PageReader over simulated scans that are turned, shifted, noisy, photocopied, upside down
 * or compressed, and checks answers, student number and doubt. FillIn produces the pen marks
 * together with the reading they should give, so the two cannot drift apart. SimulateScan takes
 * whatever sheet the engine rendered last, which is why tests that change the number mode or the
 * number render again before scanning. The remaining tests cover what must not be read with
 * confidence: lone erasures, two digits in a column, foreign or cut pages, and missing numbers.
 */
#include "creator/engine/EngineFixture.h"

#include "creator/engine/SheetLayout.h"
#include "creator/reader/PageReader.h"
#include "creator/reader/PrintedDigits.h"
#include "platform/image/ScanImageFile.h"
#include "support/ScanSimulator.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct FilledSheet {
    std::vector<PenMark> marks;
    std::vector<std::vector<BoxState>> answers;
    int number = 0;
};

// Random answers (none, one or two boxes per question, in every pen that means "filled") and a
// random student number in the digit grid.
FilledSheet FillIn(const SheetLayout& layout, unsigned seed)
{
    // Plain remainders of mt19937 give the same sheet for a seed on every standard library, which
    // the standard distributions do not promise.
    std::mt19937 random(seed);
    FilledSheet sheet;
    const Pen pens[] = { Pen::Fill, Pen::Tick, Pen::Cross };
    for (int question = 0; question < layout.questionCount(); ++question) {
        auto& boxes = sheet.answers.emplace_back(layout.answerCount(), BoxState::Empty);
        for (int answer = 0; answer < layout.answerCount(); ++answer) {
            // Each box is decided on its own and is filled about one time in four.
            if (random() % 4 != 0)
                continue;
            boxes[answer] = BoxState::Filled;
            // A column holds 25 questions: question 30 is column 1, row 5.
            sheet.marks.push_back({ layout.answerBox(question / 25, question % 25, answer), pens[random() % 3] });
        }
    }
    for (int position = 0; position < SheetLayout::kDigitCount; ++position) {
        const int digit = static_cast<int>(random() % 10);
        // Digits are appended from the left, so 3, 0, 5 gives 305. Leading zeros vanish from the
        // int, and the reader's number is compared in that same form.
        sheet.number = sheet.number * 10 + digit;
        sheet.marks.push_back({ SheetLayout::gridBox(digit, position), Pen::Fill });
    }
    return sheet;
}

// Saves the page as page.jpg in the current folder and reads its first page back. The checks are
// EXPECT because ASSERT cannot be used in a function that returns a value; if the file has no
// page, an empty image goes on to the reader.
GreyImage ThroughJpeg(const GreyImage& page)
{
    EXPECT_TRUE(ScanImageFile::save(page, "page.jpg", ScanSaveFormat::Jpeg, 75));
    ScanImageFile file;
    EXPECT_TRUE(file.open("page.jpg"));
    return file.page(0).value_or(GreyImage());
}

struct ScanCase {
    const char* name;
    ScanConditions conditions;
    bool jpeg;
};

// The conditions stop at the photocopy flag; the members after it take their default values.
const ScanCase kScanCases[] = {
    { "300 dpi", { 300, 0, 0, 0, false, 0, 255, false }, false },
    { "150 dpi, turned 2 degrees and shifted", { 150, 2, 0.15, -0.1, false, 0, 255, false }, false },
    { "600 dpi, turned -3 degrees", { 600, -3, -0.1, 0.1, false, 0, 255, false }, false },
    { "upside down", { 300, 1, 0, 0.05, true, 0, 255, false }, false },
    { "noise on grey paper", { 300, -0.5, 0, 0, false, 40, 200, false }, false },
    { "JPEG at quality 75", { 300, 3, 0.05, 0.05, false, 15, 240, false }, true },
    { "photocopy", { 300, -1.5, 0, 0, false, 10, 235, true }, false },
    { "150 dpi upside down in JPEG", { 150, -2, 0, 0, true, 10, 245, false }, true },
};

class ScanReading : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ASSERT_TRUE(m_engine.RenderSheet(-1));
    }
};

} // namespace

TEST_F(ScanReading, EveryBoxAndDigitIsReadOnEverySimulatedScan)
{
    const SheetLayout layout(m_settings);
    const PageReader reader(layout, m_settings.m_nStudentNumberMode, nullptr);
    unsigned seed = 1;
    for (const ScanCase& c : kScanCases) {
        // The same seed chooses the marks and the scan's randomness, and it moves on only after
        // both, so each case has its own sheet and can be repeated.
        const FilledSheet sheet = FillIn(layout, seed);
        GreyImage page = SimulateScan(*m_engine.m_pSheet, sheet.marks, c.conditions, seed++);
        if (c.jpeg)
            page = ThroughJpeg(page);

        const std::optional<PageReading> reading = reader.read(page);

        ASSERT_TRUE(reading) << c.name << ": no corner marks found";
        EXPECT_EQ(reading->answers, sheet.answers) << c.name;
        EXPECT_EQ(reading->studentNumber, sheet.number) << c.name;
        EXPECT_FALSE(reading->doubt) << c.name;
    }
}

TEST_F(ScanReading, RubbedOutBoxesAloneInTheirQuestionAndAColumnWithTwoDigitsAreDoubts)
{
    const SheetLayout layout(m_settings);
    const PageReader reader(layout, m_settings.m_nStudentNumberMode, nullptr);
    // Two erasures have no other mark in their question, unlike the fill in column 1, row 3, which
    // is question 28.
    std::vector<PenMark> marks { { layout.answerBox(0, 0, 0), Pen::Erased }, { layout.answerBox(0, 1, 2), Pen::Erased },
        { layout.answerBox(1, 3, 4), Pen::Fill } };
    for (int position = 0; position < SheetLayout::kDigitCount; ++position)
        marks.push_back({ SheetLayout::gridBox(position, position), Pen::Fill });
    // Column 3 already holds the digit 3 from the loop above; a 9 beside it makes the whole number
    // unreadable, not just that digit.
    marks.push_back({ SheetLayout::gridBox(9, 3), Pen::Fill });
    for (const ScanCase& c : kScanCases) {
        GreyImage page = SimulateScan(*m_engine.m_pSheet, marks, c.conditions, 7);
        if (c.jpeg)
            page = ThroughJpeg(page);

        const std::optional<PageReading> reading = reader.read(page);

        ASSERT_TRUE(reading) << c.name;
        EXPECT_EQ(reading->answers[0][0], BoxState::Doubt) << c.name << ": rubbed out";
        EXPECT_EQ(reading->answers[1][2], BoxState::Doubt) << c.name << ": rubbed out";
        EXPECT_EQ(reading->answers[28][4], BoxState::Filled) << c.name;
        EXPECT_EQ(reading->studentNumber, std::nullopt) << c.name << ": two digits in one column";
        EXPECT_TRUE(reading->doubt) << c.name;
    }
}

TEST_F(ScanReading, PagesWithoutTheThreeCornerMarksGiveNoReading)
{
    const SheetLayout layout(m_settings);
    const PageReader reader(layout, m_settings.m_nStudentNumberMode, nullptr);
    // The size of an A4 page at 300 dpi, so the pages are refused for their content and not for
    // their dimensions.
    GreyImage blank(2480, 3508, 250);
    GreyImage otherDocument(2480, 3508, 250);
    for (int y = 300; y < 3200; y += 60) {
        for (int x = 200; x < 2200; ++x)
            otherDocument.at(x, y) = otherDocument.at(x, y + 1) = 20; // lines of text
    }
    // A sheet whose bottom part was cut off: its bottom-left mark is missing.
    GreyImage cut = SimulateScan(*m_engine.m_pSheet, {}, {}, 3);
    // Pixels are stored row by row from the top, so whitening the last fifth of the array wipes
    // the bottom of the page.
    std::fill(cut.pixels.begin() + static_cast<long>(cut.pixels.size() * 4 / 5), cut.pixels.end(), 255);

    EXPECT_FALSE(reader.read(blank));
    EXPECT_FALSE(reader.read(otherDocument));
    EXPECT_FALSE(reader.read(cut));
}

TEST_F(ScanReading, APreWrittenNumberIsReadFromTheEnginesOwnDigitsAndAnEmptyOrHandwrittenOneIsADoubt)
{
    m_settings.m_nStudentNumberMode = 0;
    const SheetLayout layout(m_settings);
    // Declared before the reader that is given its address, so it is destroyed after it.
    const PrintedDigits digits(m_engine);
    const PageReader reader(layout, 0, &digits);
    // The 4 covers a number far shorter than the digits available.
    const int numbers[] = { 12345678, 90817263, 4 };
    unsigned seed = 11;
    for (const ScanCase& c : kScanCases) {
        for (const int number : numbers) {
            ASSERT_TRUE(m_engine.RenderSheet(number));
            GreyImage page = SimulateScan(*m_engine.m_pSheet, {}, c.conditions, seed++);
            if (c.jpeg)
                page = ThroughJpeg(page);
            const std::optional<PageReading> reading = reader.read(page);
            ASSERT_TRUE(reading) << c.name;
            EXPECT_EQ(reading->studentNumber, number) << c.name;
            EXPECT_FALSE(reading->doubt) << c.name;
        }
    }
    // Back to a sheet without a pre-written number; otherwise the last number rendered would still
    // be on it.
    ASSERT_TRUE(m_engine.RenderSheet(-1));
    std::vector<PenMark> handwritten;
    // Ticks in the digit boxes play the part of handwriting. Both sheets, empty and ticked, must
    // still give a reading, only without a number and with a doubt.
    for (int position = 0; position < SheetLayout::kDigitCount; ++position)
        handwritten.push_back({ SheetLayout::digitBox(position), Pen::Tick });
    for (const auto& marks : { std::vector<PenMark> {}, handwritten }) {
        const std::optional<PageReading> unread = reader.read(SimulateScan(*m_engine.m_pSheet, marks, {}, 5));
        ASSERT_TRUE(unread);
        EXPECT_EQ(unread->studentNumber, std::nullopt) << marks.size() << " pen marks";
        EXPECT_TRUE(unread->doubt) << marks.size() << " pen marks";
    }
}

TEST_F(ScanReading, ASheetWithoutNumberZoneGivesNoNumberAndADoubt)
{
    m_settings.m_nStudentNumberMode = 2;
    // SetUp rendered the sheet under the previous mode, so it has to be rendered again after the
    // change.
    ASSERT_TRUE(m_engine.RenderSheet(-1));
    const SheetLayout layout(m_settings);
    const PageReader reader(layout, 2, nullptr);

    const std::optional<PageReading> reading
        = reader.read(SimulateScan(*m_engine.m_pSheet, { { layout.answerBox(0, 0, 1), Pen::Fill } }, {}, 9));

    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->answers[0][1], BoxState::Filled);
    EXPECT_EQ(reading->studentNumber, std::nullopt);
    // The one answer marked is clear, so the missing number is enough to raise the doubt.
    EXPECT_TRUE(reading->doubt);
}
