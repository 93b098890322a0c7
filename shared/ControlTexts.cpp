/*
 * Sets each listed control's text in the dialog, chosen by the language code and text order.
 */
#include "shared/ControlTexts.h"

#include "platform/ui/Dialog.h"

namespace ui {

void translateControls(Dialog& dialog, const LanguageCode& language, TextOrder order, std::span<const ControlText> texts)
{
    for (const ControlText& control : texts)
        dialog.setText(control.id, control.text.in(language, order));
}

} // namespace ui
