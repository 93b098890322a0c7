#pragma once
// The sheet engine's messages as the main dialog shows them: a message box with the error icon
// and an OK button, which returns once the user has confirmed it.

#include "creator/engine/MessageSink.h"

class MessageBoxSink : public MessageSink {
public:
    void showError(std::string_view text, std::string_view caption) override;
};
