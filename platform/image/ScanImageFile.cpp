#include "platform/image/ScanImageFile.h"

#include <FreeImage.h>
#include <tiffio.h>

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstring>

namespace {

// Set by libtiff's error handler on the thread that called it, so that the pages of a TIFF can be
// counted and a broken chain of pages told from the end of the file.
thread_local bool tiffFailed = false;

void RecordTiffError(const char*, const char*, va_list)
{
    tiffFailed = true;
}

// The TIFF library, read directly and through the image library, prints its complaints (even about
// tags it merely does not know) on standard error; failures reach the caller through the results.
void QuietTiffLibrary()
{
    static const bool quiet = (TIFFSetErrorHandler(RecordTiffError), TIFFSetWarningHandler(nullptr), true);
    (void)quiet;
}

// The page as 8-bit brightness; colour, palette and deeper grey pages are all turned into it.
std::optional<GreyImage> greyPixels(FIBITMAP* page)
{
    if (!page)
        return std::nullopt;
    FIBITMAP* standard = FreeImage_GetImageType(page) == FIT_BITMAP ? page : FreeImage_ConvertToType(page, FIT_BITMAP);
    FIBITMAP* grey = standard ? FreeImage_ConvertToGreyscale(standard) : nullptr;
    if (standard && standard != page)
        FreeImage_Unload(standard);
    if (!grey)
        return std::nullopt;
    GreyImage image(static_cast<int>(FreeImage_GetWidth(grey)), static_cast<int>(FreeImage_GetHeight(grey)), 255);
    // The library keeps its rows from the bottom of the image.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.at(0, y), FreeImage_GetScanLine(grey, image.height - 1 - y), static_cast<std::size_t>(image.width));
    FreeImage_Unload(grey);
    if (image.width == 0 || image.height == 0)
        return std::nullopt;
    return image;
}

// The brightness the image library gives a colour pixel, so that a TIFF page, which is decoded here
// rather than by the image library, reads as the same page would in any other format.
std::uint8_t brightness(std::uint32_t abgr)
{
    return static_cast<std::uint8_t>(0.2126F * TIFFGetR(abgr) + 0.7152F * TIFFGetG(abgr) + 0.0722F * TIFFGetB(abgr) + 0.5F);
}

// The current page of the TIFF as 8-bit brightness, whatever its kind of pixels. It is decoded a band
// of rows at a time, so that a large page never takes four bytes a pixel at once. Rows that a cut file
// lacks after the first band keep the paper's white.
std::optional<GreyImage> greyTiffPage(TIFF* file)
{
    char reason[1024];
    TIFFRGBAImage decoder;
    if (!TIFFRGBAImageOK(file, reason) || !TIFFRGBAImageBegin(&decoder, file, 0, reason))
        return std::nullopt;
    decoder.req_orientation = ORIENTATION_TOPLEFT;
    const int width = static_cast<int>(decoder.width);
    const int height = static_cast<int>(decoder.height);
    std::optional<GreyImage> image;
    if (width > 0 && height > 0)
        image.emplace(width, height, 255);
    constexpr int kBandRows = 64;
    std::vector<std::uint32_t> band(image ? static_cast<std::size_t>(width) * kBandRows : 0);
    for (int top = 0; image && top < height; top += kBandRows) {
        const int rows = std::min(kBandRows, height - top);
        decoder.row_offset = top;
        decoder.col_offset = 0;
        if (!TIFFRGBAImageGet(&decoder, band.data(), static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(rows))) {
            if (top == 0)
                image.reset();
            break;
        }
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < width; ++x)
                image->at(x, top + y) = brightness(band[static_cast<std::size_t>(y) * width + x]);
        }
    }
    TIFFRGBAImageEnd(&decoder);
    return image;
}

FIBITMAP* libraryBitmap(const GreyImage& image)
{
    FIBITMAP* bitmap = FreeImage_Allocate(image.width, image.height, 8);
    if (!bitmap)
        return nullptr;
    RGBQUAD* palette = FreeImage_GetPalette(bitmap);
    for (int level = 0; level < 256; ++level) {
        const auto value = static_cast<BYTE>(level);
        palette[level] = RGBQUAD { value, value, value, 0 };
    }
    for (int y = 0; y < image.height; ++y)
        std::memcpy(FreeImage_GetScanLine(bitmap, image.height - 1 - y), image.pixels.data() + static_cast<std::size_t>(y) * image.width, static_cast<std::size_t>(image.width));
    return bitmap;
}

} // namespace

ScanImageFile::~ScanImageFile()
{
    close();
}

