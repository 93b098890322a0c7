/*
 * Turns the key's text into one sorted string of capital letters per question, which is then
 * checked and clicked onto the sheet. The constructor accepts any text, and markOn clicks whatever
 * it holds, so problem() has to be asked in between.
 */
#include "creator/batch/AnswerKey.h"

#include "creator/batch/BatchTexts.h"
#include "creator/engine/MarkedAnswers.h"

#include <algorithm>
#include <cctype>

AnswerKey::AnswerKey(std::string_view key)
{
    // There is one more item than there are commas: an empty text gives one empty item, and "A,"
    // gives two.
    std::size_t start = 0;
    for (;;) {
        const auto comma = key.find(',', start);
        std::string item;
        for (const char c : key.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)) {
            if (c != ' ' && c != '\t')
                item += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        // unique drops only equal neighbours, so the letters are sorted first: "dbd" becomes BDD,
        // then BD.
        std::sort(item.begin(), item.end());
        item.erase(std::unique(item.begin(), item.end()), item.end());
        m_items.push_back(item);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
}

std::optional<std::string> AnswerKey::problem(const SheetLayout& layout, KeyLength length, const LanguageCode& language) const
{
    const int questions = static_cast<int>(m_items.size());
    if (questions > layout.questionCount())
        return KeyTooLongText(language, questions, layout.questionCount());
    if (length == KeyLength::EveryQuestion && questions < layout.questionCount())
        return KeyTooShortText(language, questions, layout.questionCount());
    for (int question = 0; question < questions; ++question) {
        for (const char letter : m_items[question]) {
            // With 4 answers the letters A to D pass. Any other character left in the item, a
            // digit for example, is refused here too.
            if (letter < 'A' || letter >= 'A' + layout.answerCount())
                return KeyLetterText(language, question + 1, letter, layout.answerCount());
        }
    }
    return std::nullopt;
}

void AnswerKey::markOn(SheetEngine& engine, const SheetLayout& layout) const
{
    for (int question = 0; question < static_cast<int>(m_items.size()); ++question) {
        for (const char letter : m_items[question]) {
            ClickAnswerBox(engine, layout, { question, letter - 'A' });
            engine.m_bMarksMade = 1;
        }
    }
}
