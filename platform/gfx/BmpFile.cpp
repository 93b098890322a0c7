/*
 * Keeps a BMP file's bytes for writing or grey conversion; width and height must match them.
 */
#include "platform/gfx/BmpFile.h"

#include "platform/text/WholeFile.h"

BmpFile::BmpFile(int width, int height, std::vector<unsigned char> bytes)
    : m_width(width)
    , m_height(height)
    , m_bytes(std::move(bytes))
{
}

bool BmpFile::save(const std::filesystem::path& file) const
{
    return WriteWholeFile(file, m_bytes.data(), m_bytes.size());
}

std::vector<std::uint8_t> BmpFile::greyRows() const
{
    std::vector<std::uint8_t> grey(static_cast<std::size_t>(m_width) * m_height);
    auto out = grey.begin();
    for (int y = 0; y < m_height; ++y) {
        // Output row 0 is the last row in the file. rowSize includes the padding: 16 bytes for a
        // width of 5.
        const unsigned char* pixel = m_bytes.data() + kHeaderSize + rowSize(m_width) * (m_height - 1 - y);
        // The weights add up to 1000, and the 500 rounds to nearest.
        for (int x = 0; x < m_width; ++x, pixel += 3)
            *out++ = static_cast<std::uint8_t>((114 * pixel[0] + 587 * pixel[1] + 299 * pixel[2] + 500) / 1000);
    }
    return grey;
}
