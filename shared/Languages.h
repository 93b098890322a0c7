#pragma once
// The languages the programs speak, as one table: the code, the locale of Qt's own translations, and
// which rule gives the language to a code that names no row. Every text in every language
// (shared/LocalizedText.h) holds one entry per row, in the table's order, so a row added here makes
// each text that lacks it fail to build.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

struct LanguageCode;

// The two rules by which the programs choose a text. A code that a row names gives that row in both;
// they differ only in what any other code gives. Ordalon's text order, FrenchEnglishElseSpanish,
// serves Ordalon, its tools and the marks editor; Tarvel's, EnglishSpanishElseFrench, serves
// Tarvel's main dialog and Ordalon's About box.
enum class TextOrder {
    FrenchEnglishElseSpanish,
    EnglishSpanishElseFrench,
};
inline constexpr std::size_t kTextOrderCount = 2;

struct LanguageRow {
    std::string_view code;
    std::string_view qtLocale; // empty where Qt's own English texts serve
    // Indexed by TextOrder: whether the rule gives this language to a code that names no row.
    std::array<bool, kTextOrderCount> takesUnknownCodes;
};

inline constexpr std::array kLanguages {
    LanguageRow { "FR", "fr", { false, true } },
    LanguageRow { "EN", "", { false, false } },
    LanguageRow { "ES", "es", { true, false } },
};
inline constexpr std::size_t kLanguageCount = kLanguages.size();

// The row of the code, else the row that the order gives to a code that names none.
std::size_t LanguageIndex(const LanguageCode& code, TextOrder order);

// The row whose code this is, spelt exactly; null for a code that names no row.
const LanguageRow* FindLanguage(std::string_view code);

// The rows one after another, each as item gives it (by default its code), the last after
// lastSeparator: "FR, EN or ES".
std::string ListLanguages(std::string_view separator, std::string_view lastSeparator,
    const std::function<std::string(const LanguageRow&)>& item
    = [](const LanguageRow& language) { return std::string(language.code); });
