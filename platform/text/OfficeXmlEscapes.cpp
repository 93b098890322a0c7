/*
 * Turns _xHHHH_ escapes into UTF-8 text, and guards the underscores that would be read as the
 * start of one. Both directions ask the same escapeAt(), so the encoder protects exactly what the
 * decoder would convert.
 */
#include "platform/text/OfficeXmlEscapes.h"

#include "platform/text/Cp1252.h"

#include <optional>

namespace officexml {

namespace {

constexpr std::size_t kEscapeLength = 7; // _xHHHH_

std::optional<unsigned> hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    return std::nullopt;
}

// The UTF-16 code unit of the escape that starts at text[at], if one does.
std::optional<char16_t> escapeAt(std::string_view text, std::size_t at)
{
    // The length is tested first so that the fixed offsets up to at + 6 stay inside the text; at
    // must not pass its end, or the unsigned subtraction wraps.
    if (text.size() - at < kEscapeLength || text[at] != '_' || text[at + 1] != 'x' || text[at + 6] != '_')
        return std::nullopt;
    unsigned unit = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
        const auto digit = hexDigit(text[i]);
        if (!digit)
            return std::nullopt;
        unit = unit * 16 + *digit;
    }
    return static_cast<char16_t>(unit);
}

bool isHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::string decodeEscapes(std::string_view utf8)
{
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const auto unit = escapeAt(utf8, at);
        if (!unit) {
            text += utf8[at++];
            continue;
        }
        at += kEscapeLength;
        char32_t codePoint = *unit;
        // Only a look ahead: when the next escape is no low surrogate, at stays before it and the
        // next turn decodes it by itself.
        const auto low = isHighSurrogate(codePoint) ? escapeAt(utf8, at) : std::nullopt;
        if (low && isLowSurrogate(*low)) {
            // For _xD83D__xDE00_ this is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (*low - 0xDC00);
            at += kEscapeLength;
        } else if (isHighSurrogate(codePoint) || isLowSurrogate(codePoint)) {
            codePoint = 0xFFFD;
        }
        cp1252::appendUtf8(text, codePoint);
    }
    return text;
}

std::string escapeUnderscores(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Only the underscore is replaced and the rest follows as it is: _x000D_ becomes
        // _x005F_x000D_, which decodes to the first text again.
        if (escapeAt(text, at))
            escaped += "_x005F_";
        else
            escaped += text[at];
    }
    return escaped;
}

} // namespace officexml
