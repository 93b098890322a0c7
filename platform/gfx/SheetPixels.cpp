#include "platform/gfx/SheetPixels.h"

#include "platform/text/FileWriting.h"

namespace {

void putLittleEndian(unsigned char*& out, std::uint32_t value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i, value >>= 8)
        *out++ = static_cast<unsigned char>(value & 0xFF);
}

} // namespace

SheetPixels::SheetPixels(std::vector<std::uint16_t> words, const ColourTable& colours)
    : m_words(std::move(words))
    , m_colours(colours)
{
}

bool SheetPixels::saveBmp(const std::filesystem::path& file) const
{
    const std::vector<unsigned char> bytes = bmpBytes();
    return filewriting::writeWholeFile(file, { reinterpret_cast<const char*>(bytes.data()), bytes.size() }).ok();
}

// The graphics library's own BMP writer makes these bytes one at a time through its packed-file
// layer, which costs more than a PNG encoding of the same sheet; building them from the words and
// writing them at once is far quicker.
std::vector<unsigned char> SheetPixels::bmpBytes() const
{
    constexpr std::uint32_t kHeaderSize = 54;
    constexpr std::uint32_t kRowSize = (SheetBitmap::kWidth * 3 + 3) / 4 * 4;
    constexpr std::uint32_t kImageSize = kRowSize * SheetBitmap::kHeight;
    constexpr std::uint32_t kPixelsPerMetre = 0xB12;
    std::vector<unsigned char> bytes(kHeaderSize + kImageSize, 0);
    unsigned char* out = bytes.data();
    *out++ = 'B';
    *out++ = 'M';
    putLittleEndian(out, kHeaderSize + kImageSize, 4);
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, kHeaderSize, 4);
    putLittleEndian(out, 40, 4);
    putLittleEndian(out, SheetBitmap::kWidth, 4);
    putLittleEndian(out, SheetBitmap::kHeight, 4);
    putLittleEndian(out, 1, 2);
    putLittleEndian(out, 24, 2);
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, kImageSize, 4);
    putLittleEndian(out, kPixelsPerMetre, 4);
    putLittleEndian(out, kPixelsPerMetre, 4);
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, 0, 4);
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
