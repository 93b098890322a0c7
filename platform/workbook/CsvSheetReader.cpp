#include "platform/workbook/CsvSheetReader.h"

#include "platform/text/Cp1252.h"
#include "platform/text/FileNames.h"
#include "platform/workbook/FileBytes.h"
#include "platform/workbook/SheetCellsSink.h"
#include "platform/workbook/SheetFailures.h"

#include <csv.h>

#include <array>
#include <filesystem>

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The separator the first record uses most, counted outside quotes.
unsigned char findSeparator(std::string_view text)
{
    constexpr std::array<unsigned char, 3> candidates { ';', ',', '\t' };
    std::array<std::size_t, 3> counts {};
    bool quoted = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        for (std::size_t i = 0; i < candidates.size(); ++i)
            counts[i] += !quoted && static_cast<unsigned char>(c) == candidates[i];
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        if (counts[i] > counts[best])
            best = i;
    }
    return counts[best] > 0 ? candidates[best] : ',';
}

struct Records {
    SheetCellsSink sink;
    bool utf8 = false;
    std::uint64_t row = 0;
    std::uint64_t column = 0;
    int lastEnd = 0;

    void field(std::string_view bytes)
    {
        sink.add(row, column++, utf8 ? cp1252::fromUtf8(bytes) : std::string(bytes));
    }
    // libcsv reports every line end so that an empty line counts as a row; the line feed of a CR LF
    // pair ends nothing more.
    void recordEnd(int end)
    {
        const bool secondHalfOfPair = end == '\n' && lastEnd == '\r' && column == 0;
        lastEnd = end;
        if (secondHalfOfPair)
            return;
        ++row;
        column = 0;
    }
};

// Spaces around a field are part of it: a name keeps what the school system wrote.
int noSpaces(unsigned char)
{
    return 0;
}

} // namespace

WorkbookStatus CsvSheetReader::readActiveSheet(std::string_view fullPath, SheetCells& cells)
{
    cells.cells.clear();
    const std::string path(fullPath);
    std::string bytes = fileBytes(path, SheetCells::kMaxTextBytes + 1);
    if (bytes.empty()) {
        std::error_code error;
        return std::filesystem::is_regular_file(filenames::nativePath(path), error) ? sheetfailure::noSheet(path)
                                                                                    : sheetfailure::missing(path);
    }
    if (bytes.size() > SheetCells::kMaxTextBytes)
        return sheetfailure::tooLarge(path);
    std::string_view text = bytes;
    if (text.starts_with(kUtf8ByteOrderMark))
        text.remove_prefix(kUtf8ByteOrderMark.size());

    Records records { SheetCellsSink(cells), cp1252::isValidUtf8(text) };
    csv_parser parser;
    if (csv_init(&parser, CSV_REPALL_NL) != 0)
        return WorkbookStatus::failure("There is not enough memory to open \"" + path + "\".");
    // libcsv grows a field's buffer by one block at a time; a block of 1 MB keeps a field of 10 MB
    // to a few dozen reallocations instead of tens of thousands.
    csv_set_blk_size(&parser, 1u << 20);
    csv_set_delim(&parser, findSeparator(text));
    csv_set_space_func(&parser, noSpaces);
    const auto onField = [](void* field, std::size_t size, void* data) {
        static_cast<Records*>(data)->field({ static_cast<const char*>(field), size });
    };
    const auto onRecordEnd = [](int end, void* data) { static_cast<Records*>(data)->recordEnd(end); };
    const bool parsed = csv_parse(&parser, text.data(), text.size(), onField, onRecordEnd, &records) == text.size()
        && csv_fini(&parser, onField, onRecordEnd, &records) == 0;
    csv_free(&parser);
    if (records.sink.full() || !parsed) {
        cells.cells.clear();
        return records.sink.full() ? sheetfailure::tooLarge(path) : sheetfailure::damaged(path, "the text cannot be parsed");
    }
    return WorkbookStatus::success();
}
