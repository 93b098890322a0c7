#pragma once
// Where Tarvel's students tools show a message box with an OK button: the dialog passes its
// message-box service, tests a recorder. Texts and captions are Windows-1252.

#include <string_view>

enum class MessageIcon {
    None,
    Error,
};

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showMessage(std::string_view text, std::string_view caption, MessageIcon icon) = 0;
};
