#include "platform/text/Cp1252.h"

namespace cp1252 {

std::string fromUtf8(std::string_view utf8)
{
    std::string result;
    result.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const int byte = byteForCodePoint(decodeUtf8(utf8, i));
        result.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return result;
}

std::string toUtf8(std::string_view windows1252)
{
    std::string result;
    result.reserve(windows1252.size() * 2);
    for (const char c : windows1252) {
        const char32_t codePoint = codePointForByte(static_cast<unsigned char>(c));
        if (codePoint < 0x80) {
            result.push_back(static_cast<char>(codePoint));
        } else if (codePoint < 0x800) {
            result.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
            result.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
        } else {
            result.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
            result.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
        }
    }
    return result;
}

} // namespace cp1252
