#pragma once
// An image held by the image library, for turning the BMP images the sheet engine makes in memory
// into other formats. The library is started with only the formats built into it (no
// external plug-ins) and stopped once; ImageFile objects live between the two. An ImageFile owns
// the pixels it loaded and releases them when released or destroyed. Loading and saving can fail
// (bytes that are no image, unwritable folder, full disk); both report it by their result and
// print nothing. A save that fails leaves no half-written file (see filewriting::writeWholeFile).
// A save uses the format's default options but for those that ImageSaveOptions asks for.

#include "platform/text/FileWriting.h"

#include <filesystem>
#include <vector>

struct FIBITMAP;

enum class ImageFormat {
    Bmp,
    Jpeg,
    Tiff,
    Targa,
    Png,
};

// How a format is saved. lossless asks a format that saves with or without loss for its lossless
// form; a format that saves one way only (all those above) saves that way.
struct ImageSaveOptions {
    bool lossless = false;
};

class ImageFile {
public:
    static void startLibrary();
    static void stopLibrary();

    ImageFile() = default;
    ~ImageFile();
    ImageFile(const ImageFile&) = delete;
    ImageFile& operator=(const ImageFile&) = delete;

    // The image of a file holding these bytes.
    bool loadEncoded(std::vector<unsigned char> bytes, ImageFormat format);
    bool isLoaded() const { return m_image != nullptr; }
    // An image the library cannot encode fails as a lack of memory (ENOMEM), the one way a loaded
    // image fails to encode into memory.
    filewriting::WriteResult save(const std::filesystem::path& file, ImageFormat format, ImageSaveOptions options = {}) const;
    void release();

private:
    FIBITMAP* m_image = nullptr;
};
