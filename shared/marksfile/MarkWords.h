#pragma once
// The words of the marks file's cells: the three verdict words and the doubt words, together with
// the markers that open its rows and cells. The correcting tool writes the file with them and the
// marks editor reads it with them, so both take them from here; the header words the reader looks
// for are the titles of MarksColumns.h.
// The words of one language are chosen in Ordalon's text order; the tests on a text that hold
// "whatever the language" accept the words of every language.

#include "shared/LanguageCode.h"

#include <string_view>

struct MarkWords {
    std::string_view pass;
    std::string_view fail;
    std::string_view absent;
    std::string_view yes; // the doubt word
    std::string_view no;

    static const MarkWords& For(const LanguageCode& language);
};

inline constexpr std::string_view kMarksRowMarker = "</tr><tr width=\"150\" height=\"25\"><th><align=\"CENTER\">";
inline constexpr std::string_view kMarksCellMarker = "<align=\"CENTER\">";
inline constexpr std::string_view kMarksLinkMarker = "<align=\"CENTER\"><a href=";

// Whether a cell holds that word in any of the languages, since the editor reads a file of any.
bool IsPassWord(std::string_view text);
bool IsFailWord(std::string_view text);
bool IsAbsentWord(std::string_view text);
bool IsYesWord(std::string_view text);
