#include "creator/engine/ImageExporter.h"

#include "creator/engine/EngineTexts.h"
#include "creator/engine/OutputFormat.h"
#include "platform/image/ImageFile.h"
#include "platform/text/FileNames.h"

#include <string>
#include <system_error>

ImageExporter::ImageExporter(const SheetSettings& settings, const LanguageCode& language, MessageSink& messages)
    : m_settings(settings)
    , m_language(language)
    , m_messages(messages)
{
}

bool ImageExporter::ExportImage(std::string_view bmpName, std::string_view baseName, ImageKind kind)
{
    const auto format = OutputFormatFor(m_settings.m_nOutputFormat);
    if (!format) {
        m_messages.showError(NoOutputFormatText(m_language), m_language);
        return false;
    }
    if (!format->conversion)
        return true;

    const auto bmpFile = filenames::nativePath(bmpName);
    const auto reportFailure = [&] {
        m_messages.showError(ConversionErrorText(m_language, format->extension), m_language);
    };
    std::error_code ignored;
    ImageFile image;
    if (!image.load(bmpFile, ImageFormat::Bmp)) {
        reportFailure();
        if (kind == ImageKind::Model)
            std::filesystem::remove(bmpFile, ignored);
        return false;
    }
    const bool saved = image.save(filenames::nativePath(std::string(baseName) + std::string(format->extension)),
        *format->conversion);
    if (!saved)
        reportFailure();
    std::filesystem::remove(bmpFile, ignored);
    return saved;
}
