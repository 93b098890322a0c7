#include "platform/ui/MessageBoxSink.h"

#include "platform/ui/MessageBoxService.h"

namespace ui {

void MessageBoxSink::showMessage(std::string_view text, std::string_view caption, ::MessageIcon icon)
{
    const auto boxIcon = icon == ::MessageIcon::Error ? MessageIcon::Error
        : icon == ::MessageIcon::Warning               ? MessageIcon::Warning
                                                       : MessageIcon::None;
    messageBox(text, caption, boxIcon, MessageButtons::Ok);
}

} // namespace ui
