/*
 * Checks which of three texts a language code selects under each fallback order, for run-time
 * strings and for a compile-time text alike, and how many characters a code keeps. The helper that
 * builds codes feeds both tests, while the static assertions settle the number of texts during
 * compilation.
 */
#include "shared/LanguageCode.h"
#include "shared/LocalizedText.h"

#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <utility>

namespace {

LanguageCode code(const char* text)
{
    LanguageCode result;
    result.assign(text);
    return result;
}

// A text takes exactly one entry per language of the table: one missing, or one too many, does not build.
template <std::size_t... Language>
constexpr bool takesTexts(std::index_sequence<Language...>)
{
    // The indices serve only as a count: each one expands to a single "" argument, so three
    // indices ask whether three strings construct the text.
    return std::is_constructible_v<LocalizedText, decltype((void(Language), ""))...>;
}
static_assert(takesTexts(std::make_index_sequence<kLanguageCount>()));
static_assert(!takesTexts(std::make_index_sequence<kLanguageCount - 1>()));
static_assert(!takesTexts(std::make_index_sequence<kLanguageCount + 1>()));

struct Choice {
    const char* code;
    const char* frenchEnglishElseSpanish;
    const char* englishSpanishElseFrench;
};

} // namespace

TEST(LanguageCode, EachOrderTestsItsCodesAndFallsBackOnAnyOther)
{
    const PerLanguage<std::string> texts { std::string("fr"), std::string("en"), std::string("es") };
    constexpr LocalizedText text { "fr", "en", "es" };
    // Each text is its own language's code in lower case, so a result names the language picked.
    // Codes are case-sensitive: "fr" misses French and takes the fallback, "es" in the first order
    // and "fr" in the second.
    const Choice cases[] = {
        { "FR", "fr", "fr" },
        { "EN", "en", "en" },
        { "ES", "es", "es" },
        { "fr", "es", "fr" },
        { "DE", "es", "fr" },
        { "", "es", "fr" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(texts.in(code(c.code), TextOrder::FrenchEnglishElseSpanish), c.frenchEnglishElseSpanish)
            << c.code;
        EXPECT_EQ(texts.in(code(c.code), TextOrder::EnglishSpanishElseFrench), c.englishSpanishElseFrench)
            << c.code;
        EXPECT_EQ(text.in(code(c.code), TextOrder::FrenchEnglishElseSpanish), c.frenchEnglishElseSpanish) << c.code;
        EXPECT_EQ(text.in(code(c.code), TextOrder::EnglishSpanishElseFrench), c.englishSpanishElseFrench) << c.code;
    }
}

TEST(LanguageCode, TheFieldHoldsThreeCharacters)
{
    // Assigning more than three letters cuts the code short; a shorter code is viewed without
    // padding.
    EXPECT_EQ(code("FRENCH").view(), "FRE");
    EXPECT_EQ(code("ES").view(), "ES");
}
