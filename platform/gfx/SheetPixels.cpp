#include "platform/gfx/SheetPixels.h"

#include "platform/text/FileWriting.h"

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kRowSize = (SheetBitmap::kWidth * 3 + 3) / 4 * 4; // rows end on 4-byte boundaries
constexpr std::uint32_t kImageSize = kRowSize * SheetBitmap::kHeight;

// The BMP file header, the fields in the order the file holds them.
struct BmpFileHeader {
    char signature[2] = { 'B', 'M' };
    std::uint32_t fileSize = kFileHeaderSize + kInfoHeaderSize + kImageSize;
    std::uint32_t reserved = 0;
    std::uint32_t pixelDataOffset = kFileHeaderSize + kInfoHeaderSize;
};

// The information header of a 24-bit image without palette, in the file's order. A positive height
// puts the bottom row first; 2834 pixels per metre (72 dots per inch) is what the graphics library
// writes; no colours used or important means all of them.
struct BmpInfoHeader {
    std::uint32_t size = kInfoHeaderSize;
    std::uint32_t width = SheetBitmap::kWidth;
    std::uint32_t height = SheetBitmap::kHeight;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0; // none
    std::uint32_t imageSize = kImageSize;
    std::uint32_t horizontalPixelsPerMetre = 0xB12;
    std::uint32_t verticalPixelsPerMetre = 0xB12;
    std::uint32_t coloursUsed = 0;
    std::uint32_t coloursImportant = 0;
};

template <class Unsigned>
void putLittleEndian(unsigned char*& out, Unsigned value)
{
    for (std::size_t i = 0; i < sizeof value; ++i, value >>= 8)
        *out++ = static_cast<unsigned char>(value & 0xFF);
}

void putFileHeader(unsigned char*& out, const BmpFileHeader& header)
{
    *out++ = static_cast<unsigned char>(header.signature[0]);
    *out++ = static_cast<unsigned char>(header.signature[1]);
    putLittleEndian(out, header.fileSize);
    putLittleEndian(out, header.reserved);
    putLittleEndian(out, header.pixelDataOffset);
}

void putInfoHeader(unsigned char*& out, const BmpInfoHeader& header)
{
    putLittleEndian(out, header.size);
    putLittleEndian(out, header.width);
    putLittleEndian(out, header.height);
    putLittleEndian(out, header.planes);
    putLittleEndian(out, header.bitCount);
    putLittleEndian(out, header.compression);
    putLittleEndian(out, header.imageSize);
    putLittleEndian(out, header.horizontalPixelsPerMetre);
    putLittleEndian(out, header.verticalPixelsPerMetre);
    putLittleEndian(out, header.coloursUsed);
    putLittleEndian(out, header.coloursImportant);
}

} // namespace

SheetPixels::SheetPixels(std::vector<std::uint16_t> words, const ColourTable& colours)
    : m_words(std::move(words))
    , m_colours(colours)
{
}

filewriting::WriteResult SheetPixels::saveBmp(const std::filesystem::path& file) const
{
    const std::vector<unsigned char> bytes = bmpBytes();
    return filewriting::writeWholeFile(file, { reinterpret_cast<const char*>(bytes.data()), bytes.size() });
}

// The graphics library's own BMP writer makes these bytes one at a time through its packed-file
// layer, which costs more than a PNG encoding of the same sheet; building them from the words and
// writing them at once is far quicker.
std::vector<unsigned char> SheetPixels::bmpBytes() const
{
    const BmpFileHeader fileHeader {};
    std::vector<unsigned char> bytes(fileHeader.fileSize, 0);
    unsigned char* out = bytes.data();
    putFileHeader(out, fileHeader);
    putInfoHeader(out, BmpInfoHeader {});
    for (int y = SheetBitmap::kHeight - 1; y >= 0; --y) {
        unsigned char* row = out;
        const std::uint16_t* words = m_words.data() + static_cast<std::size_t>(y) * SheetBitmap::kWidth;
        for (int x = 0; x < SheetBitmap::kWidth; ++x) {
            const Rgb& colour = m_colours[words[x]];
            *row++ = colour.blue;
            *row++ = colour.green;
            *row++ = colour.red;
        }
        out += kRowSize;
    }
    return bytes;
}

std::vector<std::uint8_t> SheetPixels::greyRows() const
{
    std::vector<std::uint8_t> grey(m_words.size());
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        const Rgb& colour = m_colours[m_words[i]];
        grey[i] = static_cast<std::uint8_t>((299 * colour.red + 587 * colour.green + 114 * colour.blue + 500) / 1000);
    }
    return grey;
}
