// The reader of the saved active sheet, which runs in the program over the bytes of any .xls file
// before and beside FreeXL. The sector chains come from the file's own allocation table, read here
// from the first 109 table sectors that the header lists, as FreeXL exposes them.

#include "platform/workbook/SavedActiveSheet.h"

#include <cstdint>
#include <string_view>

namespace {

std::optional<std::uint32_t> word(std::string_view bytes, std::size_t offset)
{
    if (offset > bytes.size() || bytes.size() - offset < 4)
        return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!isCompoundFile(bytes) || bytes.size() < 512)
        return 0;
    const std::size_t sectorSize = bytes[30] == 12 ? 4096 : 512;
    const std::size_t entriesPerSector = sectorSize / 4;
    const NextSector nextSector = [&](std::uint32_t sector) -> std::optional<std::uint32_t> {
        const std::size_t tableIndex = sector / entriesPerSector;
        if (tableIndex >= 109)
            return std::nullopt;
        const auto tableSector = word(bytes, 76 + 4 * tableIndex);
        if (!tableSector || *tableSector >= bytes.size() / sectorSize)
            return std::nullopt;
        return word(bytes, sectorSize + *tableSector * sectorSize + (sector % entriesPerSector) * 4);
    };
    savedActiveSheet(bytes, nextSector);
    return 0;
}
