// A class list of the kinds our own readers parse (.xlsx, .ods, .csv), read in this process and
// converted whole: unlike FreeXL, these readers are ours, so any fault of theirs is a finding. Each
// input goes to all three, since a mutated zip may look like any of them.

#include "WorkbookConversion.h"

#include "platform/workbook/CsvSheetReader.h"
#include "platform/workbook/OdsSheetReader.h"
#include "platform/workbook/XlsxSheetReader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static XlsxSheetReader xlsx(".");
    static OdsSheetReader ods(".");
    static CsvSheetReader csv;
    const auto file = WriteFuzzFile("classe", data, size);
    SheetReader* const readers[] = { &xlsx, &ods, &csv };
    for (SheetReader* reader : readers)
        ConvertWorkbook(*reader, file);
    return 0;
}
