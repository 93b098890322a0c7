#include "platform/image/ImageFile.h"

#include <FreeImage.h>

#include <system_error>

namespace {

FREE_IMAGE_FORMAT libraryFormat(ImageFormat format)
{
    switch (format) {
    case ImageFormat::Bmp:
        return FIF_BMP;
    case ImageFormat::Jpeg:
        return FIF_JPEG;
    case ImageFormat::Tiff:
        return FIF_TIFF;
    case ImageFormat::Targa:
        return FIF_TARGA;
    case ImageFormat::Png:
        break;
    }
    return FIF_PNG;
}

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

bool ImageFile::load(const std::filesystem::path& file, ImageFormat format)
{
    release();
    m_image = FreeImage_Load(libraryFormat(format), file.c_str(), 0);
    return m_image != nullptr;
}

bool ImageFile::save(const std::filesystem::path& file, ImageFormat format) const
{
    if (!m_image)
        return false;
    namespace fs = std::filesystem;
    std::error_code ignored;
    constexpr auto kWriteBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    const bool readOnly = fs::exists(file, ignored) && (fs::status(file, ignored).permissions() & kWriteBits) == fs::perms::none;
    if (FreeImage_Save(libraryFormat(format), m_image, file.c_str(), 0))
        return true;
    // What the failed save truncated or half wrote goes; a read-only file of that name was kept.
    if (!readOnly)
        fs::remove(file, ignored);
    return false;
}

void ImageFile::release()
{
    if (m_image)
        FreeImage_Unload(m_image);
    m_image = nullptr;
}

int ImageFile::width() const
{
    return m_image ? static_cast<int>(FreeImage_GetWidth(m_image)) : 0;
}

int ImageFile::height() const
{
    return m_image ? static_cast<int>(FreeImage_GetHeight(m_image)) : 0;
}

unsigned ImageFile::rgb(int x, int y) const
{
    RGBQUAD colour {};
    // The library counts rows from the bottom of the image.
    FreeImage_GetPixelColor(m_image, static_cast<unsigned>(x), static_cast<unsigned>(height() - 1 - y), &colour);
    return static_cast<unsigned>(colour.rgbRed) << 16 | static_cast<unsigned>(colour.rgbGreen) << 8 | colour.rgbBlue;
}
