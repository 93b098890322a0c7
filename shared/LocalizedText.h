#pragma once
// One thing in every language of shared/Languages.h, in the table's order: a text, or a table of
// words kept per language. A list with a language missing, or one too many, does not build. in()
// chooses by the program's text order.

#include "shared/Languages.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <string_view>
#include <utility>

template <class T>
class PerLanguage {
public:
    template <class... Items>
        requires(sizeof...(Items) == kLanguageCount && (std::constructible_from<T, Items &&> && ...))
    constexpr PerLanguage(Items&&... items)
        : m_items { T(std::forward<Items>(items))... }
    {
    }

    const T& in(const LanguageCode& code, TextOrder order) const { return m_items[LanguageIndex(code, order)]; }
    constexpr const T& operator[](std::size_t language) const { return m_items[language]; }
    constexpr auto begin() const { return m_items.begin(); }
    constexpr auto end() const { return m_items.end(); }

private:
    std::array<T, kLanguageCount> m_items;
};

// One text in every language, Windows-1252: LocalizedText { "French", "English", "Spanish" }.
// Tables of them can be constexpr.
struct LocalizedText : PerLanguage<std::string_view> {
    using PerLanguage::PerLanguage;

    // By value, so that the text of a temporary table outlives it.
    std::string_view in(const LanguageCode& code, TextOrder order) const { return PerLanguage::in(code, order); }
};
