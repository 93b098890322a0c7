#pragma once
// The messages and progress of a generation on a text stream: each message as "Caption: text",
// each file written as "[3/40] 00000002.png", a PDF written as "Chimie.pdf: 40 pages", converted
// from Windows-1252 to UTF-8.

#include "creator/engine/ProgressSink.h"
#include "platform/messages/MessageSink.h"

#include <cstdio>

class ConsoleReporter : public MessageSink, public ProgressSink {
public:
    explicit ConsoleReporter(std::FILE* stream);

    void showMessage(std::string_view text, std::string_view caption, MessageIcon icon) override;
    void setRange(int maximum) override;
    void setPosition(int position, std::string_view fileName, bool written) override;
    void pdfWritten(std::string_view fileName, int pageCount);

private:
    std::FILE* m_stream;
    int m_range = 0;
};
