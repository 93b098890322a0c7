/*
 * Renders sheets through the engine and compares them with sheets painted from the pixel tables
 * below. A SheetCase goes through apply() into the fixture's settings, RenderSheet draws it,
 * DrawExpectedSheet paints the same case, and FirstDifference names the first pixel where they
 * part. Both sides use the engine's own font, so this comparison checks places and contents rather
 * than letter shapes; the ink tests measure where the letters really fall. The engine keeps one
 * sheet and redraws it, so a test that needs an earlier rendering must copy it first.
 */
#include "EngineFixture.h"
#include "SheetComparison.h"

#include "creator/engine/EngineTexts.h"
#include "creator/engine/SheetLayout.h"
#include "platform/text/Cp1252.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace {

using Align = TrueTypeFont::Align;

// One rendering: first what goes in, then what must come out. The expected columns, boxes and
// texts are spelled out by hand, so they do not depend on the engine's own reading of the
// settings.
struct SheetCase {
    const char* name;
    int questions;
    const char* answers;
    int mode;
    std::string title;
    // With -1 no number is pre-written and the digit boxes stay empty.
    int number;
    // Without a value the case calls RenderSheet with the number alone.
    std::optional<std::string> identity;
    int copies;
    const char* language;
    // What the sheet then shows: the questions of each column, the boxes of each question, and the
    // texts in the TrueType places of mode 0.
    std::vector<int> columns;
    int boxes;
    // The line above the digit boxes: either the student's identity or the words asking for a
    // student number.
    std::string label;
    std::string digits;
    // Comes last with a default so that only the row that needs anonymity has to give it.
    int anonymous = 0;
};

// Twenty capitals W are about 570 pixels wide at the title's size: wide, and clear of the corner marks.
const std::string kWideTitle(20, 'W');

// The mode 0 rows show when the identity replaces the student number label: only with a copy count
// of 0 and anonymity off. The number is written in its boxes in all of them that have one. The
// answer count "x" reads as 0 and gives questions without boxes.
const SheetCase kCases[] = {
    { "25 questions", 25, "5", 2, "None", -1, std::nullopt, 0, "EN", { 25 }, 5, "", "" },
    { "26 questions", 26, "5", 2, "Chimie", -1, std::nullopt, 0, "EN", { 25, 1 }, 5, "", "" },
    { "100 questions, 5 answers, digit boxes", 100, "5", 1, "Aucun", -1, std::nullopt, 0, "FR", { 25, 25, 25, 25 }, 5,
        "", "" },
    { "wide title", 40, "3", 2, kWideTitle, -1, std::nullopt, 0, "ES", { 25, 15 }, 3, "", "" },
    { "mode 0 preview", 30, "4", 0, "Physique", -1, std::nullopt, 0, "FR", { 25, 5 }, 4,
        std::string("Numéro d'étudiant : "_w1252), "" },
    { "mode 0 with 123 and identity", 30, "4", 0, "None", 123, std::string("Jérôme Müller"_w1252), 0, "EN",
        { 25, 5 }, 4, std::string("Jérôme Müller"_w1252), "00000123" },
    { "mode 0 with identity and copies", 30, "4", 0, "None", 123, std::string("Jean Dupont"), 1, "EN", { 25, 5 }, 4,
        "Student number : ", "00000123" },
    { "mode 0 anonymous with identity", 30, "4", 0, "None", 123, std::string("Jean Dupont"), 0, "FR", { 25, 5 }, 4,
        std::string("Numéro d'étudiant : "_w1252), "00000123", 1 },
    { "mode 0 with nine digits", 10, "x", 0, "None", 123456789, std::nullopt, 2, "ES", { 10 }, 0,
        std::string("Número de matrícula : "_w1252), "23456789" },
};

