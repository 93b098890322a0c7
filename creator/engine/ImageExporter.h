#pragma once
// Turns the BMP just written for a sheet into the output format it is given: with BMP output the
// BMP is the output file and nothing else happens; otherwise the image library converts it to the
// base name plus the format's extension and the BMP is deleted. A conversion that fails is
// reported once, with the extension in the message; a copy's BMP then stays on disk when it could
// not be loaded, a model's is deleted. Choosing the format, and refusing a setting that names
// none, is the caller's. The image library must be started (SheetEngine does it). Names are
// Windows-1252.

#include "creator/engine/OutputFormat.h"
#include "platform/gfx/SheetPixels.h"
#include "platform/messages/MessageSink.h"

#include <string_view>

enum class ImageKind {
    Model, // empty model or correction model
    Copy,  // individualized or numbered copy
};

class ImageExporter {
public:
    ImageExporter(const OutputFormat& format, const LanguageCode& language, MessageSink& messages);

    // One sheet's whole file work: its BMP written under the base name, then ExportImage. A BMP
    // that cannot be written is reported once and never converted. True when the output file has
    // been written. Touches only the file system and the image library, so writer threads call it,
    // each with messages of its own.
    bool WriteImage(const SheetPixels& pixels, std::string_view baseName, ImageKind kind);
    // True when the output file has been written.
    bool ExportImage(std::string_view bmpName, std::string_view baseName, ImageKind kind);

private:
    OutputFormat m_format;
    const LanguageCode& m_language;
    MessageSink& m_messages;
};
