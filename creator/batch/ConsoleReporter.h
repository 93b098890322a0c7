#pragma once
// The messages and progress of a generation on a text stream: each message as "Caption: text",
// each file written as "[3/40] 00000002.png", converted from Windows-1252 to UTF-8.

#include "shared/MessageSink.h"
#include "creator/engine/ProgressSink.h"

#include <cstdio>

class ConsoleReporter : public MessageSink, public ProgressSink {
public:
    explicit ConsoleReporter(std::FILE* stream);

    void showMessage(std::string_view text, std::string_view caption, MessageIcon icon) override;
    void setRange(int maximum) override;
    void setPosition(int position, std::string_view fileName, bool written) override;

private:
    std::FILE* m_stream;
    int m_range = 0;
};
