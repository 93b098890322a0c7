// The parent's side of the workbook boundary: an answer from a reader in a child process, which may
// be anything when the child went wrong, decoded defensively; then the workbook operations and the
// conversion over the cells it held. Every decoded answer encodes back to the same bytes, and every
// cell's name reads back as its place.

#include "WorkbookConversion.h"

#include "platform/text/FileReading.h"
#include "platform/workbook/CellName.h"
#include "platform/workbook/SheetAnswer.h"

#include <cstdint>

namespace {

// Stands for a reader in a child process that handed back the file's bytes as its answer.
class AnswerFileReader final : public SheetReader {
public:
    WorkbookStatus readActiveSheet(std::string_view fullPath, SheetCells& cells) override
    {
        const FileContents answer = ReadWholeFile(std::string(fullPath), kLongestSheetAnswer);
        return decodeSheetAnswer(answer.bytes, cells).value_or(WorkbookStatus::failure("malformed"));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    SheetCells cells;
    const auto status = decodeSheetAnswer(bytes, cells);
    if (!status)
        return 0;
    if (encodeSheetAnswer(*status, cells) != bytes)
        __builtin_trap();
    for (const auto& [position, text] : cells.cells) {
        const CellPosition place { position.first, position.second };
        const auto named = parseCellName(cellName(place));
        const bool nameable = place.column < 26 + 26 * 26 + 26 * 26 * 26 && place.row < 9'999'999;
        if (nameable != (named && named->row == place.row && named->column == place.column))
            __builtin_trap();
        parseCellName(text);
    }
    AnswerFileReader reader;
    ConvertWorkbook(reader, WriteFuzzFile("answer.bin", data, size));
    return 0;
}
