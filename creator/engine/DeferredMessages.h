#pragma once
// Messages kept for later: a writer thread reports into one of these, and the thread that owns the
// window shows them, in the order they came, when that sheet's turn has come.


#include "platform/messages/MessageSink.h"

#include <string>
#include <vector>

class DeferredMessages : public MessageSink {
public:
    void showMessage(std::string_view text, std::string_view caption, MessageIcon icon) override
    {
        m_messages.push_back({ std::string(text), std::string(caption), icon });
    }
    void showIn(MessageSink& sink) const
    {
        for (const Message& message : m_messages)
            sink.showMessage(message.text, message.caption, message.icon);
    }

private:
    struct Message {
        std::string text;
        std::string caption;
        MessageIcon icon;
    };
    std::vector<Message> m_messages;
};
