#include "platform/gfx/SheetBitmap.h"

#include "platform/gfx/BmpFile.h"

#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

int nativeColour(Rgb colour)
{
    return makecol16(colour.red, colour.green, colour.blue);
}

Rgb components(int nativeColour)
{
    return { static_cast<std::uint8_t>(getr16(nativeColour)), static_cast<std::uint8_t>(getg16(nativeColour)),
        static_cast<std::uint8_t>(getb16(nativeColour)) };
}

bool inside(int x, int y)
{
    return x >= 0 && y >= 0 && x < SheetBitmap::kWidth && y < SheetBitmap::kHeight;
}

void putLittleEndian(unsigned char*& out, std::uint32_t value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i, value >>= 8)
        *out++ = static_cast<unsigned char>(value & 0xFF);
}

// The file the library's own BMP writer makes of a 16-bit bitmap, byte for byte: a 24-bit image
// without palette, rows from the bottom up, blue, green and red per pixel. The library writes it one
// byte at a time through its packed-file layer, which costs more than a PNG encoding of the same
// sheet; building the bytes from the pixel rows and writing them at once is far quicker.
std::vector<unsigned char> bmpBytes(BITMAP* bitmap)
{
    constexpr std::uint32_t kHeaderSize = BmpFile::kHeaderSize;
    const std::uint32_t kRowSize = static_cast<std::uint32_t>(BmpFile::rowSize(SheetBitmap::kWidth));
    const std::uint32_t kImageSize = kRowSize * SheetBitmap::kHeight;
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
        const auto* pixels = reinterpret_cast<const std::uint16_t*>(bitmap->line[y]);
        for (int x = 0; x < SheetBitmap::kWidth; ++x) {
            *row++ = static_cast<unsigned char>(getb16(pixels[x]));
            *row++ = static_cast<unsigned char>(getg16(pixels[x]));
            *row++ = static_cast<unsigned char>(getr16(pixels[x]));
        }
        out += kRowSize;
    }
    return bytes;
}

} // namespace

SheetBitmap::SheetBitmap()
    : m_bitmap(create_bitmap_ex(16, kWidth, kHeight))
{
    clear(kWhite);
}

SheetBitmap::~SheetBitmap()
{
    destroy_bitmap(m_bitmap);
}

void SheetBitmap::clear(Rgb colour)
{
    clear_to_color(m_bitmap, nativeColour(colour));
}

void SheetBitmap::outline(const PixelRect& area, Rgb colour)
{
    rect(m_bitmap, area.x1, area.y1, area.x2, area.y2, nativeColour(colour));
}

void SheetBitmap::fill(const PixelRect& area, Rgb colour)
{
    rectfill(m_bitmap, area.x1, area.y1, area.x2, area.y2, nativeColour(colour));
}

Rgb SheetBitmap::pixel(int x, int y) const
{
    return inside(x, y) ? components(_getpixel16(m_bitmap, x, y)) : kWhite;
}

void SheetBitmap::setPixel(int x, int y, Rgb colour)
{
    if (inside(x, y))
        _putpixel16(m_bitmap, x, y, nativeColour(colour));
}

void SheetBitmap::copyFrom(const SheetBitmap& source)
{
    blit(source.m_bitmap, m_bitmap, 0, 0, 0, 0, kWidth, kHeight);
}

void SheetBitmap::drawText(int x, int y, std::string_view windows1252, Rgb colour)
{
    const std::string text(windows1252);
    textout_ex(m_bitmap, font, text.c_str(), x, y, nativeColour(colour), -1);
}

bool SheetBitmap::saveBmp(const std::filesystem::path& file) const
{
    return bmpFile().save(file);
}

BmpFile SheetBitmap::bmpFile() const
{
    return BmpFile(kWidth, kHeight, bmpBytes(m_bitmap));
}

std::vector<std::uint32_t> SheetBitmap::rgbRows(int firstRow, int rowCount) const
{
    std::vector<std::uint32_t> words(static_cast<std::size_t>(kWidth) * std::max(rowCount, 0), 0xFFFFFFFFu);
    // Painting reads a band of several hundred rows at every repaint, so rows are read through their
    // line pointers; rows outside the sheet stay white.
    auto word = words.begin();
    for (int y = firstRow; y < firstRow + rowCount; ++y) {
        if (y < 0 || y >= kHeight) {
            word += kWidth;
            continue;
        }
        const auto* pixels = reinterpret_cast<const std::uint16_t*>(m_bitmap->line[y]);
        for (int x = 0; x < kWidth; ++x, ++word) {
            const int native = pixels[x];
            *word = 0xFF000000u | std::uint32_t(getr16(native)) << 16 | std::uint32_t(getg16(native)) << 8
                | std::uint32_t(getb16(native));
        }
    }
    return words;
}
