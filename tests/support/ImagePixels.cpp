/*
 * Reads image files through FreeImage and owns the decoded bitmap from constructor to destructor.
 */
#include "support/ImagePixels.h"

#include <FreeImage.h>

ImagePixels::ImagePixels(const std::filesystem::path& file)
{
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(file.c_str(), 0);
    // An unrecognised file leaves the pointer null, which gives the size 0 x 0.
    if (format != FIF_UNKNOWN)
        m_image = FreeImage_Load(format, file.c_str(), 0);
}

ImagePixels::~ImagePixels()
{
    if (m_image)
        FreeImage_Unload(m_image);
}

int ImagePixels::width() const
{
    return m_image ? static_cast<int>(FreeImage_GetWidth(m_image)) : 0;
}

int ImagePixels::height() const
{
    return m_image ? static_cast<int>(FreeImage_GetHeight(m_image)) : 0;
}

unsigned ImagePixels::rgb(int x, int y) const
{
    // Starts at zero, so a pixel the library does not fill in reads as black. In an image 10 high,
    // y = 0 asks for row 9.
    RGBQUAD colour {};
    // The library counts rows from the bottom of the image.
    FreeImage_GetPixelColor(m_image, static_cast<unsigned>(x), static_cast<unsigned>(height() - 1 - y), &colour);
    return static_cast<unsigned>(colour.rgbRed) << 16 | static_cast<unsigned>(colour.rgbGreen) << 8 | colour.rgbBlue;
}
