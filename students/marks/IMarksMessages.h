#pragma once
// The message boxes of the marks editor, each with a single OK button. The dialog implements it with
// the dialog layer's message service, so tests can record every text, caption and icon.

#include <string_view>

enum class MessageIcon {
    None,
    Warning,
    Error,
};

class IMarksMessages {
public:
    virtual ~IMarksMessages() = default;
    virtual void ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon) = 0;
};
