#pragma once
// One answer-sheet raster: 724 x 1024 pixels of the graphics library's 16-bit format (5 bits red,
// 6 green, 5 blue), created white. Colours are given and read as 8-bit components; reading scales
// each component back to 0 to 255 (0 stays 0, the maximum gives 255). Rectangles are given by two
// inclusive corner pixels. Reading outside the bitmap gives white and writing outside it does
// nothing, which answer marking relies on. Graphics::start() must have run before one is created;
// when the library has no memory for the pixels, the constructor throws std::bad_alloc. The bitmap
// owns its pixels; TrueType text is drawn on it by TrueTypeFont through handle().

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

struct BITMAP;
class SheetPixels;

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};
inline constexpr Rgb kBlack {};
inline constexpr Rgb kWhite { 255, 255, 255 };

struct PixelRect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // both corners included
    bool operator==(const PixelRect&) const = default;
    bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

class SheetBitmap {
public:
    static constexpr int kWidth = 724;
    static constexpr int kHeight = 1024;

    SheetBitmap();
    ~SheetBitmap();
    SheetBitmap(const SheetBitmap&) = delete;
    SheetBitmap& operator=(const SheetBitmap&) = delete;

    BITMAP* handle() const { return m_bitmap; }

    void clear(Rgb colour);
    void outline(const PixelRect& rect, Rgb colour);
    void fill(const PixelRect& rect, Rgb colour);
    Rgb pixel(int x, int y) const;
    void setPixel(int x, int y, Rgb colour);
    void copyFrom(const SheetBitmap& source);
    // Text in the library's built-in 8 x 8 font; (x, y) is the top-left corner of the first cell.
    void drawText(int x, int y, std::string_view windows1252, Rgb colour);
    // A 24-bit BMP without palette. False when the file could not be created or fully written; a
    // file created and not fully written (a full disk) is deleted.
    bool saveBmp(const std::filesystem::path& file) const;
    // A copy of the pixels as plain data, for other threads to save or convert (see SheetPixels),
    // made in the storage given when there is one (a copy done with, see SheetPixels::takeWords).
    SheetPixels pixels(std::vector<std::uint16_t> storage = {}) const;
    // Rows firstRow to firstRow + rowCount - 1 as 0xFFRRGGBB words, row after row, 724 to a row;
    // rows outside the sheet read as white. This is the layout of a 32-bit RGB image.
    std::vector<std::uint32_t> rgbRows(int firstRow, int rowCount) const;

private:
    BITMAP* m_bitmap = nullptr;
};
