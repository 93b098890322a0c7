#pragma once
// A page as the sheet reader sees it: one byte of brightness per pixel (0 black, 255 white), rows
// from the top, each `width` bytes long. It owns its pixels and knows nothing of files; the scan
// readers fill it and the tests' scan simulator draws into it.

#include <cstdint>
#include <vector>

// A page's size in pixels, known before its pixels are decoded.
struct PageSize {
    int width = 0;
    int height = 0;

    std::uint64_t pixels() const { return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height); }
};

struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    GreyImage() = default;
    GreyImage(int w, int h, std::uint8_t value)
        : width(w)
        , height(h)
        , pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), value)
    {
    }
    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