// The sheet's geometry in pixels, rectangles with both corners included. Columns stand 168 pixels
// apart and answers 24; rows are one and a half box heights plus a pixel apart, and with the digit
// grid a box reaches 20 pixels below its top rather than 21.
constexpr int kNumberLeft[4] = { 30, 198, 366, 534 };
// Each letter starts 6 pixels right of the left edge of the boxes below it, so 66 stands over 60.
constexpr int kLetterLeft[4][5] = { { 66, 90, 114, 138, 162 }, { 234, 258, 282, 306, 330 }, { 402, 426, 450, 474, 498 },
    { 570, 594, 618, 642, 666 } };
constexpr int kLetterTop = 75;
constexpr int kBoxLeft[4][5] = { { 60, 84, 108, 132, 156 }, { 228, 252, 276, 300, 324 }, { 396, 420, 444, 468, 492 },
    { 564, 588, 612, 636, 660 } };
constexpr int kBoxRight = 13;
constexpr int kRowTop21[25] = { 100, 132, 165, 197, 230, 262, 295, 327, 360, 392, 425, 457, 490, 522, 555, 587, 620,
    652, 685, 717, 750, 782, 815, 847, 880 };
constexpr int kRowTop20[25] = { 100, 131, 162, 193, 224, 255, 286, 317, 348, 379, 410, 441, 472, 503, 534, 565, 596,
    627, 658, 689, 720, 751, 782, 813, 844 };
// Three corners carry a mark and the bottom right one has none. A mark is as large as an answer
// box, so it needs a table for each box height.
constexpr PixelRect kCornerMarks21[3] = { { 35, 15, 48, 36 }, { 676, 15, 689, 36 }, { 35, 988, 48, 1009 } };
constexpr PixelRect kCornerMarks20[3] = { { 35, 15, 48, 35 }, { 676, 15, 689, 35 }, { 35, 989, 48, 1009 } };
// Mode 0: eight boxes from y 980 to 1010, reaching 20 right, each digit 5 pixels right of the box's left.
constexpr int kDigitBoxLeft[8] = { 152, 192, 232, 272, 312, 352, 392, 432 };
// Mode 1: ten rows of eight boxes reaching 30 right and 8 down, each row's digit at x 108.
constexpr int kGridBoxLeft[8] = { 132, 170, 208, 246, 284, 322, 360, 398 };
constexpr int kGridRowBottom[10] = { 894, 907, 920, 933, 946, 959, 972, 985, 998, 1011 };
constexpr int kGridDigitTop[10] = { 883, 896, 909, 922, 935, 948, 961, 974, 987, 1000 };

// The sheet as its geometry describes it: the TrueType texts drawn first on white paper, then every
// black element on top, which gives the same pixels as any order because text blended over black
// stays black.
void DrawExpectedSheet(SheetBitmap& sheet, TrueTypeFont& font, const SheetCase& c)
{
    // Sets the size before each text because the font is shared and keeps whatever size was last
    // used.
    LanguageCode language;
    language.assign(c.language);
    const auto text = [&](int x, int y, int pixelSize, std::string_view words, Align align) {
        font.setPixelSize(pixelSize);
        font.drawText(sheet.handle(), x, y, words, align);
    };
    if (!IsNoTitle(c.title))
        text(362, 15, 30, c.title, Align::Centre);
    // The mark label is drawn in every mode, whereas the label and the digits below depend on the
    // case.
    text(500, 980, 20, MarkLabel(language), Align::Left);
    if (c.mode == 0)
        text(302, 955, 15, c.label, Align::Centre);
    // Digits are placed one by one, 40 pixels apart, to fall in their own boxes. An empty string
    // draws none.
    for (std::size_t k = 0; k < c.digits.size(); ++k)
        text(kDigitBoxLeft[k] + 5, 983, 20, c.digits.substr(k, 1), Align::Left);
    // The mode is part of the loop condition, so in other modes the loop does not run at all.
    for (int d = 0; c.mode == 1 && d < 10; ++d)
        text(108, kGridDigitTop[d], 12, std::to_string(d), Align::Left);

    // Only mode 1 has the lower boxes. Mode 2 shares the 21 pixel height with mode 0 but gets
    // neither digit boxes nor a grid.
    const int boxHeight = c.mode == 1 ? 20 : 21;
    const int* rowTop = c.mode == 1 ? kRowTop20 : kRowTop21;
    for (std::size_t column = 0; column < c.columns.size(); ++column) {
        for (int answer = 0; answer < c.boxes; ++answer) {
            const std::string letter(1, static_cast<char>('A' + answer));
            sheet.drawText(kLetterLeft[column][answer], kLetterTop, letter, kBlack);
        }
        for (int row = 0; row < c.columns[column]; ++row) {
            // Numbering runs down a column and goes on in the next: column 1, row 0 is 25 + 0 + 1
            // = 26.
            sheet.drawText(kNumberLeft[column], rowTop[row] + 10, std::to_string(25 * column + row + 1), kBlack);
            for (int answer = 0; answer < c.boxes; ++answer) {
                const int left = kBoxLeft[column][answer];
                sheet.outline({ left, rowTop[row], left + kBoxRight, rowTop[row] + boxHeight }, kBlack);
            }
        }
    }
    for (const PixelRect& mark : c.mode == 1 ? kCornerMarks20 : kCornerMarks21)
        sheet.fill(mark, kBlack);
    for (int k = 0; c.mode == 0 && k < 8; ++k)
        sheet.outline({ kDigitBoxLeft[k], 980, kDigitBoxLeft[k] + 20, 1010 }, kBlack);
    // The table holds the bottom of each row, so the top is 8 less: row 0 covers 886 to 894.
    for (int d = 0; c.mode == 1 && d < 10; ++d) {
        for (int k = 0; k < 8; ++k)
            sheet.outline({ kGridBoxLeft[k], kGridRowBottom[d] - 8, kGridBoxLeft[k] + 30, kGridRowBottom[d] }, kBlack);
    }
}

