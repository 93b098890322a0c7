/*
 * Keeps the five words in three languages: For hands out the set of one language, while each test
 * compares a text with one field of all three sets.
 */
#include "shared/marksfile/MarkWords.h"

#include "platform/text/Cp1252.h"
#include "shared/LocalizedText.h"

#include <algorithm>

namespace {

constexpr MarkWords kFrench { "ADMIS", "REFUSE", "DEFAILLANT", "oui", "non" };
constexpr MarkWords kEnglish { "ACCEPTED", "FAILED", "NOT PRESENT", "yes", "no" };
constexpr MarkWords kSpanish { "APROBADO", "SUSPENDIDO", "NO PRESENTADO", "sí"_w1252, "no" };

constexpr PerLanguage<MarkWords> kWords { kFrench, kEnglish, kSpanish };

template <class Member>
bool IsWordOfAnyLanguage(std::string_view text, Member word)
{
    // The member pointer picks the same field from each set. The comparison is exact, byte for
    // byte, so "oui" and "yes" match the yes field but "Yes" does not.
    return std::any_of(kWords.begin(), kWords.end(), [&](const MarkWords& words) { return words.*word == text; });
}

} // namespace

const MarkWords& MarkWords::For(const LanguageCode& language)
{
    return kWords.in(language, TextOrder::FrenchEnglishElseSpanish);
}

bool IsPassWord(std::string_view text)
{
    return IsWordOfAnyLanguage(text, &MarkWords::pass);
}

bool IsFailWord(std::string_view text)
{
    return IsWordOfAnyLanguage(text, &MarkWords::fail);
}

bool IsAbsentWord(std::string_view text)
{
    return IsWordOfAnyLanguage(text, &MarkWords::absent);
}

bool IsYesWord(std::string_view text)
{
    return IsWordOfAnyLanguage(text, &MarkWords::yes);
}
