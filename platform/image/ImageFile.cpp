#include "platform/image/ImageFile.h"

#include "platform/text/FileWriting.h"

#include <FreeImage.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

namespace {

struct LibraryFormat {
    FREE_IMAGE_FORMAT format;
    int losslessFlags; // the save flags of the lossless form; 0 where the format saves one way only
};

LibraryFormat libraryFormat(ImageFormat format)
{
    switch (format) {
    case ImageFormat::Bmp:
        return { FIF_BMP, 0 };
    case ImageFormat::Jpeg:
        return { FIF_JPEG, 0 };
    case ImageFormat::Tiff:
        return { FIF_TIFF, 0 };
    case ImageFormat::Targa:
        return { FIF_TARGA, 0 };
    case ImageFormat::Png:
        break;
    }
    return { FIF_PNG, 0 };
}

// An encoder's output in memory. The TIFF encoder seeks past the end and writes there; the bytes it
// skips are zeros, as in a file, so that the same image always gives the same bytes.
struct EncodedBytes {
    std::vector<unsigned char> bytes;
    std::size_t position = 0;

    static FreeImageIO io() { return { &read, &write, &seek, &tell }; }

    static unsigned DLL_CALLCONV read(void* buffer, unsigned size, unsigned count, fi_handle handle)
    {
        auto& self = *static_cast<EncodedBytes*>(handle);
        const std::size_t available = self.position < self.bytes.size() ? self.bytes.size() - self.position : 0;
        const std::size_t items = size == 0 ? 0 : std::min<std::size_t>(count, available / size);
        std::copy_n(self.bytes.data() + self.position, items * size, static_cast<unsigned char*>(buffer));
        self.position += items * size;
        return static_cast<unsigned>(items);
    }
    static unsigned DLL_CALLCONV write(void* buffer, unsigned size, unsigned count, fi_handle handle)
    {
        auto& self = *static_cast<EncodedBytes*>(handle);
        const std::size_t length = static_cast<std::size_t>(size) * count;
        if (self.bytes.size() < self.position + length)
            self.bytes.resize(self.position + length, 0);
        std::copy_n(static_cast<const unsigned char*>(buffer), length, self.bytes.data() + self.position);
        self.position += length;
        return count;
    }
    static int DLL_CALLCONV seek(fi_handle handle, long offset, int origin)
    {
        auto& self = *static_cast<EncodedBytes*>(handle);
        const long base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? static_cast<long>(self.position)
                                                                      : static_cast<long>(self.bytes.size());
        if (base + offset < 0)
            return -1;
        self.position = static_cast<std::size_t>(base + offset);
        return 0;
    }
    static long DLL_CALLCONV tell(fi_handle handle) { return static_cast<long>(static_cast<EncodedBytes*>(handle)->position); }
};

} // namespace

void ImageFile::startLibrary()
{
    FreeImage_Initialise(TRUE);
}

void ImageFile::stopLibrary()
{
    FreeImage_DeInitialise();
}

ImageFile::~ImageFile()
{
    release();
}

bool ImageFile::loadEncoded(std::vector<unsigned char> bytes, ImageFormat format)
{
    release();
    EncodedBytes encoded { std::move(bytes) };
    FreeImageIO io = EncodedBytes::io();
    m_image = FreeImage_LoadFromHandle(libraryFormat(format).format, &io, &encoded, 0);
    return m_image != nullptr;
}

// The image is encoded into memory and written at once: the library's own file output checks
// neither its writes nor its close, and would pass a file cut short by a full disk for a saved image.
filewriting::WriteResult ImageFile::save(const std::filesystem::path& file, ImageFormat format, ImageSaveOptions options) const
{
    const LibraryFormat library = libraryFormat(format);
    EncodedBytes encoded;
    FreeImageIO io = EncodedBytes::io();
    if (!m_image
        || !FreeImage_SaveToHandle(library.format, m_image, &io, &encoded, options.lossless ? library.losslessFlags : 0))
        return { filewriting::WriteFailure::NotWritten, ENOMEM };
    return filewriting::writeWholeFile(file, { reinterpret_cast<const char*>(encoded.bytes.data()), encoded.bytes.size() });
}

void ImageFile::release()
{
    if (m_image)
        FreeImage_Unload(m_image);
    m_image = nullptr;
}
