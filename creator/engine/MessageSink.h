#pragma once
// Where the sheet engine's messages go: the main dialog shows each one in a message box with the
// error icon and an OK button and returns when the user has confirmed it; the command-line tool
// prints it. Texts and captions are Windows-1252.

#include <string_view>

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showError(std::string_view text, std::string_view caption) = 0;
};
