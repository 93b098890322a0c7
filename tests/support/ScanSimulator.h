#pragma once
// Scans of our own sheets, made by the tests: the rendered sheet is filled in with a "pen" (blots
// covering 60 to 100 % of a box, thick ticks, boxes filled then crossed, and the half-filled and
// faint marks that must read as doubts), then laid on a page at a resolution, shifted, rotated,
// perhaps upside down, on grey or darkening paper and with noise. Everything random comes from the
// seed, so every run gives the same images; JPEG and file formats are the tests' own step.

#include "platform/gfx/SheetBitmap.h"
#include "platform/image/GreyImage.h"

#include <vector>

enum class Pen {
    Blot,
    Tick,
    FilledThenCrossed,
    HalfFilled,
    Faint,
};

struct PenMark {
    PixelRect box; // the box's outline on the sheet
    Pen pen = Pen::Blot;
};

struct ScanConditions {
    int dotsPerInch = 300;
    double rotationDegrees = 0;
    double shiftInchesX = 0, shiftInchesY = 0;
    bool upsideDown = false;
    int noise = 0;          // the largest change of a pixel's brightness, either way
    int paper = 255;        // brightness of the paper
    bool photocopy = false; // paper darkening towards one side and greyer ink
};

GreyImage SimulateScan(const SheetBitmap& sheet, const std::vector<PenMark>& marks, const ScanConditions& conditions,
    unsigned seed);
