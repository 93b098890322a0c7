#pragma once
// What each value of the output-format setting means for the files written: the extension of the
// output file, the format, if any, that the sheet's BMP is converted to, and how that conversion
// saves. The main dialog's buttons are checked against this table when it builds. A
// value outside the table (only possible from a project file written by hand) has no meaning at all.

#include "creator/engine/SheetSettings.h"
#include "platform/image/ImageFile.h"

#include <array>
#include <optional>
#include <string_view>

struct OutputFormat {
    int setting;                           // the value of m_nOutputFormat that chooses it
    std::string_view extension;            // ".jpg" for JPEG, although its button reads ".jpeg"
    std::optional<ImageFormat> conversion; // none: the BMP is the output file
    ImageSaveOptions save;                 // how the conversion saves
};

// In the order of the settings' values.
inline constexpr std::array kOutputFormats {
    OutputFormat { OutputFormatSetting::kBmp, ".bmp", std::nullopt, {} },
    OutputFormat { OutputFormatSetting::kJpeg, ".jpg", ImageFormat::Jpeg, {} },
    OutputFormat { OutputFormatSetting::kTiff, ".tiff", ImageFormat::Tiff, {} },
    OutputFormat { OutputFormatSetting::kTga, ".tga", ImageFormat::Targa, {} },
    OutputFormat { OutputFormatSetting::kPng, ".png", ImageFormat::Png, {} },
};

std::optional<OutputFormat> OutputFormatFor(int outputFormatSetting);
