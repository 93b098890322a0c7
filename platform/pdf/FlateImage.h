#pragma once
// One 8-bit grey picture compressed with zlib's deflate (the PDF Flate filter), ready to become a
// page of SheetPdf. Pixels come one byte per pixel, rows from the top down, 0 black to 255 white;
// the compressed bytes are owned by the object. Compressing touches no shared state, so pages are
// compressed on any thread; it fails only when memory runs out (std::bad_alloc).

#include <cstdint>
#include <string>
#include <vector>

class FlateImage {
public:
    static FlateImage compressGrey(int width, int height, const std::vector<std::uint8_t>& pixels);

    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::string& deflated() const { return m_deflated; }

private:
    FlateImage(int width, int height, std::string deflated);

    int m_width;
    int m_height;
    std::string m_deflated;
};
