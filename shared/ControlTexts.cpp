/*
 * Sets each listed control's text by language.
 */
#include "shared/ControlTexts.h"

#include "platform/ui/Dialog.h"

#include <string>

namespace ui {

void translateControls(Dialog& dialog, const LanguageCode& language, TextOrder order, std::span<const ControlText> texts)
{
    for (const ControlText& control : texts) {
        // Read before setText replaces it, so this must run while the template's texts are still
        // in place.
        const std::string french = dialog.text(control.id);
        dialog.setText(control.id, ChooseText(language, order, std::string_view(french), control.english, control.spanish));
    }
}

} // namespace ui
