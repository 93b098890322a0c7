#pragma once
// A drawn sheet as the grey page the reader reads, so that the engine's own model can be read as a
// scan would be: the sheets are black on white, so the green channel of each pixel is its grey.

#include "platform/gfx/SheetBitmap.h"
#include "platform/image/GreyImage.h"

GreyImage SheetGreyImage(const SheetBitmap& sheet);
