/*
 * Turns a sheet into a file of the chosen output format, either straight from its pixels or from a
 * BMP already on disk. Both ways build the output path with the same helper and let ImageFile do
 * the encoding. The first hands its result back; the second also shows failures and clears up the
 * BMP.
 */
#include "creator/engine/ImageExporter.h"

#include "creator/engine/EngineTexts.h"
#include "platform/image/ImageFile.h"
#include "platform/text/FileNames.h"
#include "shared/ErrorMessage.h"

#include <string>
#include <system_error>

namespace {

// The extension is appended, not replaced, so a dot in the base name survives: "a.b" with ".png"
// gives "a.b.png".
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

ImageExporter::ImageExporter(const OutputFormat& format, const LanguageCode& language, MessageSink& messages)
    : m_format(format)
    , m_language(language)
    , m_messages(messages)
{
}

bool ImageExporter::ExportImage(std::string_view bmpName, std::string_view baseName, ImageKind kind)
{
    // Without a conversion the BMP on disk is itself the output, so this must return before the
    // removal below could delete it.
    if (!m_format.conversion)
        return true;

    const auto bmpFile = filenames::nativePath(bmpName);
    const auto reportFailure = [&] {
        showError(m_messages, ConversionErrorText(m_language, m_format.extension), m_language);
    };
    std::error_code ignored;
    ImageFile image;
    if (!image.load(bmpFile, ImageFormat::Bmp)) {
        reportFailure();
        if (kind == ImageKind::Model)
            std::filesystem::remove(bmpFile, ignored);
        return false;
    }
    const bool saved = image.save(outputFile(baseName, m_format), *m_format.conversion, m_format.save).ok();
    if (!saved)
        reportFailure();
    // Reached whether or not the save succeeded; a failed deletion lands in the error code and
    // does not change the result.
    std::filesystem::remove(bmpFile, ignored);
    return saved;
}
