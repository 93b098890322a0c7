#include "creator/reader/PageReader.h"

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
    const BoxMeter meter(page, *frame);
    PageReading reading;
    for (int question = 0; question < m_layout.questionCount(); ++question) {
        const int column = question / SheetLayout::kQuestionsPerColumn;
        const int row = question % SheetLayout::kQuestionsPerColumn;
        std::vector<BoxState>& boxes = reading.answers.emplace_back();
        for (int answer = 0; answer < m_layout.answerCount(); ++answer) {
            boxes.push_back(meter.state(m_layout.answerBox(column, row, answer)));
            reading.doubt = reading.doubt || boxes.back() == BoxState::Doubt;
        }
    }
    if (m_studentNumberMode == StudentNumberMode::kDigitsWithBoxes)
        reading.studentNumber = gridNumber(meter, reading.doubt);
    else if (m_studentNumberMode == StudentNumberMode::kHandwrittenDigits)
        reading.studentNumber = printedNumber(meter, reading.doubt);
    else
        reading.doubt = true;
    return reading;
}

std::optional<int> PageReader::gridNumber(const BoxMeter& meter, bool& doubt) const
{
    int number = 0;
    bool complete = true;
    for (int position = 0; position < SheetLayout::kDigitCount; ++position) {
        int filled = 0, digitFound = 0;
        for (int digit = 0; digit < 10; ++digit) {
            const BoxState state = meter.state(SheetLayout::gridBox(digit, position));
            doubt = doubt || state == BoxState::Doubt;
            if (state == BoxState::Filled) {
                ++filled;
                digitFound = digit;
            }
        }
        complete = complete && filled == 1;
        number = number * 10 + digitFound;
    }
    doubt = doubt || !complete;
    return complete ? std::optional<int>(number) : std::nullopt;
}

std::optional<int> PageReader::printedNumber(const BoxMeter& meter, bool& doubt) const
{
    int number = 0;
    for (int position = 0; position < SheetLayout::kDigitCount; ++position) {
        const std::optional<int> digit = m_printedDigits ? m_printedDigits->read(meter, position) : std::nullopt;
        if (!digit) {
            doubt = true;
            return std::nullopt;
        }
        number = number * 10 + *digit;
    }
    return number;
}
