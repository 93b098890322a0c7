/*
 * Carries marks from one rendering of a sheet to another: boxes that are solid ink are read into
 * index pairs, and those pairs later become clicks on the engine. Both ways go through boxOf, so
 * they agree on where a box lies.
 */
#include "creator/engine/MarkedAnswers.h"

namespace {

// Questions run down a column before the next one starts: number kQuestionsPerColumn is the first
// row of the second column.
PixelRect boxOf(const SheetLayout& layout, MarkedAnswer marked)
{
    return layout.answerBox(marked.question / SheetLayout::kQuestionsPerColumn,
        marked.question % SheetLayout::kQuestionsPerColumn, marked.answer);
}

bool isAllInk(const SheetBitmap& sheet, const PixelRect& box)
{
    // Both corners belong to the box, hence <= in both loops.
    for (int y = box.y1; y <= box.y2; ++y) {
        for (int x = box.x1; x <= box.x2; ++x) {
            if (sheet.pixel(x, y) != kBlack)
                return false;
        }
    }
    return true;
}

} // namespace

std::vector<MarkedAnswer> ReadMarkedAnswers(const SheetBitmap& sheet, const SheetLayout& layout)
{
    std::vector<MarkedAnswer> marked;
    for (int question = 0; question < layout.questionCount(); ++question) {
        for (int answer = 0; answer < layout.answerCount(); ++answer) {
            if (isAllInk(sheet, boxOf(layout, { question, answer })))
                marked.push_back({ question, answer });
        }
    }
    return marked;
}

void ClickAnswerBox(SheetEngine& engine, const SheetLayout& layout, MarkedAnswer marked)
{
    const PixelRect box = boxOf(layout, marked);
    // Integer halves stay inside the box: 10 to 21 gives 15.
    engine.MarkAnswerAt((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2);
}

void MarkAnswers(SheetEngine& engine, const SheetLayout& layout, const std::vector<MarkedAnswer>& answers)
{
    for (const MarkedAnswer marked : answers) {
        // Answers read from a larger sheet may have no box here.
        if (marked.question < layout.questionCount() && marked.answer < layout.answerCount())
            ClickAnswerBox(engine, layout, marked);
    }
}
