/*
 * Reads one page in two passes. The first fits the frame and measures the ink of the answer boxes
 * and, in box mode, of the number grid. The second judges each box against levels drawn from all
 * of them, then settles the boxes of a question or a digit column together. The results gather in
 * one PageReading, whose doubt flag any part may raise and none lowers. The test for an unmarked
 * page comes last because it needs both answers and number.
 */
#include "creator/reader/PageReader.h"

#include <algorithm>

namespace {

// The boxes of one question, or one digit column, read together: marks are chosen, a faint box is
// passed over beside a mark and is a doubt alone, a box rubbed out in part is a doubt beside a mark
// (which of the two was meant?) and alone the strokes left of it are the one mark, and an unclear
// box is always a doubt.
std::vector<BoxState> ReadTogether(const std::vector<InkVerdict>& verdicts)
{
    // Looked up over the whole group first, as a verdict's meaning depends on its neighbours:
    // Mark, Faint, Blank reads Filled, Empty, Empty, while Faint among blanks reads Doubt. The
    // states keep the order and number of the verdicts, so that a position still tells the answer
    // or the digit.
    const bool marked = std::find(verdicts.begin(), verdicts.end(), InkVerdict::Mark) != verdicts.end();
    std::vector<BoxState> states;
    for (const InkVerdict verdict : verdicts) {
        switch (verdict) {
        case InkVerdict::Mark:
            states.push_back(BoxState::Filled);
            break;
        case InkVerdict::Faint:
            states.push_back(marked ? BoxState::Empty : BoxState::Doubt);
            break;
        case InkVerdict::Rubbed:
            states.push_back(marked ? BoxState::Doubt : BoxState::Filled);
            break;
        case InkVerdict::Unclear:
            states.push_back(BoxState::Doubt);
            break;
        case InkVerdict::Blank:
            states.push_back(BoxState::Empty);
            break;
        }
    }
    return states;
}

bool Holds(const std::vector<BoxState>& states, BoxState state)
{
    return std::find(states.begin(), states.end(), state) != states.end();
}

} // namespace

PageReader::PageReader(const SheetLayout& layout, int studentNumberMode, const PrintedDigits* printedDigits)
    : m_layout(layout)
    , m_studentNumberMode(studentNumberMode)
    , m_printedDigits(printedDigits)
{
}

std::optional<PageReading> PageReader::read(const GreyImage& page) const
{
    const std::optional<PageFrame> frame = FindPageFrame(page, m_layout);
    if (!frame)
        return std::nullopt;
    // The meter keeps references to the page and the frame, so both must outlive it.
    const BoxMeter meter(page, *frame);
    const int answers = m_layout.answerCount();
    std::vector<BoxInk> boxes;
    for (int question = 0; question < m_layout.questionCount(); ++question) {
        const int column = question / SheetLayout::kQuestionsPerColumn;
        const int row = question % SheetLayout::kQuestionsPerColumn;
        for (int answer = 0; answer < answers; ++answer)
            boxes.push_back(meter.ink(m_layout.answerBox(column, row, answer), BoxMeter::Ring::Measured));
    }
    std::vector<BoxInk> grid;
    if (m_studentNumberMode == StudentNumberMode::kDigitsWithBoxes) {
        for (int position = 0; position < SheetLayout::kDigitCount; ++position) {
            for (int digit = 0; digit < 10; ++digit)
                grid.push_back(meter.ink(SheetLayout::gridBox(digit, position), BoxMeter::Ring::Skipped));
        }
    }
    // The grid's boxes join the answers' so that one set of levels covers both. Verdicts have to
    // wait for this, since each is relative to the whole page.
    std::vector<BoxInk> all = boxes;
    all.insert(all.end(), grid.begin(), grid.end());
    const PageInk levels(all);

    PageReading reading;
    bool anyInk = false;
    for (int question = 0; question < m_layout.questionCount(); ++question) {
        std::vector<InkVerdict> verdicts;
        // Follows the order in which the boxes were measured: with 5 answers, question 2's answer
        // 3, counted from 0, is at 13.
        for (int answer = 0; answer < answers; ++answer)
            verdicts.push_back(levels.verdict(boxes[static_cast<std::size_t>(question * answers + answer)]));
        anyInk = anyInk || std::any_of(verdicts.begin(), verdicts.end(), [](InkVerdict v) { return v != InkVerdict::Blank; });
        reading.answers.push_back(ReadTogether(verdicts));
        reading.doubt = reading.doubt || Holds(reading.answers.back(), BoxState::Doubt);
    }
    if (m_studentNumberMode == StudentNumberMode::kDigitsWithBoxes) {
        readGridNumber(grid, levels, reading);
        anyInk = anyInk || reading.digits.find_first_not_of('?') != std::string::npos;
    } else if (m_studentNumberMode == StudentNumberMode::kHandwrittenDigits) {
        readPrintedNumber(meter, reading);
    } else {
        reading.doubt = true;
    }
    // A number that was read keeps a page without answers from counting as unmarked.
    reading.unmarked = !anyInk && !reading.studentNumber;
    return reading;
}

void PageReader::readGridNumber(const std::vector<BoxInk>& grid, const PageInk& levels, PageReading& reading) const
{
    int number = 0;
    // Columns run from the highest digit down: 0, 4, 2 builds 0, 4, 42, while the text keeps the
    // leading zero.
    for (int position = 0; position < SheetLayout::kDigitCount; ++position) {
        std::vector<InkVerdict> verdicts;
        for (int digit = 0; digit < 10; ++digit)
            verdicts.push_back(levels.verdict(grid[static_cast<std::size_t>(position * 10 + digit)]));
        const std::vector<BoxState> states = ReadTogether(verdicts);
        const auto chosen = std::count(states.begin(), states.end(), BoxState::Filled);
        // No filled box, two of them, or a doubtful one beside a single filled box all make a '?'.
        if (chosen == 1 && !Holds(states, BoxState::Doubt)) {
            const int digit = static_cast<int>(std::find(states.begin(), states.end(), BoxState::Filled) - states.begin());
            reading.digits += static_cast<char>('0' + digit);
            number = number * 10 + digit;
        } else {
            reading.digits += '?';
        }
    }
    // Every column has to be read: the sum passes over a '?', so 1?2 builds 12, which must not be
    // handed out as a number.
    if (reading.digits.find('?') == std::string::npos)
        reading.studentNumber = number;
    else
        reading.doubt = true;
}

void PageReader::readPrintedNumber(const BoxMeter& meter, PageReading& reading) const
{
    int number = 0;
    for (int position = 0; position < SheetLayout::kDigitCount; ++position) {
        // Without a digit reader each position becomes '?', and the page ends as a doubt with no
        // number.
        const std::optional<int> digit = m_printedDigits ? m_printedDigits->read(meter, position) : std::nullopt;
        reading.digits += digit ? static_cast<char>('0' + *digit) : '?';
        number = number * 10 + digit.value_or(0);
    }
    if (reading.digits.find('?') == std::string::npos)
        reading.studentNumber = number;
    else
        reading.doubt = true;
}
