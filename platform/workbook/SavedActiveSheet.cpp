/*
 * Finds one number inside an .xls file held in memory. readWorkbookStream checks the header, joins
 * the sectors of the directory, looks up the workbook's entry in it and joins that entry's
 * sectors; activeTabOfGlobals then walks the records of the joined stream. The caller's NextSector
 * links the sectors of both chains, so the allocation table is not read here. An empty optional
 * from any step ends the search and becomes the answer.
 */
#include "platform/workbook/SavedActiveSheet.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::array<unsigned char, kCompoundFileSignatureSize> kSignature { 0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1 };
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::size_t kHeaderSize = 512;
constexpr std::size_t kDirectoryEntrySize = 128;
// The directory's length is not known beforehand. As a size no stream reaches, this value leaves
// the end-of-chain mark as the one successful way out of readChain's loop.
constexpr std::size_t kWholeChain = static_cast<std::size_t>(-1);

constexpr std::uint16_t kBeginningOfFile = 0x0809;
constexpr std::uint16_t kEndOfFile = 0x000A;
constexpr std::uint16_t kWindow1 = 0x003D;
constexpr std::size_t kActiveTabOffset = 10;

template <class Number>
std::optional<Number> readLittleEndian(std::string_view bytes, std::size_t offset)
{
    // The offset is compared first because the subtraction would wrap round for an offset past the
    // end.
    if (offset > bytes.size() || bytes.size() - offset < sizeof(Number))
        return std::nullopt;
    Number value = 0;
    // The highest byte goes in first and is shifted up by those below it: the bytes 09 08 give
    // 0x08, then 0x0809.
    for (std::size_t i = sizeof(Number); i-- > 0;)
        value = static_cast<Number>((value << 8) | static_cast<unsigned char>(bytes[offset + i]));
    return value;
}

struct DirectoryEntry {
    std::u16string name;
    unsigned char type = 0;
    std::uint32_t firstSector = 0;
    std::uint32_t size = 0;
};

// The sectors of a chain, in chain order, from the part of the file after its header.
// A chain can hold each sector at most once, which bounds a looping chain in a damaged file.
std::optional<std::string> readChain(std::string_view area, std::size_t sectorSize, std::uint32_t first,
    const NextSector& next, std::size_t size)
{
    std::string stream;
    const std::size_t sectorCount = area.size() / sectorSize;
    for (std::uint32_t sector = first; sector != kEndOfChain && stream.size() < size;) {
        // sectorCount leaves out a partial sector at the end of the file, so substr yields whole
        // sectors and next is asked about sectors the file holds.
        if (sector >= sectorCount || stream.size() / sectorSize > sectorCount)
            return std::nullopt;
        stream.append(area.substr(sector * sectorSize, sectorSize));
        const auto following = next(sector);
        if (!following)
            return std::nullopt;
        sector = *following;
    }
    // Sectors come whole, so the surplus is cut: a size of 5000 in 512-byte sectors reads 10 of
    // them, 5120 bytes, and drops 120. A chain that ends before the size is reached is a failure.
    if (size != kWholeChain) {
        if (stream.size() < size)
            return std::nullopt;
        stream.resize(size);
    }
    return stream;
}

std::vector<DirectoryEntry> readDirectory(std::string_view directory)
{
    std::vector<DirectoryEntry> entries;
    for (std::size_t offset = 0; offset + kDirectoryEntrySize <= directory.size(); offset += kDirectoryEntrySize) {
        DirectoryEntry entry;
        // The loop condition leaves 128 bytes from offset, so the reads in this body have a value
        // to dereference. nameBytes counts the closing zero: 18 for "Workbook" lets i run from 0
        // to 14, eight characters. The bound of 64 keeps a false length out of the fields behind
        // the name.
        const std::size_t nameBytes = *readLittleEndian<std::uint16_t>(directory, offset + 0x40);
        for (std::size_t i = 0; i + 2 < nameBytes && i < 64; i += 2)
            entry.name.push_back(*readLittleEndian<std::uint16_t>(directory, offset + i));
        entry.type = static_cast<unsigned char>(directory[offset + 0x42]);
        entry.firstSector = *readLittleEndian<std::uint32_t>(directory, offset + 0x74);
        entry.size = *readLittleEndian<std::uint32_t>(directory, offset + 0x78);
        entries.push_back(entry);
    }
    return entries;
}

