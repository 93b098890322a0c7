#pragma once
// Measures how much of a box's inside is inked on a scanned page, against the page's own levels:
// the paper just around the box (so that a grey paper or a photocopy's uneven darkening counts as
// paper) and the ink of the corner marks. The inside is taken a pixel and a half in from the
// outline, so that the outline itself never counts, whatever the page's scale. A box is filled when
// most of its inside is dark, empty when almost none is, and a doubt in between: half a box, a
// faint mark or a blot too small are neither read as an answer nor passed over.

#include "creator/reader/CornerMarkFinder.h"
#include "platform/gfx/SheetBitmap.h"

enum class BoxState {
    Empty,
    Filled,
    Doubt,
};

class BoxMeter {
public:
    static constexpr double kEmptyBelow = 0.3;
    static constexpr double kFilledFrom = 0.6;

    BoxMeter(const GreyImage& page, const PageFrame& frame);

    // The inked share of the inside of the box drawn as `outline` on the sheet, 0 to 1.
    double inkedShare(const PixelRect& outline) const;
    BoxState state(const PixelRect& outline) const;
    // The darkness of the sheet pixel region, sampled as a grid of columns x rows cells (0 paper,
    // 1 ink, against the paper around the region); the mode-0 digit reader compares it with digits.
    std::vector<double> darknessGrid(const PixelRect& region, int columns, int rows) const;

private:
    double brightnessAt(double sheetX, double sheetY) const;
    double paperAround(const PixelRect& outline) const;
    double darkness(double brightness, double paper) const;

    const GreyImage& m_page;
    const PageFrame& m_frame;
};
