#pragma once
// TrueType text drawn on Allegro's 16-bit memory bitmaps, with FreeType doing the rasterising.
// Text is Windows-1252: each byte is one character, mapped to its Unicode code point for the lookup
// in the font. Glyphs are anti-aliased and blended over the pixels beneath in the given colour, so the
// background stays as it was (transparent text background). Rendered glyphs are cached per pixel size
// for the life of the loaded font, so drawing the same texts on many sheets rasterises them once.
// The font does not own the target bitmaps; it owns its FreeType face and its glyph cache.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

struct BITMAP;

class TrueTypeFont {
public:
    enum class Align {
        Left,   // x is the left edge of the text
        Centre, // x is the horizontal middle of the text
    };
    struct Colour {
        std::uint8_t red = 0, green = 0, blue = 0;
    };

    TrueTypeFont();
    ~TrueTypeFont();
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    // False when the file is missing or is not a font FreeType can read; the font then stays unloaded.
    bool load(const std::filesystem::path& file);
    void destroy();
    bool isLoaded() const;

    // The pixel size is FreeType's nominal size in pixels (the em height).
    void setPixelSize(int pixels);
    int pixelSize() const;

    // Draws one line of text whose top (the ascender line of the font at this size) lies at y.
    // Pixels outside the bitmap are not touched. Does nothing while no font is loaded.
    // The default colour is spelled out because GCC cannot use Colour's member defaults in a
    // default argument before this class is complete.
    void drawText(BITMAP* target, int x, int y, std::string_view windows1252, Align align,
        Colour colour = Colour { 0, 0, 0 });
    // Width in pixels of the text at the current size (advance widths with kerning).
    int textWidth(std::string_view windows1252);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