// The pointer refers into entries, which must outlive it; the first match in directory order is
// taken.
const DirectoryEntry* findWorkbookStream(const std::vector<DirectoryEntry>& entries)
{
    constexpr unsigned char kStream = 2;
    for (const auto& entry : entries) {
        if (entry.type == kStream && (entry.name == u"Workbook" || entry.name == u"Book"))
            return &entry;
    }
    return nullptr;
}

std::optional<std::string> readWorkbookStream(std::string_view fileBytes, const NextSector& next)
{
    if (fileBytes.size() < kHeaderSize || !isCompoundFile(fileBytes))
        return std::nullopt;
    const std::string_view header = fileBytes.substr(0, kHeaderSize);
    const auto sectorShift = *readLittleEndian<std::uint16_t>(header, 0x1E);
    if (sectorShift != 9 && sectorShift != 12)
        return std::nullopt;
    const std::size_t sectorSize = std::size_t { 1 } << sectorShift;
    if (fileBytes.size() < sectorSize)
        return std::nullopt;
    // The header takes up a whole sector, so sector 0 begins at byte 512 or 4096 of the file.
    const std::string_view area = fileBytes.substr(sectorSize);

    const auto directory = readChain(area, sectorSize, *readLittleEndian<std::uint32_t>(header, 0x30), next, kWholeChain);
    if (!directory)
        return std::nullopt;
    const auto entries = readDirectory(*directory);
    const DirectoryEntry* workbook = findWorkbookStream(entries);
    if (!workbook)
        return std::nullopt;
    // A workbook stream shorter than the cutoff would sit in the mini stream. Spreadsheet programs
    // write far longer ones, so such a file is taken as one that does not say.
    if (workbook->size < *readLittleEndian<std::uint32_t>(header, 0x38))
        return std::nullopt;
    return readChain(area, sectorSize, workbook->firstSector, next, workbook->size);
}

// The global records run from the first beginning-of-file record to the first end-of-file record;
// the window record, when there is one, is among them.
std::optional<unsigned> activeTabOfGlobals(std::string_view stream)
{
    if (readLittleEndian<std::uint16_t>(stream, 0) != kBeginningOfFile)
        return std::nullopt;
    for (std::size_t offset = 0; offset + 4 <= stream.size();) {
        const auto type = *readLittleEndian<std::uint16_t>(stream, offset);
        const std::size_t length = *readLittleEndian<std::uint16_t>(stream, offset + 2);
        const std::size_t data = offset + 4;
        if (type == kEndOfFile)
            return std::nullopt;
        // Cutting the view at the record's end keeps the read inside the record: with a length
        // under 12 there is no number at data + 10, and the result is empty instead of bytes of
        // the next record.
        if (type == kWindow1)
            return readLittleEndian<std::uint16_t>(stream.substr(0, data + length), data + kActiveTabOffset);
        // One record at offset 0 with length 16 puts the next at 20. The step is at least 4, so
        // records of length zero cannot hold the loop in place.
        offset = data + length;
    }
    return std::nullopt;
}

} // namespace

bool isCompoundFile(std::string_view fileBytes)
{
    return fileBytes.size() >= kSignature.size() && std::memcmp(fileBytes.data(), kSignature.data(), kSignature.size()) == 0;
}

std::optional<unsigned> savedActiveSheet(std::string_view fileBytes, const NextSector& nextSector)
{
    const auto stream = readWorkbookStream(fileBytes, nextSector);
    return stream ? activeTabOfGlobals(*stream) : std::nullopt;
}
