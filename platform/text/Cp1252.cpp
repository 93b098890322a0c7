/*
 * Turns UTF-8 into Windows-1252 and back, and tells whether bytes are well-formed UTF-8. Text
 * bound for Windows-1252 is decoded one code point at a time, and each combining mark is joined to
 * the letter before it ahead of any byte lookup. fromUtf8 and lettersWithoutByte share that walk,
 * so the letters one reports are those the other replaces.
 */
#include "platform/text/Cp1252.h"

#include <algorithm>
#include <iterator>

namespace cp1252 {

namespace {

#include "platform/text/Transliterations.inc"

constexpr char32_t kReplacement = 0xFFFD;

bool isCombiningMark(char32_t codePoint)
{
    return codePoint >= 0x0300 && codePoint < 0x0370;
}

char32_t composed(char32_t base, char32_t mark)
{
    const auto* found = std::find_if(std::begin(kCompositions), std::end(kCompositions),
        [&](const Composition& entry) { return entry.base == base && entry.mark == mark; });
    return found == std::end(kCompositions) ? base : found->composed;
}

void appendCodePoint(std::string& result, char32_t codePoint)
{
    const int byte = byteForCodePoint(codePoint);
    if (byte >= 0) {
        result.push_back(static_cast<char>(byte));
        return;
    }
    // Binary search: the table must stay sorted by ascending code point, or entries are missed and
    // their letters come out as question marks.
    const auto* found = std::lower_bound(std::begin(kTransliterations), std::end(kTransliterations), codePoint,
        [](const Transliteration& entry, char32_t wanted) { return entry.codePoint < wanted; });
    if (found != std::end(kTransliterations) && found->codePoint == codePoint)
        result += found->text;
    else
        result.push_back('?');
}

} // namespace

namespace {

// Calls visit with each code point of the text, its combining marks joined to the letter before.
template <typename Visit>
void forEachComposed(std::string_view utf8, Visit visit)
{
    // A letter is held back until the next code point shows whether a mark belongs to it; a joined
    // letter stays held, so a second mark is tried on the result of the first.
    bool havePending = false;
    char32_t pending = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t codePoint = decodeUtf8(utf8, i);
        if (isCombiningMark(codePoint)) {
            // A mark with no letter before it, or one that makes no known letter, is dropped: the
            // letter alone is closer to the name than a question mark.
            if (havePending)
                pending = composed(pending, codePoint);
            continue;
        }
        if (havePending)
            visit(pending);
        pending = codePoint;
        havePending = true;
    }
    // The last letter has no successor to release it; empty text visits nothing.
    if (havePending)
        visit(pending);
}

} // namespace

std::string fromUtf8(std::string_view utf8)
{
    std::string result;
    result.reserve(utf8.size());
    forEachComposed(utf8, [&](char32_t codePoint) { appendCodePoint(result, codePoint); });
    return result;
}

std::vector<char32_t> lettersWithoutByte(std::string_view utf8)
{
    std::vector<char32_t> letters;
    forEachComposed(utf8, [&](char32_t codePoint) {
        if (byteForCodePoint(codePoint) < 0 && std::find(letters.begin(), letters.end(), codePoint) == letters.end())
            letters.push_back(codePoint);
    });
    return letters;
}

bool isValidUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t start = i;
        const char32_t codePoint = decodeUtf8(bytes, i);
        const std::size_t length = i - start;
        // The decoder returns U+FFFD for bad input, yet the same character may be properly written
        // as EF BF BD. A sequence begun by EF that breaks off consumes at most two bytes, so three
        // bytes mean the real character.
        if (codePoint == kReplacement && !(length == 3 && lead == 0xEF))
            return false;
        // C0 80 decodes to 0 from two bytes where one suffices, so it is refused as overlong. The
        // lead is tested as well because the decoder masks F8 down to 0: F8 90 80 80 would
        // otherwise pass as U+10000.
        const std::size_t shortest = codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
        if (length != shortest || lead > 0xF4 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint < 0xE000))
            return false;
    }
    return true;
}

void appendUtf8(std::string& utf8, char32_t codePoint)
{
    if (codePoint < 0x80) {
        utf8.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        // U+00E9 gives C3 A9: 0xE9 >> 6 is 3, and the low six bits are 0x29.
        utf8.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        utf8.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        utf8.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        utf8.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        utf8.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        utf8.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        utf8.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        utf8.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        utf8.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::string toUtf8(std::string_view windows1252)
{
    std::string result;
    result.reserve(windows1252.size() * 2);
    for (const char c : windows1252)
        appendUtf8(result, codePointForByte(static_cast<unsigned char>(c)));
    return result;
}

} // namespace cp1252
