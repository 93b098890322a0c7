// TrueTypeFont: FreeType glyphs blended onto Allegro 4 memory bitmaps.
//
// Pixel format
//   Targets are 16-bit Allegro bitmaps in the library's own 5-6-5 layout (the one makecol16, getr16
//   and friends read and write). Any other depth is left alone, since reading it as 16-bit pixels
//   would run past the end of its rows. Glyphs are 8-bit coverage masks (0 = no ink, 255 = full
//   ink); each covered pixel becomes colour * coverage + pixel * (255 - coverage), rounded, and
//   pixels of coverage 0 are never written. Nothing outside the target bitmap is read or written.
//
// Geometry
//   y is the top of the line: the baseline lies at y + ascender, where the ascender is FreeType's
//   scaled ascender of the face at the current size, rounded up to whole pixels. Marks that rise
//   above the ascender (accents on capitals) may reach a little above y. The pen advances by the
//   hinted advance widths plus the face's kerning, all whole pixels, so a text's width is exact and
//   a centred text starts at x - width / 2 (integer division).
//
// Ownership
//   The font owns a copy of the font file in memory, its FreeType library and face, and the glyph
//   cache (one table of 256 glyphs per pixel size used). destroy() and the destructor free them all.
//   Target bitmaps belong to the caller and are only borrowed for the length of a drawText call.
//
// What can fail
//   load() fails when the file cannot be read, when FreeType does not recognise it, when it has no
//   outlines (bitmap-only fonts) or no Unicode character map; the font is then unloaded. A glyph
//   that FreeType cannot render is cached as empty with no advance and simply not drawn. Nothing
//   else reports failure: drawing while unloaded, on a null or non-16-bit bitmap, does nothing.
//   Pixel sizes are limited to 1 to 512 so that one glyph can never ask for an unbounded buffer.

#include "platform/ttf/TrueTypeFont.h"

#include "platform/text/Cp1252.h"
#include "platform/text/FileReading.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#define ALLEGRO_NO_MAGIC_MAIN
#include <allegro.h>

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <optional>
#include <vector>

namespace {

constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;
constexpr int kDefaultPixelSize = 12;
// Far above the largest fonts with every script (about 25 MB), far below what would strain memory.
constexpr std::uintmax_t kLargestFont = 64 * 1024 * 1024;

int wholePixels(FT_Pos value26Dot6)
{
    return static_cast<int>((value26Dot6 + 32) >> 6);
}

struct Glyph {
    FT_UInt index = 0;
    int left = 0; // from the pen to the first column of the mask
    int top = 0;  // from the baseline up to the first row of the mask
    int width = 0;
    int rows = 0;
    int advance = 0;
    std::vector<std::uint8_t> coverage; // rows * width, top row first
};

struct GlyphTable {
    int ascender = 0;
    std::array<std::optional<Glyph>, 256> glyphs;
};

std::uint8_t mix(int ink, int paper, int coverage)
{
    return static_cast<std::uint8_t>((ink * coverage + paper * (255 - coverage) + 127) / 255);
}

} // namespace

struct TrueTypeFont::Impl {
    int pixelSize = kDefaultPixelSize;
    std::vector<FT_Byte> fileBytes; // FreeType reads the face from this buffer for the face's life
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::map<int, GlyphTable> tables;
    GlyphTable* table = nullptr; // the table of pixelSize

    bool open(const std::filesystem::path& file);
    void close();
    void selectSize();
    const Glyph& glyphFor(unsigned char byte);
    Glyph render(unsigned char byte) const;
    int kerning(const Glyph* previous, const Glyph& next) const;
    template <typename Visit>
    std::int64_t layOut(std::string_view text, Visit visit);
    void blend(BITMAP* target, std::int64_t penX, std::int64_t baseline, const Glyph& glyph, int colour) const;
};

bool TrueTypeFont::Impl::open(const std::filesystem::path& file)
{
    // Read as every other outside file is, so that a folder, a pipe or a device of the font's name
    // is refused at once instead of crashing, hanging or filling the memory.
    const FileContents contents = ReadWholeFile(file, kLargestFont);
    if (contents.errorNumber != 0)
        return false;
    fileBytes.assign(contents.bytes.begin(), contents.bytes.end());
    if (FT_Init_FreeType(&library) != 0)
        return false;
    if (FT_New_Memory_Face(library, fileBytes.data(), static_cast<FT_Long>(fileBytes.size()), 0, &face) != 0)
        return false;
    if (!FT_IS_SCALABLE(face) || FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0)
        return false;
    selectSize();
    return true;
}

void TrueTypeFont::Impl::close()
{
    table = nullptr;
    tables.clear();
    if (face)
        FT_Done_Face(face);
    face = nullptr;
    if (library)
        FT_Done_FreeType(library);
    library = nullptr;
    fileBytes.clear();
}

// The face always carries the current size, so that rendering and kerning need no size switch.
void TrueTypeFont::Impl::selectSize()
{
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    table = &tables[pixelSize];
    table->ascender = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
}

const Glyph& TrueTypeFont::Impl::glyphFor(unsigned char byte)
{
    auto& slot = table->glyphs[byte];
    if (!slot)
        slot = render(byte);
    return *slot;
}

