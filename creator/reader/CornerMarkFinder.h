#pragma once
// Finds the three corner marks of a sheet on a scanned page and from them the page's frame: where
// the sheet lies on it and the page's own paper and ink levels. The marks are looked for as solid
// dark blobs of a mark's proportions near the four corners of the page; three of them must stand as
// the sheet's three marks stand (a right angle, the sheet's proportions, blobs of the size that
// the scale gives), with nothing dark in the fourth corner. A page turned upside down has its marks
// in the other three corners and is mapped the other way round. Nothing is guessed: a page
// without such three marks (blank, another document, cut) gives no frame.

#include "creator/engine/SheetLayout.h"
#include "creator/engine/SheetMapping.h"
#include "platform/image/GreyImage.h"

#include <optional>

struct PageFrame {
    SheetMapping mapping;
    double paper = 255; // brightness of the blank paper
    double ink = 0;     // brightness inside the corner marks
};

std::optional<PageFrame> FindPageFrame(const GreyImage& page, const SheetLayout& layout);
