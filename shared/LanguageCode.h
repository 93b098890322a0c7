#pragma once
// The language code of a program: "FR", "EN" or "ES", kept in a field of four characters (three and
// the terminating zero), and the one rule by which every localized text is chosen from it. Each place
// tests the code against literal codes in its own fixed order, and any other code takes the last
// branch; TextOrder names the two orders the programs use. A text is a LocalizedText; ChooseText
// picks among other things kept per language, such as a table of words.

#include <cstring>
#include <string_view>

struct LanguageCode {
    char m_sz[4] = {};

    std::string_view view() const { return { m_sz, ::strnlen(m_sz, sizeof m_sz) }; }
    bool operator==(std::string_view other) const { return view() == other; }
    // Keeps at most the first three characters; the rest of a longer word is dropped.
    void assign(std::string_view code)
    {
        const auto length = code.size() < sizeof m_sz - 1 ? code.size() : sizeof m_sz - 1;
        std::memset(m_sz, 0, sizeof m_sz);
        std::memcpy(m_sz, code.data(), length);
    }
};

enum class TextOrder {
    FrenchEnglishElseSpanish, // "FR", then "EN"; any other code gives Spanish
    EnglishSpanishElseFrench, // "EN", then "ES"; any other code gives French
};

template <class Text>
const Text& ChooseText(const LanguageCode& code, TextOrder order, const Text& french, const Text& english,
    const Text& spanish)
{
    if (order == TextOrder::FrenchEnglishElseSpanish)
        return code == "FR" ? french : code == "EN" ? english : spanish;
    return code == "EN" ? english : code == "ES" ? spanish : french;
}

// One text in the three languages, Windows-1252. Tables of them can be constexpr.
struct LocalizedText {
    std::string_view french;
    std::string_view english;
    std::string_view spanish;

    std::string_view in(const LanguageCode& code, TextOrder order) const
    {
        return ChooseText(code, order, french, english, spanish);
    }
};
