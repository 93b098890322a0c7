#pragma once
// The control texts that a dialog's initialisation sets in English or Spanish over the French texts
// of its template. Each dialog tests the language codes in its own order; the template's text is the
// French choice, so a code that selects French leaves the control as the template drew it.

#include "shared/LanguageCode.h"

#include <span>
#include <string_view>

namespace ui {

class Dialog;

struct ControlText {
    int id;
    std::string_view english;
    std::string_view spanish;
};

void translateControls(Dialog& dialog, const LanguageCode& language, TextOrder order, std::span<const ControlText> texts);

} // namespace ui
