/*
 * Copies a whole drawn sheet, pixel by pixel, into a grey page of equal size.
 */
#include "creator/reader/SheetGreyImage.h"

#include <cstdint>
#include <vector>

GreyImage SheetGreyImage(const SheetBitmap& sheet)
{
    GreyImage image(SheetBitmap::kWidth, SheetBitmap::kHeight, 255);
    // Green is bits 8 to 15 of a packed pixel: 0x123456 gives 0x34.
    const std::vector<std::uint32_t> rows = sheet.rgbRows(0, SheetBitmap::kHeight);
    for (std::size_t i = 0; i < rows.size(); ++i)
        image.pixels[i] = static_cast<std::uint8_t>(rows[i] >> 8 & 0xFF);
    return image;
}
