#pragma once
// The name of the students file in each language. Tarvel writes the file and Ordalon reads it, so
// both programs take the name from here. It is Windows-1252 and follows "FR", then "EN", any other
// code giving Spanish; where the file lies is each program's business.

#include "platform/text/Cp1252.h"
#include "shared/LanguageCode.h"

#include <string_view>

inline std::string_view StudentsFileName(const LanguageCode& language)
{
    return LocalizedText { "étudiants.txt"_w1252, "students.txt", "estudiantes.txt"_w1252 }.in(
        language, TextOrder::FrenchEnglishElseSpanish);
}