bool ScanImageFile::open(const std::filesystem::path& file)
{
    close();
    QuietTiffLibrary();
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(file.c_str(), 0);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return false;
    int pages = 1;
    bool cut = false;
    if (format == FIF_TIFF) {
        tiffFailed = false;
        m_tiff = TIFFOpen(file.c_str(), "r");
        if (!m_tiff)
            return false;
        while (TIFFReadDirectory(m_tiff))
            ++pages;
        // Counting stops at a page whose link leads past the end or into nonsense: the pages after it
        // are lost, not absent.
        cut = tiffFailed;
        if (!TIFFSetDirectory(m_tiff, 0)) {
            close();
            return false;
        }
    }
    m_file = file;
    m_format = format;
    m_pageCount = pages;
    m_cut = cut;
    return true;
}

bool ScanImageFile::goToTiffPage(int index) const
{
    if (index < m_tiffPage) {
        if (!TIFFSetDirectory(m_tiff, static_cast<tdir_t>(index)))
            return false;
        m_tiffPage = index;
    }
    for (; m_tiffPage < index; ++m_tiffPage) {
        if (!TIFFReadDirectory(m_tiff))
            return false;
    }
    return true;
}

std::optional<PageSize> ScanImageFile::pageSize(int index) const
{
    if (index < 0 || index >= m_pageCount)
        return std::nullopt;
    if (m_tiff) {
        std::uint32_t width = 0, height = 0;
        if (!goToTiffPage(index) || !TIFFGetField(m_tiff, TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(m_tiff, TIFFTAG_IMAGELENGTH, &height))
            return std::nullopt;
        return PageSize { static_cast<int>(std::min<std::uint32_t>(width, INT_MAX)), static_cast<int>(std::min<std::uint32_t>(height, INT_MAX)) };
    }
    FIBITMAP* header = FreeImage_Load(static_cast<FREE_IMAGE_FORMAT>(m_format), m_file.c_str(), FIF_LOAD_NOPIXELS);
    if (!header)
        return std::nullopt;
    const PageSize size { static_cast<int>(FreeImage_GetWidth(header)), static_cast<int>(FreeImage_GetHeight(header)) };
    FreeImage_Unload(header);
    return size;
}

std::optional<GreyImage> ScanImageFile::page(int index) const
{
    if (index < 0 || index >= m_pageCount)
        return std::nullopt;
    if (m_tiff)
        return goToTiffPage(index) ? greyTiffPage(m_tiff) : std::nullopt;
    FIBITMAP* bitmap = FreeImage_Load(static_cast<FREE_IMAGE_FORMAT>(m_format), m_file.c_str(), 0);
    std::optional<GreyImage> image = greyPixels(bitmap);
    if (bitmap)
        FreeImage_Unload(bitmap);
    return image;
}

bool ScanImageFile::save(const GreyImage& image, const std::filesystem::path& file, ScanSaveFormat format, int jpegQuality)
{
    FIBITMAP* bitmap = libraryBitmap(image);
    if (!bitmap)
        return false;
    if (format == ScanSaveFormat::ColourJpeg) {
        FIBITMAP* colour = FreeImage_ConvertTo24Bits(bitmap);
        FreeImage_Unload(bitmap);
        if (!colour)
            return false;
        bitmap = colour;
    }
    const bool saved = format == ScanSaveFormat::Png ? FreeImage_Save(FIF_PNG, bitmap, file.c_str(), 0)
                                                     : FreeImage_Save(FIF_JPEG, bitmap, file.c_str(), jpegQuality);
    FreeImage_Unload(bitmap);
    return saved;
}

bool ScanImageFile::saveTiffPages(const std::vector<GreyImage>& pages, const std::filesystem::path& file)
{
    QuietTiffLibrary();
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    FIMULTIBITMAP* multi = FreeImage_OpenMultiBitmap(FIF_TIFF, file.c_str(), TRUE, FALSE, TRUE, 0);
    if (!multi)
        return false;
    bool complete = true;
    for (const GreyImage& page : pages) {
        FIBITMAP* bitmap = libraryBitmap(page);
        complete = complete && bitmap;
        if (bitmap) {
            FreeImage_AppendPage(multi, bitmap);
            FreeImage_Unload(bitmap);
        }
    }
    return FreeImage_CloseMultiBitmap(multi, 0) && complete;
}

void ScanImageFile::close()
{
    if (m_tiff)
        TIFFClose(m_tiff);
    m_tiff = nullptr;
    m_tiffPage = 0;
    m_file.clear();
    m_format = -1;
    m_pageCount = 0;
    m_cut = false;
}
