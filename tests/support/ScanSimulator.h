#pragma once
// Scans of our own sheets, made by the tests and the benchmark: the engine's rendered sheet is printed
// at 600 dpi, filled in the way students fill boxes (solid fills, half fills, crosses, ticks, circles
// drawn around the box, pencil, a mark rubbed out wholly or in part), each mark varied at random in pen width, coverage,
// where its strokes lie and its ink's grey; then the page is scanned at a resolution, shifted, turned,
// perhaps upside down, on grey or darkening paper, blurred, with noise and a copier's dark border.
// Everything random comes from the seed, so every run gives the same images. JPEG is a step of its
// own (ThroughJpeg), as a scanner's file format is.

#include "platform/gfx/SheetBitmap.h"
#include "platform/image/GreyImage.h"

#include <filesystem>
#include <vector>

enum class Pen {
    Fill,     // a box filled solid with a pen, nearly to its edges
    HalfFill, // a part of the box filled, a third to four fifths of it
    Cross,    // two strokes from corner to corner
    Tick,     // a short stroke down, a long one up, often past the box
    Circle,   // a ring drawn around the box, the inside left blank
    Pencil,   // a box filled with a pencil: grey, grainy
    Erased,   // a fill rubbed out: an even faint grey without strokes
    HalfErased, // a mark rubbed out in part: a darker grey with pieces of its strokes left
};

struct PenMark {
    PixelRect box; // the box's outline on the sheet
    Pen pen = Pen::Fill;
};

struct ScanConditions {
    int dotsPerInch = 300;
    double rotationDegrees = 0;
    double shiftInchesX = 0, shiftInchesY = 0;
    bool upsideDown = false;
    int noise = 0;          // the largest change of a pixel's brightness, either way
    int paper = 255;        // brightness of the paper
    bool photocopy = false; // paper darkening towards one side and greyer ink
    double blur = 0;        // the scanner's optical blur, in page pixels (0 for none)
    bool darkBorder = false; // a copier's black band along the page's edges
};

GreyImage SimulateScan(const SheetBitmap& sheet, const std::vector<PenMark>& marks, const ScanConditions& conditions,
    unsigned seed);

// The page saved as a JPEG of this quality in the file and read back.
GreyImage ThroughJpeg(const GreyImage& page, int quality, const std::filesystem::path& file);
