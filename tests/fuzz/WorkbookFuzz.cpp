// A workbook file as Tarvel opens it: the provider runs behind the isolation boundary, and the
// conversion reads the cells it handed back. The provider's own faults (FreeXL's, in a library we
// cannot mend) end the child, which the parent must turn into a failure; only a fault on the
// parent's side is a finding here.

#include "WorkbookConversion.h"

#include "platform/workbook/ContentSheetReader.h"
#include "platform/workbook/FreeXlSheetReader.h"
#include "platform/workbook/IsolatedSheetReader.h"

#include <sanitizer/common_interface_defs.h>

#include <csignal>
#include <fcntl.h>
#include <cstdint>

namespace {

// The child is a copy of the fuzzer, with the fuzzer's crash handlers: without them a fault in the
// provider ends the child as it would end Tarvel's, instead of being reported as the parent's. The
// sanitizers' reports of FreeXL's faults, which come by the hundred, are silenced in the child; the
// sanitizers still end it. Our code on the child's side is thus not checked here: the reader's own
// tests and the sheet_answer target's round trip cover it.
class ChildWithoutFuzzerHandlers final : public SheetReader {
public:
    explicit ChildWithoutFuzzerHandlers(SheetReader& provider)
        : m_provider(provider)
    {
    }

    WorkbookStatus readActiveSheet(std::string_view fullPath, SheetCells& cells) override
    {
        __sanitizer_set_death_callback(nullptr);
        static const int silence = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(silence)));
        for (const int signal : { SIGSEGV, SIGBUS, SIGABRT, SIGILL, SIGFPE })
            std::signal(signal, SIG_DFL);
        return m_provider.readActiveSheet(fullPath, cells);
    }

private:
    SheetReader& m_provider;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The readers as Tarvel chains them; the class_list_readers target fuzzes our own readers
    // in this process, where their faults are seen.
    static FreeXlSheetReader xlsReader(".");
    static ContentSheetReader provider(xlsReader);
    static ChildWithoutFuzzerHandlers child(provider);
    static IsolatedSheetReader isolated(child);
    ConvertWorkbook(isolated, WriteFuzzFile("classe.xls", data, size));
    return 0;
}
