/*
 * Builds the picture backwards: it goes through the picture's pixels and looks up the page under
 * each, so that a turned or stretched page leaves no holes.
 */
#include "creator/correction/PageOnSheet.h"

#include "platform/gfx/SheetBitmap.h"

#include <cmath>

GreyImage PageOnSheet(const GreyImage& page, const SheetMapping& mapping, int scale)
{
    GreyImage picture(SheetBitmap::kWidth * scale, SheetBitmap::kHeight * scale, 255);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // The half aims at the pixel's centre: at scale 2, picture column 3 looks at 1.75 on
            // the sheet.
            const PlanePoint onPage = mapping.toPage({ (x + 0.5) / scale, (y + 0.5) / scale });
            // Rounded down before the cast, which would turn -0.4 into 0 and take a point off the
            // page for its first column.
            const int px = static_cast<int>(std::floor(onPage.x));
            const int py = static_cast<int>(std::floor(onPage.y));
            if (px >= 0 && py >= 0 && px < page.width && py < page.height)
                picture.at(x, y) = page.at(px, py);
        }
    }
    return picture;
}
