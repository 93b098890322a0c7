/*
 * Keeps the teacher's decisions beside what was read from the scan, and lets a settled answer or
 * number win wherever there is one. The constructor prepares the pages and sorts them into rows.
 * Then look decides how one box counts, toggle and doubts build on it, and points and marks are
 * worked out afresh on each call.
 */
#include "creator/correction/CorrectionReview.h"

#include "creator/answers/QuestionStatistics.h"
#include "shared/marksfile/MarksFileWriter.h"

#include <algorithm>

namespace {

char Letter(int answer)
{
    return static_cast<char>('A' + answer);
}

bool NumberReadWhole(const std::string& number)
{
    return !number.empty() && number.find('?') == std::string::npos;
}

} // namespace

CorrectionReview::CorrectionReview(std::vector<ReviewPage> pages, std::vector<std::string> key)
    : m_pages(std::move(pages))
    , m_key(std::move(key))
{
    // Must come before the sort: doubts calls look, whose at() would throw for a question without
    // a slot.
    for (ReviewPage& page : m_pages)
        page.row.settledAnswers.resize(m_key.size());
    for (std::size_t page = 0; page < m_pages.size(); ++page)
        m_order.push_back(page);
    // Stable, so each group keeps the given order: with doubts on pages 1 and 3 of 0 to 3, the
    // rows become 1, 3, 0, 2.
    std::stable_sort(m_order.begin(), m_order.end(), [this](std::size_t a, std::size_t b) { return doubts(a) > 0 && doubts(b) == 0; });
}

BoxLook CorrectionReview::look(std::size_t page, int question, int answer) const
{
    const ReviewPage& reviewed = m_pages.at(page);
    const std::string& settled = reviewed.row.settledAnswers.at(static_cast<std::size_t>(question));
    // Once a question is settled, its letters decide all its boxes, so a doubtful box not among
    // them is no longer a doubt.
    if (!settled.empty())
        return settled.find(Letter(answer)) != std::string::npos ? BoxLook::Chosen : BoxLook::NotChosen;
    switch (reviewed.boxes.at(static_cast<std::size_t>(question)).at(static_cast<std::size_t>(answer))) {
    case BoxState::Filled:
        return BoxLook::Chosen;
    case BoxState::Doubt:
        return BoxLook::Doubt;
    case BoxState::Empty:
        break;
    }
    return BoxLook::NotChosen;
}

bool CorrectionReview::isKey(int question, int answer) const
{
    return m_key.at(static_cast<std::size_t>(question)).find(Letter(answer)) != std::string::npos;
}

void CorrectionReview::toggle(std::size_t page, int question, int answer)
{
    const auto& boxes = m_pages.at(page).boxes.at(static_cast<std::size_t>(question));
    std::string letters;
    for (int box = 0; box < static_cast<int>(boxes.size()); ++box) {
        const bool chosen = look(page, question, box) == BoxLook::Chosen;
        if (box == answer ? !chosen : chosen)
            letters += Letter(box);
    }
    // An empty string would mean unsettled and bring the scan's reading back. With A filled and C
    // doubtful, clicking C settles AC, while clicking A settles kNoBox.
    m_pages[page].row.settledAnswers[static_cast<std::size_t>(question)] = letters.empty() ? std::string(AnswersFile::kNoBox) : letters;
}

void CorrectionReview::setNumber(std::size_t page, const std::string& digits)
{
    m_pages.at(page).row.settledNumber = digits;
}

const std::string& CorrectionReview::number(std::size_t page) const
{
    const AnsweredPage& row = m_pages.at(page).row;
    return row.settledNumber.empty() ? row.number : row.settledNumber;
}

std::string CorrectionReview::chosenLetters(std::size_t page, int question) const
{
    return ChosenLetters(m_pages.at(page).row, question);
}

int CorrectionReview::points(std::size_t page) const
{
    int right = 0;
    // Whole strings are compared, so A against a key of AC earns nothing, and the letters must
    // stand in the same order on both sides.
    for (int question = 0; question < questionCount(); ++question)
        right += chosenLetters(page, question) == m_key[static_cast<std::size_t>(question)] ? 1 : 0;
    return right;
}

std::string CorrectionReview::mark(std::size_t page) const
{
    return MarkOutOf20(points(page), questionCount());
}

int CorrectionReview::doubts(std::size_t page) const
{
    int doubts = NumberReadWhole(number(page)) ? 0 : 1;
    for (int question = 0; question < questionCount(); ++question) {
        const auto& boxes = m_pages.at(page).boxes.at(static_cast<std::size_t>(question));
        for (int answer = 0; answer < static_cast<int>(boxes.size()); ++answer) {
            if (look(page, question, answer) == BoxLook::Doubt) {
                ++doubts;
                // A question counts once however many of its boxes are doubtful.
                break;
            }
        }
    }
    return doubts;
}

std::optional<std::size_t> CorrectionReview::nextDoubtRow(std::optional<std::size_t> row) const
{
    const std::size_t count = m_order.size();
    const std::size_t first = row ? *row + 1 : 0;
    for (std::size_t step = 0; step < count; ++step) {
        // Wraps past the end and tries the starting row last: from row 4 of 5 it visits 0, 1, 2,
        // 3, 4.
        const std::size_t candidate = (first + step) % count;
        if (doubts(m_order[candidate]) > 0)
            return candidate;
    }
    return std::nullopt;
}

AnswersTable CorrectionReview::answers() const
{
    AnswersTable table;
    table.questionCount = questionCount();
    for (std::size_t page = 0; page < m_pages.size(); ++page) {
        table.pages.push_back(m_pages[page].row);
        // The stored row's points do not follow toggle, so the copy gets them recomputed.
        table.pages.back().points = points(page);
    }
    return table;
}
