#pragma once
// The language code of a program as language.cfg and --language give it, kept in a field of four
// characters (three and the terminating zero). Which codes there are, and which text a code chooses,
// is the table of shared/Languages.h.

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
