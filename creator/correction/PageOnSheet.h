#pragma once
// A scanned page as it lies on the sheet: the page resampled through its frame into the sheet's own
// pixels, `scale` picture pixels to a sheet pixel each way, so that the window draws the boxes of
// the layout over it where they are, whatever the page's resolution, shift, turn or side up. Each
// picture pixel takes the page pixel under its centre; what lies off the page is white.

#include "creator/engine/SheetMapping.h"
#include "platform/image/GreyImage.h"

GreyImage PageOnSheet(const GreyImage& page, const SheetMapping& mapping, int scale);
