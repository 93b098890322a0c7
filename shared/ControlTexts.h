#pragma once
// The control texts that a dialog's initialisation sets in the program's language over the texts of
// its template. The French text of each is the template's own, so French leaves every control as
// the template drew it.

#include "shared/LanguageCode.h"
#include "shared/LocalizedText.h"

#include <span>

namespace ui {

class Dialog;

struct ControlText {
    int id; // the control, or the tab's index for tab titles
    LocalizedText text;
};

void translateControls(Dialog& dialog, const LanguageCode& language, TextOrder order, std::span<const ControlText> texts);

} // namespace ui
