#include "creator/engine/SheetImageFile.h"

#include "platform/image/ImageFile.h"
#include "platform/text/FileNames.h"

#include <string>

namespace {

std::filesystem::path outputFile(std::string_view baseName, const OutputFormat& format)
{
    return filenames::nativePath(std::string(baseName) + std::string(format.extension));
}

} // namespace

// Going through the BMP's bytes gives the encoder the very image that loading the BMP file gave
// it, down to the resolution in its header, so every format's file stays what it was.
filewriting::WriteResult WriteSheetImage(const SheetPixels& pixels, std::string_view baseName, const OutputFormat& format)
{
    if (!format.conversion)
        return pixels.saveBmp(outputFile(baseName, format));
    ImageFile image;
    image.loadEncoded(pixels.bmpBytes(), ImageFormat::Bmp);
    return image.save(outputFile(baseName, format), *format.conversion, format.save);
}
