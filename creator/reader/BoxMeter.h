#pragma once
// Measures the ink of a box on a scanned page, against the page's own levels: the paper just around
// the box (so that a grey paper or a photocopy's uneven darkening counts as paper) and the ink of the
// corner marks. The inside is taken a pixel in from the outline, so that the outline itself never
// counts, whatever the page's scale. What the ink means is decided by PageInk, against the other
// boxes of the page and of the question.

#include "creator/reader/BoxInk.h"
#include "creator/reader/CornerMarkFinder.h"
#include "platform/gfx/SheetBitmap.h"

class BoxMeter {
public:
    BoxMeter(const GreyImage& page, const PageFrame& frame);

    // The mean darkness of the inside of the box drawn as `outline` on the sheet, 0 to 1.
    double inkedShare(const PixelRect& outline) const;
    // The darkness of every sample of the inside, and with Ring::Measured the ink of a narrow ring
    // just outside the outline, where a circle drawn around the box runs.
    enum class Ring { Measured, Skipped };
    BoxInk ink(const PixelRect& outline, Ring ring) const;
    // The darkness of the sheet pixel region, sampled as a grid of columns x rows cells (0 paper,
    // 1 ink, against the paper around the region); the mode-0 digit reader compares it with digits.
    std::vector<double> darknessGrid(const PixelRect& region, int columns, int rows) const;

private:
    double brightnessAt(double sheetX, double sheetY) const;
    double paperAround(const PixelRect& outline) const;
    template <class Sample>
    void sampleInside(const PixelRect& outline, double paper, Sample sample) const;
    void measureRing(const PixelRect& outline, double paper, BoxInk& ink) const;
    double darkness(double brightness, double paper) const;

    const GreyImage& m_page;
    const PageFrame& m_frame;
};
