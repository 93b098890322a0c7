#include "platform/gfx/SheetBitmap.h"

#include <allegro.h>

#include <algorithm>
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
    return save_bitmap(file.c_str(), m_bitmap, nullptr) == 0;
}

std::vector<std::uint32_t> SheetBitmap::rgbRows(int firstRow, int rowCount) const
{
    std::vector<std::uint32_t> words(static_cast<std::size_t>(kWidth) * std::max(rowCount, 0), 0xFFFFFFFFu);
    auto word = words.begin();
    for (int y = firstRow; y < firstRow + rowCount; ++y) {
        for (int x = 0; x < kWidth; ++x, ++word) {
            const Rgb colour = pixel(x, y);
            *word = 0xFF000000u | colour.red << 16 | colour.green << 8 | colour.blue;
        }
    }
    return words;
}
