#include "creator/engine/ImageExporter.h"

#include "creator/engine/EngineTexts.h"
#include "platform/image/ImageFile.h"
#include "platform/text/FileNames.h"
#include "shared/ErrorMessage.h"

#include <string>
#include <system_error>

ImageExporter::ImageExporter(const OutputFormat& format, const LanguageCode& language, MessageSink& messages)
    : m_format(format)
    , m_language(language)
    , m_messages(messages)
{
}

bool ImageExporter::WriteImage(const SheetPixels& pixels, std::string_view baseName, ImageKind kind)
{
    const std::string bmpName = std::string(baseName) + ".bmp";
    if (pixels.saveBmp(filenames::nativePath(bmpName)))
        return ExportImage(bmpName, baseName, kind);
    // A BMP that could not be written is never converted: a read-only file of that name left from an
    // earlier run would otherwise pass for this sheet and then be deleted. With a conversion asked
    // for, the message is the conversion's, as when the load of a BMP that was never written fails.
    showError(m_messages, m_format.conversion ? ConversionErrorText(m_language, m_format.extension)
                                             : BmpWriteFailedText(m_language, bmpName),
        m_language);
    return false;
}

bool ImageExporter::ExportImage(std::string_view bmpName, std::string_view baseName, ImageKind kind)
{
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
    const bool saved = image.save(filenames::nativePath(std::string(baseName) + std::string(m_format.extension)),
        *m_format.conversion, m_format.save);
    if (!saved)
        reportFailure();
    std::filesystem::remove(bmpFile, ignored);
    return saved;
}
