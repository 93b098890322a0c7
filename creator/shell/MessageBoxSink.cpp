/*
 * Forwards the engine's error messages to the user interface's message box function.
 */
#include "creator/shell/MessageBoxSink.h"

#include "platform/ui/MessageBoxService.h"

void MessageBoxSink::showError(std::string_view text, std::string_view caption)
{
    ui::messageBox(text, caption, ui::MessageIcon::Error, ui::MessageButtons::Ok);
}
