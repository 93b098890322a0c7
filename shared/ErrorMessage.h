#pragma once
// The localized error message of both programs: a text under the error caption of the language,
// with the error icon.

#include "platform/messages/MessageSink.h"
#include "shared/LanguageCode.h"
#include "shared/LocalizedText.h"

#include <string_view>

inline std::string_view ErrorCaption(const LanguageCode& language)
{
    return LocalizedText { "Erreur", "Error", "Error" }.in(language, TextOrder::FrenchEnglishElseSpanish);
}

inline void showError(MessageSink& messages, std::string_view text, const LanguageCode& language)
{
    messages.showMessage(text, ErrorCaption(language), MessageIcon::Error);
}
