#include "support/ClassFilling.h"

#include <algorithm>
#include <random>

namespace {

// The kind of a chosen mark on a page written with a pen. A circle is drawn around an answer box
// only: the digit grid's boxes stand too close for one.
Pen PenKind(std::mt19937& random, bool circleAllowed)
{
    const int roll = static_cast<int>(random() % 100);
    if (roll < 70)
        return Pen::Fill;
    const Pen others[] = { Pen::HalfFill, Pen::Cross, Pen::Tick, Pen::Circle };
    const Pen pen = others[(roll - 70) % 4];
    return pen == Pen::Circle && !circleAllowed ? Pen::Cross : pen;
}

class Filler {
public:
    Filler(ClassSheet& sheet, unsigned seed)
        : m_sheet(sheet)
        , m_random(seed)
    {
        m_sheet.pencil = m_random() % 12 == 0;
        m_halfErasedDue = !m_sheet.pencil && m_random() % 30 == 0;
    }

    // Marks the chosen boxes of a question or digit column; in one group out of sixteen, another box
    // of it keeps a rubbed-out mark. On one sheet in thirty, the first question with a box to spare keeps
    // a mark rubbed out only in part.
    void fillGroup(const std::vector<PixelRect>& boxes, const std::vector<int>& chosen, int question, int position)
    {
        const bool circleAllowed = question >= 0;
        for (const int box : chosen)
            add(boxes[box], m_sheet.pencil ? Pen::Pencil : PenKind(m_random, circleAllowed), true, question, box, position);
        if (!chosen.empty() && !m_sheet.pencil && m_random() % 16 == 0) {
            int rubbed = static_cast<int>(m_random() % boxes.size());
            while (std::find(chosen.begin(), chosen.end(), rubbed) != chosen.end())
                rubbed = (rubbed + 1) % static_cast<int>(boxes.size());
            add(boxes[rubbed], Pen::Erased, false, question, rubbed, position);
        } else if (question >= 0 && chosen.size() == 1 && m_halfErasedDue) {
            m_halfErasedDue = false;
            const int rubbed = (chosen[0] + 1) % static_cast<int>(boxes.size());
            add(boxes[rubbed], Pen::HalfErased, false, question, rubbed, position);
        }
    }

    std::mt19937& random() { return m_random; }

private:
    void add(const PixelRect& box, Pen pen, bool chosen, int question, int answer, int position)
    {
        m_sheet.marks.push_back({ { box, pen }, question, answer, position, chosen });
    }

    ClassSheet& m_sheet;
    std::mt19937 m_random;
    bool m_halfErasedDue = false;
};

} // namespace

std::vector<PenMark> ClassSheet::penMarks() const
{
    std::vector<PenMark> pens;
    for (const ClassMark& mark : marks)
        pens.push_back(mark.mark);
    return pens;
}

ClassSheet FillAsAClass(const SheetLayout& layout, int gridNumber, unsigned seed)
{
    ClassSheet sheet;
    Filler filler(sheet, seed);
    const int answers = layout.answerCount();
    for (int question = 0; question < layout.questionCount(); ++question) {
        std::vector<PixelRect> boxes;
        for (int answer = 0; answer < answers; ++answer)
            boxes.push_back(layout.answerBox(question / SheetLayout::kQuestionsPerColumn, question % SheetLayout::kQuestionsPerColumn, answer));
        const unsigned roll = filler.random()() % 20;
        std::vector<int> chosen;
        if (roll >= 2)
            chosen.push_back(static_cast<int>(filler.random()() % answers));
        if (roll >= 17)
            chosen.push_back((chosen[0] + 1 + static_cast<int>(filler.random()() % (answers - 1))) % answers);
        sheet.chosen.emplace_back(answers, false);
        for (const int answer : chosen)
            sheet.chosen.back()[answer] = true;
        filler.fillGroup(boxes, chosen, question, 0);
    }
    if (gridNumber >= 0) {
        sheet.number = gridNumber;
        for (int position = 0; position < SheetLayout::kDigitCount; ++position) {
            std::vector<PixelRect> boxes;
            for (int digit = 0; digit < 10; ++digit)
                boxes.push_back(SheetLayout::gridBox(digit, position));
            filler.fillGroup(boxes, { SheetLayout::digitOf(gridNumber, position) }, -1, position);
        }
    }
    return sheet;
}
