/*
 * Passes each message to messageBox with an OK button and drops the answer.
 */
#include "platform/ui/MessageBoxSink.h"

#include "platform/ui/MessageBoxService.h"

namespace ui {

void MessageBoxSink::showMessage(std::string_view text, std::string_view caption, MessageIcon icon)
{
    messageBox(text, caption, icon, MessageButtons::Ok);
}

} // namespace ui
