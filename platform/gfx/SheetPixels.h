#pragma once
// A copy of a sheet's pixels as plain data, taken on the thread that draws: the 16-bit words of the
// graphics library's 5-6-5 layout, row after row from the top, and the library's own table from
// each word to its 8-bit components, built once on that thread and never changed after. It holds no
// graphics-library object and nothing another thread changes, so any thread may save it as a BMP
// its BMP bytes, or read its grey pixels while the drawing thread goes on. Copying the words is the only work
// left to the drawing thread; the conversions are done by whoever uses the copy. A generation hands
// the storage of copies it is done with back for the next ones, so that the drawing thread does not
// ask the system for fresh memory at every sheet.

#include "platform/gfx/SheetBitmap.h"
#include "platform/text/FileWriting.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

class SheetPixels {
public:
    using ColourTable = std::array<Rgb, 1 << 16>;

    SheetPixels(std::vector<std::uint16_t> words, const ColourTable& colours);

    int width() const { return SheetBitmap::kWidth; }
    int height() const { return SheetBitmap::kHeight; }

    // The file SheetBitmap::saveBmp writes: a 24-bit image without palette, rows from the bottom up,
    // blue, green and red per pixel, the bytes the library's own BMP writer makes, written whole
    // (filewriting::writeWholeFile).
    filewriting::WriteResult saveBmp(const std::filesystem::path& file) const;
    // The bytes of that file, for an encoder that reads a BMP from memory.
    std::vector<unsigned char> bmpBytes() const;
    // One 8-bit grey value per pixel, rows from the top down. The sheet is drawn in greys, but its
    // 16-bit storage keeps green with one bit more than red and blue, so a drawn grey reads back
    // with channels one step apart; the grey is their luma (ITU-R BT.601), exact for black and white.
    std::vector<std::uint8_t> greyRows() const;
    // Hands the storage of the words back, for the next copy to reuse; the copy is empty afterwards.
    std::vector<std::uint16_t> takeWords() { return std::move(m_words); }

private:
    std::vector<std::uint16_t> m_words;
    const ColourTable& m_colours;
};
