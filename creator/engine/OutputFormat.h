#pragma once
// What each value of the output-format setting means for the files written: the extension of the
// output file and the conversion, if any, from the BMP that every sheet is first saved as. A value
// outside 0 to 4 (only possible from a project file written by hand) has no meaning at all.

#include "platform/image/ImageFile.h"

#include <optional>
#include <string_view>

struct OutputFormat {
    std::string_view extension;            // ".jpg" for JPEG, although its button reads ".jpeg"
    std::optional<ImageFormat> conversion; // none: the BMP is the output file
};

std::optional<OutputFormat> OutputFormatFor(int outputFormatSetting);
