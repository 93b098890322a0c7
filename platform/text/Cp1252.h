#pragma once
// Windows-1252 is the encoding of every text inside the programs and of every file they write.
// This header converts between it and UTF-8 (the encoding of the source files, of Qt's widgets and
// of file names on disk), and gives the literal suffix _w1252 that turns a UTF-8 source literal into
// Windows-1252 bytes at compile time: "Numéro"_w1252 is a std::string_view of six bytes.
// At run time a character that Windows-1252 lacks is written as a reader would write it without that
// character (a Latin letter as its base letter, Ł as L and ễ as e; a typographic space or dash as the
// plain one), and as "?" where there is no such letter; in a literal it is a compile error.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cp1252 {

// Code points of the bytes 0x80 to 0x9F; the five bytes that the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 code points of the same value, so every byte
// survives a round trip.
inline constexpr char32_t kHighCodePoints[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte that stands for a code point, or -1 when Windows-1252 has none.
constexpr int byteForCodePoint(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<int>(codePoint);
    for (int i = 0; i < 32; ++i) {
        if (kHighCodePoints[i] == codePoint)
            return 0x80 + i;
    }
    return -1;
}

constexpr char32_t codePointForByte(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kHighCodePoints[byte - 0x80] : byte;
}

// Decodes one UTF-8 sequence starting at text[i]; advances i. Malformed input gives U+FFFD.
constexpr char32_t decodeUtf8(std::string_view text, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(text[i++]);
    int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0)
        return 0xFFFD;
    char32_t codePoint = extra == 0 ? lead : lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 0xFFFD;
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return codePoint;
}

// Accents given as combining marks after their letter (as some systems store names) are joined to it
// first, so "e" followed by U+0301 is "é". Malformed UTF-8 gives "?" for each bad sequence.
std::string fromUtf8(std::string_view utf8);
// The letters of the text that Windows-1252 has no byte for (those fromUtf8 turns into another
// letter or "?"), each once, in the order they first come; combining marks are joined first.
std::vector<char32_t> lettersWithoutByte(std::string_view utf8);
// True when the bytes are well-formed UTF-8 (no overlong form, surrogate or code point past U+10FFFF).
// Text in Windows-1252 with any byte above 0x7F is almost never well-formed UTF-8.
bool isValidUtf8(std::string_view bytes);
std::string toUtf8(std::string_view windows1252);
// Appends a code point up to U+10FFFF as UTF-8.
void appendUtf8(std::string& utf8, char32_t codePoint);

template <std::size_t N>
struct Literal {
    char bytes[N] {};
    std::size_t size = 0;

    consteval Literal(const char (&utf8)[N])
    {
        const std::string_view text(utf8, N - 1);
        for (std::size_t i = 0; i < text.size();) {
            const int byte = byteForCodePoint(decodeUtf8(text, i));
            if (byte < 0)
                throw "a character of this literal has no Windows-1252 byte";
            bytes[size++] = static_cast<char>(byte);
        }
    }
};

} // namespace cp1252

template <cp1252::Literal text>
consteval std::string_view operator""_w1252()
{
    return { text.bytes, text.size };
}
