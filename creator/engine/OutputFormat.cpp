#include "creator/engine/OutputFormat.h"

#include <array>

std::optional<OutputFormat> OutputFormatFor(int outputFormatSetting)
{
    static constexpr std::array<OutputFormat, 5> kFormats { {
        { ".bmp", std::nullopt },
        { ".jpg", ImageFormat::Jpeg },
        { ".tiff", ImageFormat::Tiff },
        { ".tga", ImageFormat::Targa },
        { ".png", ImageFormat::Png },
    } };
    if (outputFormatSetting < 0 || outputFormatSetting >= static_cast<int>(kFormats.size()))
        return std::nullopt;
    return kFormats[static_cast<std::size_t>(outputFormatSetting)];
}
