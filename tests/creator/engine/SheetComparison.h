#pragma once
// Whole-sheet and region comparisons that name the first pixel that differs.

#include "platform/gfx/SheetBitmap.h"

#include <string>

inline std::string describe(Rgb colour)
{
    return "RGB(" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," + std::to_string(colour.blue)
        + ")";
}

// Empty when both bitmaps agree on every pixel of the region; else where and how they first differ.
inline std::string FirstDifference(const SheetBitmap& actual, const SheetBitmap& expected,
    const PixelRect& region = { 0, 0, SheetBitmap::kWidth - 1, SheetBitmap::kHeight - 1 })
{
    for (int y = region.y1; y <= region.y2; ++y) {
        for (int x = region.x1; x <= region.x2; ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + describe(actual.pixel(x, y))
                    + ", expected " + describe(expected.pixel(x, y));
            }
        }
    }
    return {};
}
