/*
 * Converts between a page's reading and its row in the answers table. PageAnswers makes the row
 * with nothing settled, KeepSettled brings over what was settled for the same page earlier, and
 * SettledReading then applies those cells to the reading, so they are called in that order.
 */
#include "creator/correct/PageAnswers.h"

#include "creator/engine/SheetLayout.h"

#include <algorithm>

namespace {

std::string AnswerLetters(const std::vector<BoxState>& boxes)
{
    std::string letters;
    // Filled, empty, doubtful gives "A?": an empty box leaves no trace, and the "?" does not tell
    // which box it stands for.
    for (std::size_t answer = 0; answer < boxes.size(); ++answer) {
        if (boxes[answer] == BoxState::Filled)
            letters += static_cast<char>('A' + answer);
        else if (boxes[answer] == BoxState::Doubt)
            letters += '?';
    }
    return letters;
}

} // namespace

AnsweredPage PageAnswers(std::string_view scan, int page, const PageReading& reading)
{
    AnsweredPage row;
    row.scan = scan;
    row.page = page;
    row.number = reading.digits;
    for (const auto& boxes : reading.answers)
        row.answers.push_back(AnswerLetters(boxes));
    // Each question gets an empty entry, which SettledReading takes as not settled.
    row.settledAnswers.resize(reading.answers.size());
    return row;
}

PageReading SettledReading(const PageReading& reading, const AnsweredPage& row)
{
    PageReading settled = reading;
    for (std::size_t question = 0; question < settled.answers.size() && question < row.settledAnswers.size(); ++question) {
        const std::string& letters = row.settledAnswers[question];
        if (letters.empty())
            continue;
        for (std::size_t answer = 0; answer < settled.answers[question].size(); ++answer) {
            // With "AC" boxes 0 and 2 are filled and the others emptied; "-" matches no letter, so
            // all are emptied.
            const bool chosen = letters.find(static_cast<char>('A' + answer)) != std::string::npos;
            settled.answers[question][answer] = chosen ? BoxState::Filled : BoxState::Empty;
        }
    }
    // Doubt is worked out afresh from the boxes after settling, since the reading's own flag may
    // rest on boxes now settled.
    bool doubt = false;
    for (const auto& boxes : settled.answers)
        doubt = doubt || std::find(boxes.begin(), boxes.end(), BoxState::Doubt) != boxes.end();
    // A number that is empty, too long or still has a "?" leaves the one read in place. "00012345"
    // keeps its zeros in digits and gives 12345 as the student number.
    if (!row.settledNumber.empty() && row.settledNumber.size() <= SheetLayout::kDigitCount && row.settledNumber.find('?') == std::string::npos) {
        settled.digits = row.settledNumber;
        settled.studentNumber = std::stoi(row.settledNumber);
    }
    // A page without its number is a doubt until the teacher settles one.
    settled.doubt = doubt || !settled.studentNumber;
    return settled;
}

void KeepSettled(std::vector<AnsweredPage>& rows, const AnswersTable& earlier)
{
    for (AnsweredPage& row : rows) {
        const auto same = std::find_if(earlier.pages.begin(), earlier.pages.end(),
            [&](const AnsweredPage& old) { return old.scan == row.scan && old.page == row.page; });
        if (same == earlier.pages.end())
            continue;
        row.settledNumber = same->settledNumber;
        row.settledAnswers = same->settledAnswers;
        // The earlier table may have had another number of questions: surplus cells are cut and
        // missing ones come in as not settled.
        row.settledAnswers.resize(row.answers.size());
    }
}
