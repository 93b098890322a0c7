#pragma once
// Writes a sheet in the output format it is given. WriteSheetImage makes the output file straight from
// the sheet's pixels: with BMP output the BMP itself, otherwise the image library encodes the
// sheet's BMP bytes in memory into the format, and only the output file reaches the disk, whole
// (filewriting::writeWholeFile), under the base name plus the format's extension. ExportImage
// converts a BMP already on disk the same way and deletes it; a conversion that fails is reported
// there, once, with the extension in the message, and a copy's BMP then stays on disk when it
// could not be loaded, a model's is deleted. Choosing the format, and refusing a setting that names
// none, is the caller's. The image library must be started (SheetEngine does it). Names are
// Windows-1252.

#include "creator/engine/OutputFormat.h"
#include "platform/gfx/SheetPixels.h"
#include "platform/messages/MessageSink.h"
#include "platform/text/FileWriting.h"

#include <string_view>

enum class ImageKind {
    Model, // empty model or correction model
    Copy,  // individualized or numbered copy
};

// One sheet's whole file work, reported by its result and never by a message, so that the caller
// can gather the failures of many sheets. Touches only the file system and the image library, so
// writer threads call it.
filewriting::WriteResult WriteSheetImage(const SheetPixels& pixels, std::string_view baseName, const OutputFormat& format);

class ImageExporter {
public:
    ImageExporter(const OutputFormat& format, const LanguageCode& language, MessageSink& messages);

    // True when the output file has been written.
    bool ExportImage(std::string_view bmpName, std::string_view baseName, ImageKind kind);

private:
    OutputFormat m_format;
    const LanguageCode& m_language;
    MessageSink& m_messages;
};
