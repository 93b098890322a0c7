/*
 * Reduces readings to filled-or-not flags, once for the key and again for each page, and compares
 * them question by question.
 */
#include "creator/reader/PageMarking.h"

namespace {

std::vector<bool> FilledBoxes(const std::vector<BoxState>& boxes)
{
    std::vector<bool> filled;
    for (const BoxState state : boxes)
        filled.push_back(state == BoxState::Filled);
    return filled;
}

} // namespace

std::optional<CorrectionKey> CorrectionKey::FromReading(const PageReading& model)
{
    CorrectionKey key;
    // The boxes alone decide: a model whose student number could not be read still makes a key.
    for (const auto& boxes : model.answers) {
        for (const BoxState state : boxes) {
            if (state == BoxState::Doubt)
                return std::nullopt;
        }
        key.m_right.push_back(FilledBoxes(boxes));
    }
    return key;
}

std::vector<std::string> CorrectionKey::letters() const
{
    std::vector<std::string> letters;
    for (const auto& right : m_right) {
        std::string question;
        for (std::size_t answer = 0; answer < right.size(); ++answer) {
            if (right[answer])
                question += static_cast<char>('A' + answer);
        }
        letters.push_back(question);
    }
    return letters;
}

int CorrectionKey::rightAnswers(const PageReading& page) const
{
    int right = 0;
    // A question left blank on both sides is right, as its flags match. Past the shorter of the
    // two lists nothing is counted.
    for (std::size_t question = 0; question < m_right.size() && question < page.answers.size(); ++question)
        right += FilledBoxes(page.answers[question]) == m_right[question] ? 1 : 0;
    return right;
}
