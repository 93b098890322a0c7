/*
 * Wraps a 16-bit Allegro memory bitmap of fixed size as the sheet that is drawn on, read back and
 * saved. Colours come in as Rgb and are packed into 16-bit words; reading unpacks them, so a
 * colour may return slightly changed. Saving goes through a SheetPixels copy, which no longer
 * needs the bitmap.
 */
#include "platform/gfx/SheetBitmap.h"

#include "platform/gfx/SheetPixels.h"

#include <allegro.h>

#include <algorithm>
#include <new>
#include <string>
#include <system_error>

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

// The single-pixel calls below use Allegro functions that check no bounds, so this test keeps them
// within the bitmap's memory.
bool inside(int x, int y)
{
    return x >= 0 && y >= 0 && x < SheetBitmap::kWidth && y < SheetBitmap::kHeight;
}

// The library's own reading of every 16-bit word. Built once, on the drawing thread, the first
// time a sheet's pixels are copied; only read afterwards.
const SheetPixels::ColourTable& colourTable()
{
    static const SheetPixels::ColourTable table = [] {
        SheetPixels::ColourTable colours;
        for (std::size_t word = 0; word < colours.size(); ++word)
            colours[word] = components(static_cast<int>(word));
        return colours;
    }();
    return table;
}

} // namespace

SheetBitmap::SheetBitmap()
    : m_bitmap(create_bitmap_ex(16, kWidth, kHeight))
{
    if (!m_bitmap)
        throw std::bad_alloc();
    // A new Allegro bitmap has undefined contents until it is cleared.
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

// Both corners belong to the area: x1 = 10 and x2 = 12 fill three columns.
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
    // A string_view need not end in a zero, which textout_ex relies on.
    const std::string text(windows1252);
    textout_ex(m_bitmap, font, text.c_str(), x, y, nativeColour(colour), -1);
}

bool SheetBitmap::saveBmp(const std::filesystem::path& file) const
{
    return pixels().saveBmp(file).ok();
}

SheetPixels SheetBitmap::pixels(std::vector<std::uint16_t> words) const
{
    // The caller may pass in an old buffer, whose memory is then reused; every word is
    // overwritten.
    words.resize(static_cast<std::size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        const auto* row = reinterpret_cast<const std::uint16_t*>(m_bitmap->line[y]);
        std::copy(row, row + kWidth, words.begin() + static_cast<std::ptrdiff_t>(y) * kWidth);
    }
    return SheetPixels(std::move(words), colourTable());
}

std::vector<std::uint32_t> SheetBitmap::rgbRows(int firstRow, int rowCount) const
{
    std::vector<std::uint32_t> words(static_cast<std::size_t>(kWidth) * std::max(rowCount, 0), 0xFFFFFFFFu);
    // Painting reads a band of several hundred rows at every repaint, so rows are read through their
    // line pointers; rows outside the sheet stay white.
    auto word = words.begin();
    // With firstRow = -2 and rowCount = 3, two white rows come first, then sheet row 0.
    for (int y = firstRow; y < firstRow + rowCount; ++y) {
        if (y < 0 || y >= kHeight) {
            word += kWidth;
            continue;
        }
        // Each row is reached through its own pointer, so nothing assumes that rows follow one
        // another in memory.
        const auto* pixels = reinterpret_cast<const std::uint16_t*>(m_bitmap->line[y]);
        for (int x = 0; x < kWidth; ++x, ++word) {
            const int native = pixels[x];
            *word = 0xFF000000u | std::uint32_t(getr16(native)) << 16 | std::uint32_t(getg16(native)) << 8
                | std::uint32_t(getb16(native));
        }
    }
    return words;
}
