#pragma once
// Message boxes. Programs call ui::messageBox; tests install a recorder through
// Service<MessageBoxService> that answers from a queue and keeps what was asked.


#include "platform/messages/MessageIcon.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

using MessageIcon = ::MessageIcon;
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
// The values of the answers are the framework's command ids.
enum class MessageAnswer { Ok = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7 };

struct MessageBoxRequest {
    std::string text; // Windows-1252
    std::string caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // The buttons' own texts, in their order (yes, no, cancel), where the framework's would not say
    // what each does. Empty for the framework's texts.
    std::vector<std::string> buttonTexts {};
    // The answer that Enter gives, where the framework's default would not be the safe one.
    std::optional<MessageAnswer> defaultAnswer {};
};

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual MessageAnswer show(const MessageBoxRequest& request) = 0;
    // A QMessageBox over the active window.
    static MessageBoxService& standard();
};

MessageAnswer messageBox(std::string_view text, std::string_view caption, MessageIcon icon = MessageIcon::None,
    MessageButtons buttons = MessageButtons::Ok);
MessageAnswer messageBox(const MessageBoxRequest& request);
// The program's title (ApplicationLook) as caption, as the framework's own messages have it.
MessageAnswer messageBoxWithProgramTitle(std::string_view text, MessageIcon icon = MessageIcon::None,
    MessageButtons buttons = MessageButtons::Ok);

} // namespace ui
