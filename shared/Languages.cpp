/*
 * Looks language codes up in the constant table kLanguages and turns them into a row, an index or
 * a readable list. An exact match decides first; the text order counts only when no row has the
 * code.
 */
#include "shared/Languages.h"

#include "shared/LanguageCode.h"

#include <algorithm>

namespace {

constexpr bool eachOrderGivesOneLanguageToUnknownCodes()
{
    for (std::size_t order = 0; order < kTextOrderCount; ++order) {
        const auto takers = std::count_if(kLanguages.begin(), kLanguages.end(),
            [order](const LanguageRow& language) { return language.takesUnknownCodes[order]; });
        if (takers != 1)
            return false;
    }
    return true;
}
// LanguageIndex dereferences the row it finds for an unknown code without testing for the end,
// which holds only while each order has a taker.
static_assert(eachOrderGivesOneLanguageToUnknownCodes(), "every text order needs exactly one language for unknown codes");

} // namespace

const LanguageRow* FindLanguage(std::string_view code)
{
    const auto found = std::find_if(
        kLanguages.begin(), kLanguages.end(), [code](const LanguageRow& language) { return language.code == code; });
    return found == kLanguages.end() ? nullptr : &*found;
}

// The code "DE" names no row: it gives 2 (ES) under FrenchEnglishElseSpanish and 0 (FR) under
// EnglishSpanishElseFrench.
std::size_t LanguageIndex(const LanguageCode& code, TextOrder order)
{
    const LanguageRow* language = FindLanguage(code.view());
    if (!language) {
        language = &*std::find_if(kLanguages.begin(), kLanguages.end(),
            [order](const LanguageRow& row) { return row.takesUnknownCodes[static_cast<std::size_t>(order)]; });
    }
    return static_cast<std::size_t>(language - kLanguages.data());
}

std::string ListLanguages(std::string_view separator, std::string_view lastSeparator,
    const std::function<std::string(const LanguageRow&)>& item)
{
    std::string list;
    for (std::size_t index = 0; index < kLanguageCount; ++index) {
        if (index > 0)
            list += index + 1 == kLanguageCount ? lastSeparator : separator;
        list += item(kLanguages[index]);
    }
    return list;
}
