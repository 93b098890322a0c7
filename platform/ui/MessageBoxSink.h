#pragma once
// The programs' messages (MessageSink) as the dialog layer shows them: a message box with the icon
// asked for and an OK button, which returns once the user has confirmed it.

#include "platform/messages/MessageSink.h"


namespace ui {

class MessageBoxSink : public MessageSink {
public:
    void showMessage(std::string_view text, std::string_view caption, MessageIcon icon) override;
};

} // namespace ui
