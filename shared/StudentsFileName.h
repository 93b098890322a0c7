#pragma once
// The name of the students file in each language. Tarvel writes the file and Ordalon reads it, so
// both programs take the name from here, Windows-1252, in Ordalon's text order; where the file lies
// is each program's business.

#include "platform/text/Cp1252.h"
#include "shared/LanguageCode.h"
#include "shared/LocalizedText.h"

#include <string_view>

inline std::string_view StudentsFileName(const LanguageCode& language)
{
    return LocalizedText { "étudiants.txt"_w1252, "students.txt", "estudiantes.txt"_w1252 }.in(
        language, TextOrder::FrenchEnglishElseSpanish);
}
