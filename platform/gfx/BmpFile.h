#pragma once
// A sheet's BMP file held in memory: the exact bytes SheetBitmap::saveBmp writes (a 24-bit image
// without palette, rows from the bottom up, blue, green and red per pixel). It is taken from the
// sheet on the thread that draws, and is plain bytes afterwards: it holds no graphics-library object,
// so any thread may write it to disk or read its grey pixels.

#include <cstdint>
#include <filesystem>
#include <vector>

class BmpFile {
public:
    BmpFile(int width, int height, std::vector<unsigned char> bytes);

    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::vector<unsigned char>& bytes() const { return m_bytes; }

    // False when the file could not be created or fully written; a file only partly written is
    // removed then, so that no half-written sheet is left under that name.
    bool save(const std::filesystem::path& file) const;
    // One 8-bit grey value per pixel, rows from the top down. The sheet is drawn in greys, but its
    // 16-bit storage keeps green with one bit more than red and blue, so a drawn grey reads back
    // with channels one step apart; the grey is their luma (ITU-R BT.601), exact for black and white.
    std::vector<std::uint8_t> greyRows() const;

    static constexpr std::size_t kHeaderSize = 54;
    static std::size_t rowSize(int width) { return (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4; }

private:
    int m_width;
    int m_height;
    std::vector<unsigned char> m_bytes;
};
