// A marks file as the marks editor reads it, then what a teacher does with it: the list filled,
// cells edited, rows deleted, sorts, raises and roundings, and the final report written. The input
// is a script of operations, a zero byte, then the file; without a zero byte it is all file and the
// file is only read, listed and reported.

#include "FuzzFolder.h"
#include "platform/messages/MessageSink.h"

#include "students/marks/CMarksEditor.h"
#include "students/marks/MarkRounding.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

namespace {

class IgnoredMessages final : public MessageSink {
public:
    void showMessage(std::string_view, std::string_view, MessageIcon) override { }
};

// A few operations a run: enough to reach every state, few enough that runs stay quick over a table
// of thousands of rows.
constexpr int kLongestScript = 12;

int ListedRows(const CMarksEditor& editor)
{
    int rows = 0;
    for (int i = 0; i < editor.m_table.GetCount(); ++i)
        rows += !editor.m_table.GetAt(i)->m_bDeleted;
    return rows;
}

void RunOperation(CMarksEditor& editor, FuzzedDataProvider& script)
{
    const int rows = ListedRows(editor);
    switch (script.ConsumeIntegralInRange(0, 4)) {
    case 0:
        editor.EndLabelEdit(script.ConsumeIntegralInRange(0, rows), script.ConsumeIntegralInRange(0, editor.ColumnCount()),
            script.ConsumeRandomLengthString(32));
        break;
    case 1:
        editor.DeleteListRows({ script.ConsumeIntegralInRange(-1, rows), script.ConsumeIntegralInRange(-1, rows) });
        break;
    case 2:
        editor.SortByColumn(script.ConsumeIntegralInRange(0, editor.ColumnCount()));
        break;
    case 3: {
        std::string points = script.ConsumeRandomLengthString(16);
        // Every rule, and one index on each side of them, which must change nothing.
        const int rounding = script.ConsumeIntegralInRange(-1, kRoundingRuleCount);
        editor.UpdateMarks(std::move(points), rounding);
        break;
    }
    default:
        editor.ReadOpenedFileIntoTable();
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto zero = input.find('\0');
    const std::string_view scriptBytes = zero == std::string_view::npos ? std::string_view() : input.substr(0, zero);
    const std::string_view file = zero == std::string_view::npos ? input : input.substr(zero + 1);
    FuzzedDataProvider script(reinterpret_cast<const std::uint8_t*>(scriptBytes.data()), scriptBytes.size());

    IgnoredMessages messages;
    CMarksEditor editor(messages);
    editor.m_szLanguage.assign(script.PickValueInArray({ "FR", "EN", "ES" }));
    const auto path = WriteFuzzFile("notes.htm", reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
    if (!editor.OpenMarksFile(path))
        return 0;
    editor.ReadOpenedFileIntoTable();
    editor.ListRows();
    for (int i = 0; i < kLongestScript && script.remaining_bytes() > 0; ++i)
        RunOperation(editor, script);
    editor.ListRows();
    editor.WriteFinalReport(FuzzFolder(), script.ConsumeRandomLengthString(16),
        script.ConsumeBool() ? PaperNumbers::Written : PaperNumbers::Omitted);
    editor.GoBack();
    return 0;
}
