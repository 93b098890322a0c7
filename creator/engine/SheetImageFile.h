#pragma once
// Writes a sheet in the output format it is given, straight from the sheet's pixels: with BMP output
// the BMP itself, otherwise the image library encodes the sheet's BMP bytes in memory into the
// format, and only the output file reaches the disk, whole (filewriting::writeWholeFile), under the
// base name plus the format's extension. Choosing the format, and refusing a setting that names none,
// is the caller's. The image library must be started (SheetEngine does it). Names are Windows-1252.

#include "creator/engine/OutputFormat.h"
#include "platform/gfx/SheetPixels.h"
#include "platform/text/FileWriting.h"

#include <string_view>

// One sheet's whole file work, reported by its result and never by a message, so that the caller
// can gather the failures of many sheets. Touches only the file system and the image library, so
// writer threads call it.
filewriting::WriteResult WriteSheetImage(const SheetPixels& pixels, std::string_view baseName, const OutputFormat& format);