Glyph TrueTypeFont::Impl::render(unsigned char byte) const
{
    Glyph glyph;
    glyph.index = FT_Get_Char_Index(face, cp1252::codePointForByte(byte));
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_DEFAULT) != 0
        || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return {};
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& mask = slot->bitmap;
    if (mask.pixel_mode != FT_PIXEL_MODE_GRAY)
        return {};
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(mask.width);
    glyph.rows = static_cast<int>(mask.rows);
    glyph.advance = wholePixels(slot->advance.x);
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.rows);
    for (int row = 0; row < glyph.rows; ++row) {
        const FT_Byte* source = mask.buffer + static_cast<std::ptrdiff_t>(row) * mask.pitch;
        std::copy_n(source, glyph.width, glyph.coverage.begin() + static_cast<std::ptrdiff_t>(row) * glyph.width);
    }
    return glyph;
}

int TrueTypeFont::Impl::kerning(const Glyph* previous, const Glyph& next) const
{
    if (!previous || !FT_HAS_KERNING(face))
        return 0;
    FT_Vector delta {};
    if (FT_Get_Kerning(face, previous->index, next.index, FT_KERNING_DEFAULT, &delta) != 0)
        return 0;
    return wholePixels(delta.x);
}

// Walks the text once, giving each glyph and its pen position (from the start of the text) to
// visit, and returns the width. The pen is 64-bit so that no text length or position overflows.
template <typename Visit>
std::int64_t TrueTypeFont::Impl::layOut(std::string_view text, Visit visit)
{
    std::int64_t pen = 0;
    const Glyph* previous = nullptr;
    for (const char character : text) {
        const Glyph& glyph = glyphFor(static_cast<unsigned char>(character));
        pen += kerning(previous, glyph);
        visit(pen, glyph);
        pen += glyph.advance;
        previous = &glyph;
    }
    return pen;
}

void TrueTypeFont::Impl::blend(BITMAP* target, std::int64_t penX, std::int64_t baseline, const Glyph& glyph,
    int colour) const
{
    const std::int64_t left = penX + glyph.left;
    const std::int64_t top = baseline - glyph.top;
    const int firstColumn = static_cast<int>(std::clamp<std::int64_t>(-left, 0, glyph.width));
    const int endColumn = static_cast<int>(std::clamp<std::int64_t>(target->w - left, 0, glyph.width));
    const int firstRow = static_cast<int>(std::clamp<std::int64_t>(-top, 0, glyph.rows));
    const int endRow = static_cast<int>(std::clamp<std::int64_t>(target->h - top, 0, glyph.rows));
    for (int row = firstRow; row < endRow; ++row) {
        const int y = static_cast<int>(top + row);
        const std::uint8_t* coverage = glyph.coverage.data() + static_cast<std::ptrdiff_t>(row) * glyph.width;
        for (int column = firstColumn; column < endColumn; ++column) {
            const int amount = coverage[column];
            if (amount == 0)
                continue;
            const int x = static_cast<int>(left + column);
            const int paper = _getpixel16(target, x, y);
            _putpixel16(target, x, y,
                makecol16(mix(getr16(colour), getr16(paper), amount), mix(getg16(colour), getg16(paper), amount),
                    mix(getb16(colour), getb16(paper), amount)));
        }
    }
}

TrueTypeFont::TrueTypeFont()
    : m_impl(std::make_unique<Impl>())
{
}

TrueTypeFont::~TrueTypeFont()
{
    destroy();
}

bool TrueTypeFont::load(const std::filesystem::path& file)
{
    destroy();
    if (m_impl->open(file))
        return true;
    destroy();
    return false;
}

void TrueTypeFont::destroy()
{
    m_impl->close();
}

bool TrueTypeFont::isLoaded() const
{
    return m_impl->face != nullptr;
}

void TrueTypeFont::setPixelSize(int pixels)
{
    m_impl->pixelSize = std::clamp(pixels, kMinPixelSize, kMaxPixelSize);
    if (isLoaded())
        m_impl->selectSize();
}

int TrueTypeFont::pixelSize() const
{
    return m_impl->pixelSize;
}

void TrueTypeFont::drawText(BITMAP* target, int x, int y, std::string_view windows1252, Align align, Colour colour)
{
    if (!isLoaded() || !target || bitmap_color_depth(target) != 16)
        return;
    const std::int64_t start = align == Align::Centre ? x - std::int64_t { textWidth(windows1252) } / 2 : x;
    const std::int64_t baseline = std::int64_t { y } + m_impl->table->ascender;
    const int ink = makecol16(colour.red, colour.green, colour.blue);
    m_impl->layOut(windows1252, [&](std::int64_t pen, const Glyph& glyph) {
        m_impl->blend(target, start + pen, baseline, glyph, ink);
    });
}

int TrueTypeFont::textWidth(std::string_view windows1252)
{
    if (!isLoaded())
        return 0;
    const std::int64_t width = m_impl->layOut(windows1252, [](std::int64_t, const Glyph&) {});
    return static_cast<int>(std::clamp<std::int64_t>(width, INT_MIN, INT_MAX));
}