// Starts with its bounds reversed, so the first pixel sets all four through min and max. With no
// pixel right stays below left, which is how found() tells an empty box.
struct InkBox {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    bool found() const { return right >= left; }
};

InkBox InkIn(const SheetBitmap& sheet, const PixelRect& zone)
{
    InkBox ink;
    for (int y = zone.y1; y <= zone.y2; ++y) {
        for (int x = zone.x1; x <= zone.x2; ++x) {
            // Anything but pure white counts, so the grey edges of smoothed letters belong to the
            // ink.
            if (sheet.pixel(x, y) != kWhite) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

class SheetRenderTest : public EngineFixture {
protected:
    // Sets every setting that a case varies, anonymity included, because the fixture's settings
    // carry over from one case to the next. The number and the identity are passed to RenderSheet
    // instead.
    void apply(const SheetCase& c)
    {
        m_language.assign(c.language);
        m_settings.m_nQuestionCount = c.questions;
        m_settings.m_strAnswerCount = c.answers;
        m_settings.m_nStudentNumberMode = c.mode;
        m_settings.m_strTitle = c.title;
        m_settings.m_nCopyCount = c.copies;
        m_settings.m_bAnonymous = c.anonymous;
    }
};

} // namespace

TEST_F(SheetRenderTest, DrawsExactlyTheGeometry)
{
    for (const SheetCase& c : kCases) {
        apply(c);
        ASSERT_TRUE(c.identity ? m_engine.RenderSheet(c.number, *c.identity) : m_engine.RenderSheet(c.number)) << c.name;
        SheetBitmap expected;
        DrawExpectedSheet(expected, *m_engine.m_pFont, c);
        EXPECT_EQ(FirstDifference(*m_engine.m_pSheet, expected), "") << c.name;
    }
    // None of the cases may raise a message, not even the wide title or the answer count "x".
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(SheetRenderTest, TrueTypeTextsHaveTheirInkWhereTheGeometryPutsThem)
{
    m_settings.m_nStudentNumberMode = 0;
    m_settings.m_strTitle = "Chimie organique";
    ASSERT_TRUE(m_engine.RenderSheet(42, "Jean Dupont"));
    const SheetBitmap& sheet = *m_engine.m_pSheet;

    // The zone lies between the corner marks, which end at 48 and begin again at 676, and stops
    // above the answer letters at 75, so it can hold title ink only.
    const InkBox title = InkIn(sheet, { 50, 0, 670, 70 });
    ASSERT_TRUE(title.found());
    // A few pixels are allowed because letters have blank space of their own at the sides, which
    // need not be equal left and right.
    EXPECT_NEAR((title.left + title.right) / 2.0, 362, 3);
    EXPECT_GE(title.top, 15);
    EXPECT_LE(title.bottom, 15 + 40);

    // Ends one pixel above the digit boxes, whose outline starts at 980.
    const InkBox identity = InkIn(sheet, { 0, 940, 723, 979 });
    ASSERT_TRUE(identity.found());
    EXPECT_NEAR((identity.left + identity.right) / 2.0, 302, 3);
    EXPECT_GE(identity.top, 955);

    // Starts right of the last digit box, which ends at 452.
    const InkBox mark = InkIn(sheet, { 460, 980, 723, 1023 });
    ASSERT_TRUE(mark.found());
    EXPECT_GE(mark.left, 500);
    EXPECT_LE(mark.left, 503);
    EXPECT_GE(mark.top, 980);

    for (int k = 0; k < 8; ++k) {
        const PixelRect box = SheetLayout::digitBox(k);
        // Shrunk by one pixel on each side to leave out the box outline, which would otherwise
        // count as ink. All eight boxes must hold a digit since 42 is written as 00000042.
        const InkBox digit = InkIn(sheet, { box.x1 + 1, box.y1 + 1, box.x2 - 1, box.y2 - 1 });
        ASSERT_TRUE(digit.found()) << k;
        EXPECT_GE(digit.left, 157 + 40 * k) << k;
        EXPECT_GE(digit.top, 983) << k;
    }
}

// The refusal names the longest title that fits; drawn, its ink stays clear of the corner marks
// (x 35 to 48 and 676 to 689), and one more letter is refused.
TEST_F(SheetRenderTest, TheLongestTitleThatFitsStaysClearOfTheCornerMarks)
{
    // A wide, a narrow and a middling letter give limits of very different lengths; 128 of even
    // the narrowest must be too wide.
    for (const std::string letter : { "W", "i", "m" }) {
        std::string title;
        for (int i = 0; i < 128; ++i)
            title += letter;
        m_settings.m_strTitle = title;
        m_messages.shown.clear();
        ASSERT_FALSE(m_engine.RenderSheet(-1)) << letter;
        ASSERT_EQ(m_messages.shown.size(), 1u);
        const std::string& text = m_messages.shown[0].text;
        const std::string intro = "The title is too wide: it would reach the corner marks of the sheet. "
                                  "The longest title that fits is \"";
        ASSERT_EQ(text.substr(0, intro.size()), intro);
        // The title sits between the introduction and the closing quote and full stop, which are
        // the two characters taken off.
        const std::string longest = text.substr(intro.size(), text.size() - intro.size() - 2);
        ASSERT_EQ(text.substr(text.size() - 2), "\".");
        ASSERT_FALSE(longest.empty());
        // The suggestion must be a plain beginning of the title, with nothing added such as dots.
        EXPECT_EQ(longest, std::string(longest.size(), letter[0]));

        m_settings.m_strTitle = "None";
        ASSERT_TRUE(m_engine.RenderSheet(-1));
        // A copy is needed because the next RenderSheet draws over the same sheet. Comparing with
        // this untitled copy leaves the title's pixels alone, so the corner marks are not taken
        // for its ink.
        SheetBitmap untitled;
        untitled.copyFrom(*m_engine.m_pSheet);
        m_settings.m_strTitle = longest;
        ASSERT_TRUE(m_engine.RenderSheet(-1)) << longest;
        InkBox ink;
        for (int y = 0; y <= 70; ++y) {
            for (int x = 0; x < SheetBitmap::kWidth; ++x) {
                if (m_engine.m_pSheet->pixel(x, y) != untitled.pixel(x, y)) {
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                }
            }
        }
        EXPECT_GT(ink.left, 48) << letter;
        EXPECT_LT(ink.right, 676) << letter;
        // Guards against a limit that is too strict: the title must start within 30 pixels of the
        // left mark. It also fails when no title was drawn, as left is then still INT_MAX.
        EXPECT_LT(ink.left, 48 + 30) << letter << ": the title fills the width between the marks";
        // One more letter must tip it over, which proves that the suggested title is really the
        // longest.
        m_settings.m_strTitle = longest + letter;
        EXPECT_FALSE(m_engine.RenderSheet(-1)) << letter;
    }
}

TEST_F(SheetRenderTest, TitleWordsMeaningNoTitleAreExactAndCaseSensitive)
{
    const auto titleInk = [&](const std::string& title) {
        m_settings.m_strTitle = title;
        EXPECT_TRUE(m_engine.RenderSheet(-1));
        return InkIn(*m_engine.m_pSheet, { 50, 0, 670, 70 }).found();
    };
    m_language.assign("FR");
    // The words of all three languages mean no title whatever the current language, here French.
    // Another case or a trailing blank makes an ordinary title, and percent signs are no obstacle
    // to drawing one.
    EXPECT_FALSE(titleInk("None"));
    EXPECT_FALSE(titleInk("Ninguno"));
    EXPECT_FALSE(titleInk("Aucun"));
    EXPECT_TRUE(titleInk("none"));
    EXPECT_TRUE(titleInk("None "));
    EXPECT_TRUE(titleInk("100 %d %s"));
}

TEST_F(SheetRenderTest, RenderingsRepeatBitForBitAndEraseMarks)
{
    m_settings.m_nStudentNumberMode = 0;
    m_settings.m_strTitle = "Contrôle"_w1252;
    ASSERT_TRUE(m_engine.RenderSheet(-1));
    SheetBitmap first;
    first.copyFrom(*m_engine.m_pSheet);
    // The point lies in box A of question 1, which covers x 60 to 73 and y 100 to 121.
    m_engine.MarkAnswerAt(66, 110);
    m_engine.MarkAnswerAt(400, 500);
    // Makes sure that marking changed the sheet; otherwise the comparison after the second
    // rendering would prove nothing.
    ASSERT_NE(FirstDifference(*m_engine.m_pSheet, first), "");
    ASSERT_TRUE(m_engine.RenderSheet(-1));
    EXPECT_EQ(FirstDifference(*m_engine.m_pSheet, first), "");
}

TEST_F(SheetRenderTest, DigitBoxesIgnoreAPreWrittenNumber)
{
    m_settings.m_nStudentNumberMode = 1;
    ASSERT_TRUE(m_engine.RenderSheet(-1));
    SheetBitmap without;
    without.copyFrom(*m_engine.m_pSheet);
    // In mode 1 the student fills in the grid, so neither the number nor the name may leave a
    // trace on the sheet.
    ASSERT_TRUE(m_engine.RenderSheet(12345678, "Jean Dupont"));
    EXPECT_EQ(FirstDifference(*m_engine.m_pSheet, without), "");
}

TEST_F(SheetRenderTest, SettingsTheLayoutCannotHoldAreRefusedWithNothingDrawn)
{
    m_settings.m_strTitle = "Chimie";
    ASSERT_TRUE(m_engine.RenderSheet(-1));
    SheetBitmap previous;
    previous.copyFrom(*m_engine.m_pSheet);
    m_settings.m_nQuestionCount = 101;
    EXPECT_FALSE(m_engine.RenderSheet(-1));
    // Back within range, so that the second refusal can come only from the answer count.
    m_settings.m_nQuestionCount = 100;
    m_settings.m_strAnswerCount = "7";
    EXPECT_FALSE(m_engine.RenderSheet(-1));
    // Checked after both refusals: the settings are judged before anything is drawn, and the
    // earlier sheet stays whole.
    EXPECT_EQ(FirstDifference(*m_engine.m_pSheet, previous), "");
    const std::vector<RecordedMessage> expected {
        { "The number of questions must be between 2 and 100.", "Error" },
        { "The number of possible answers cannot be more than 5.", "Error" },
    };
    EXPECT_EQ(m_messages.shown, expected);
}
