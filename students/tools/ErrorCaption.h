#pragma once
// The caption of Tarvel's localized error messages, chosen the way the students tools choose their
// texts: "FR" first, then "EN", any other code Spanish.

#include "platform/text/Cp1252.h"
#include "shared/LanguageCode.h"

#include <string_view>

inline std::string_view errorCaption(const LanguageCode& language)
{
    return ChooseText(language, TextOrder::FrenchEnglishElseSpanish, "Erreur"_w1252, "Error"_w1252, "Error"_w1252);
}
