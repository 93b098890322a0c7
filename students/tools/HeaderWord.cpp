#include "students/tools/HeaderWord.h"

namespace {

// The base letters of the accented letters of Windows-1252 from 0xC0 to 0xFF, in capitals; a blank
// marks a character that keeps its own byte.
constexpr std::string_view kBaseLetters = "AAAAAA CEEEEIIII NOOOOO OUUUUY  AAAAAA CEEEEIIII NOOOOO OUUUUY Y";

char Folded(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 'a' && byte <= 'z')
        return static_cast<char>(byte - 'a' + 'A');
    if (byte >= 0xC0 && kBaseLetters[byte - 0xC0] != ' ')
        return kBaseLetters[byte - 0xC0];
    switch (byte) {
    case 0x8A: // Š
    case 0x9A: // š
        return 'S';
    case 0x8E: // Ž
    case 0x9E: // ž
        return 'Z';
    case 0x9F: // Ÿ
        return 'Y';
    default:
        return c;
    }
}

} // namespace

std::string HeaderCapitals(std::string_view cellText)
{
    std::string folded(cellText);
    for (char& c : folded)
        c = Folded(c);
    return folded;
}
