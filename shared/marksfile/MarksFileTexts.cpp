#include "shared/marksfile/MarksFileTexts.h"

#include "platform/text/Cp1252.h"

namespace {

constexpr std::string_view kLeftAngle = "‹"_w1252;
constexpr std::string_view kRightAngle = "›"_w1252;

// The quote and the angle brackets end the link; "%" starts an escape, "#" and "?" a page or a query,
// "&" a character reference of the page, and a browser reads "\" as "/".
constexpr std::string_view kEndsTheLink = "\"<>";
constexpr std::string_view kMeansMoreThanALetter = "\"<>%#?&\\";

std::string PercentEncoded(std::string_view text, std::string_view special)
{
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || special.find(c) != std::string_view::npos) {
            encoded += '%';
            encoded += kDigits[byte >> 4];
            encoded += kDigits[byte & 0xF];
        } else {
            encoded += c;
        }
    }
    return encoded;
}

} // namespace

std::string MarksFileName(std::string_view name)
{
    std::string text;
    for (const char c : name)
        text += c == '<' ? kLeftAngle : c == '>' ? kRightAngle : std::string_view(&c, 1);
    return text;
}

std::string MarksFileLink(std::string_view path, int pageIndex, int pageCount)
{
    std::string link = PercentEncoded(path, kMeansMoreThanALetter);
    if (pageCount > 1)
        link += "#page=" + std::to_string(pageIndex + 1);
    return link;
}

std::string MarksFileSafeLink(std::string_view link)
{
    return PercentEncoded(link, kEndsTheLink);
}
