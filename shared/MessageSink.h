#pragma once
// Where the programs' logic shows a message box with an OK button: a dialog passes the dialog layer's
// message-box service, the command-line tool prints to standard error, tests keep a recorder. The
// box returns when the user has confirmed it. Texts and captions are Windows-1252.

#include "shared/LanguageCode.h"
#include "shared/MessageIcon.h"

#include <string_view>

// The caption of every localized error message of both programs.
inline std::string_view ErrorCaption(const LanguageCode& language)
{
    return ChooseText(language, TextOrder::FrenchEnglishElseSpanish, std::string_view("Erreur"),
        std::string_view("Error"), std::string_view("Error"));
}

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showMessage(std::string_view text, std::string_view caption, MessageIcon icon) = 0;

    // A localized error message: the text under the error caption of the language, with the error icon.
    void showError(std::string_view text, const LanguageCode& language)
    {
        showMessage(text, ErrorCaption(language), MessageIcon::Error);
    }
};
