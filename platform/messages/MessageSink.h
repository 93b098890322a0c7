#pragma once
// Where the programs' logic shows a message box with an OK button: a dialog passes the dialog layer's
// message-box service, the command-line tool prints to standard error, tests keep a recorder. The
// box returns when the user has confirmed it. Texts and captions are Windows-1252.

#include "platform/messages/MessageIcon.h"

#include <string_view>

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showMessage(std::string_view text, std::string_view caption, MessageIcon icon) = 0;
};
