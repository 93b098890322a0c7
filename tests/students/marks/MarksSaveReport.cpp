// The marks editor's save as a program of its own, so that a test can kill it or fill its disk at a
// chosen byte (see tests/support/faults): it reads the marks file, writes the final report and its
// workbook into the folder, and prints any message on standard error.
//
//     marks-save-report FOLDER MARKS_FILE
//
// The exit status is 0 when the report and the workbook were written.

#include "platform/messages/MessageSink.h"
#include "platform/text/Cp1252.h"
#include "students/marks/CMarksEditor.h"

#include <cstdio>

namespace {

class PrintedMessages : public MessageSink {
public:
    void showMessage(std::string_view text, std::string_view, MessageIcon icon) override
    {
        if (icon == MessageIcon::Error)
            std::fprintf(stderr, "%s\n", cp1252::toUtf8(text).c_str());
    }
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: marks-save-report FOLDER MARKS_FILE\n");
        return 2;
    }
    PrintedMessages messages;
    CMarksEditor editor(messages);
    if (!editor.OpenMarksFile(argv[2]) || editor.ReadOpenedFileIntoTable() == 0)
        return 2;
    return editor.WriteFinalReport(argv[1], "Chimie", PaperNumbers::Written) ? 0 : 1;
}
