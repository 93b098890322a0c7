#include "platform/pdf/FlateImage.h"

#include <zlib.h>

#include <new>

FlateImage::FlateImage(int width, int height, std::string deflated)
    : m_width(width)
    , m_height(height)
    , m_deflated(std::move(deflated))
{
}

FlateImage FlateImage::compressGrey(int width, int height, const std::vector<std::uint8_t>& pixels)
{
    uLongf size = compressBound(static_cast<uLong>(pixels.size()));
    std::string deflated(size, '\0');
    // compress2 fails only for want of memory: the buffer is as large as zlib's own bound.
    if (compress2(reinterpret_cast<Bytef*>(deflated.data()), &size, pixels.data(), static_cast<uLong>(pixels.size()),
            Z_DEFAULT_COMPRESSION)
        != Z_OK)
        throw std::bad_alloc();
    deflated.resize(size);
    deflated.shrink_to_fit();
    return FlateImage(width, height, std::move(deflated));
}
