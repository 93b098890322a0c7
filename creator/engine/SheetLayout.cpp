/*
 * Turns a question count, an answer count and a student-number mode into pixel positions on the
 * sheet. The constructor reduces the settings to three numbers, and the positions that depend on
 * them build on columnLeft, rowTop and the box height, so moving one of these moves the letters,
 * numbers and boxes derived from it. The student-number zone and the title use fixed coordinates.
 * No index is checked, so callers stay within columnCount, questionsInColumn and kDigitCount.
 */
#include "creator/engine/SheetLayout.h"

#include "creator/engine/EngineTexts.h"
#include "platform/text/LeadingInteger.h"

#include <algorithm>

int AnswerCountValue(std::string_view text)
{
    return decimal::leadingInteger(text, decimal::OutOfRange::Clamped).value_or(0);
}

bool IsNoTitle(std::string_view title)
{
    return std::ranges::find(NoTitleWords(), title) != NoTitleWords().end();
}

SheetLayout::SheetLayout(const SheetSettings& settings)
    : m_questionCount(settings.m_nQuestionCount)
    , m_answerCount(AnswerCountValue(settings.m_strAnswerCount))
    , m_boxHeight(settings.m_nStudentNumberMode == StudentNumberMode::kDigitsWithBoxes ? 20 : 21)
{
}

int SheetLayout::columnCount() const
{
    if (m_questionCount <= 0)
        return 0;
    return m_questionCount / kQuestionsPerColumn + (m_questionCount % kQuestionsPerColumn != 0 ? 1 : 0);
}

int SheetLayout::questionsInColumn(int column) const
{
    // For 60 questions, column 2 has 60 - 50 = 10 left; a column past the last would give zero or
    // less.
    const int remaining = m_questionCount - column * kQuestionsPerColumn;
    return remaining < kQuestionsPerColumn ? remaining : kQuestionsPerColumn;
}

int SheetLayout::columnLeft(int column)
{
    return 30 + 168 * column;
}

int SheetLayout::rowTop(int row) const
{
    // Multiplying before halving keeps the half pixel from adding up: with height 21, rows 1 and 2
    // start at 132 and 165, 32.5 apart on average.
    return 100 + row * (3 * m_boxHeight + 2) / 2;
}

PixelPoint SheetLayout::letterPosition(int column, int answer)
{
    return { columnLeft(column) + 36 + 24 * answer, 75 };
}

PixelPoint SheetLayout::questionNumberPosition(int column, int row) const
{
    return { columnLeft(column), rowTop(row) + 10 };
}

PixelRect SheetLayout::answerBox(int column, int row, int answer) const
{
    const int left = columnLeft(column) + 30 + 24 * answer;
    const int top = rowTop(row);
    return { left, top, left + 13, top + m_boxHeight };
}

std::array<PixelRect, 3> SheetLayout::cornerMarks() const
{
    constexpr int w = SheetBitmap::kWidth;
    constexpr int h = SheetBitmap::kHeight;
    return { {
        { 35, 15, 48, 15 + m_boxHeight },
        { w - 48, 15, w - 35, 15 + m_boxHeight },
        { 35, h - 15 - m_boxHeight, 48, h - 15 },
    } };
}

TextPlace SheetLayout::titlePlace()
{
    return { { 362, 15 }, 30 };
}

PixelRect SheetLayout::digitBox(int position)
{
    return { 152 + 40 * position, 980, 172 + 40 * position, 1010 };
}

TextPlace SheetLayout::digitPlace(int position)
{
    return { { 157 + 40 * position, 983 }, 20 };
}

int SheetLayout::digitOf(int number, int position)
{
    // Position 0 is the leftmost digit: 1234 at position 4 is divided by 1000 and shows 1, while
    // positions 0 to 3 show 0.
    int divisor = 1;
    for (int i = position; i < kDigitCount - 1; ++i)
        divisor *= 10;
    return number / divisor % 10;
}

TextPlace SheetLayout::studentLabelPlace()
{
    return { { 302, 955 }, 15 };
}

TextPlace SheetLayout::gridDigitPlace(int digit)
{
    return { { 108, 894 + 13 * digit - 11 }, 12 };
}

PixelRect SheetLayout::gridBox(int digit, int position)
{
    const int bottom = 894 + 13 * digit;
    return { 132 + 38 * position, bottom - 8, 162 + 38 * position, bottom };
}

TextPlace SheetLayout::markLabelPlace()
{
    return { { 500, 980 }, 20 };
}
