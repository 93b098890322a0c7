#include "platform/image/ScanImageFile.h"

#include <FreeImage.h>
#include <tiffio.h>

#include <cstdarg>
#include <cstring>

namespace {

// Set by libtiff's error handler on the thread that called it, so that the pages of a TIFF can be
// counted and a broken chain of pages told from the end of the file.
thread_local bool tiffFailed = false;

void RecordTiffError(const char*, const char*, va_list)
{
    tiffFailed = true;
}

// The image library reads TIFF through libtiff, which prints its complaints (even about tags it
// merely does not know) on standard error; failures reach the caller through the results instead.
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
        FIMULTIBITMAP* multi = FreeImage_OpenMultiBitmap(FIF_TIFF, file.c_str(), FALSE, TRUE, TRUE, 0);
        if (!multi)
            return false;
        pages = FreeImage_GetPageCount(multi);
        FreeImage_CloseMultiBitmap(multi, 0);
        // Counting stops at a page whose link leads past the end or into nonsense: the pages after it
        // are lost, not absent.
        cut = tiffFailed;
    }
    m_file = file;
    m_format = format;
    m_pageCount = pages;
    m_cut = cut;
    return true;
}

std::optional<PageSize> ScanImageFile::pageSize(int index) const
{
    if (index < 0 || index >= m_pageCount)
        return std::nullopt;
    const auto format = static_cast<FREE_IMAGE_FORMAT>(m_format);
    FIBITMAP* header = nullptr;
    FIMULTIBITMAP* multi = nullptr;
    if (format != FIF_TIFF) {
        header = FreeImage_Load(format, m_file.c_str(), FIF_LOAD_NOPIXELS);
    } else if ((multi = FreeImage_OpenMultiBitmap(FIF_TIFF, m_file.c_str(), FALSE, TRUE, TRUE, FIF_LOAD_NOPIXELS))) {
        header = FreeImage_LockPage(multi, index);
    }
    std::optional<PageSize> size;
    if (header)
        size = PageSize { static_cast<int>(FreeImage_GetWidth(header)), static_cast<int>(FreeImage_GetHeight(header)) };
    if (multi) {
        if (header)
            FreeImage_UnlockPage(multi, header, FALSE);
        FreeImage_CloseMultiBitmap(multi, 0);
    } else if (header) {
        FreeImage_Unload(header);
    }
    return size;
}

std::optional<GreyImage> ScanImageFile::page(int index) const
{
    if (index < 0 || index >= m_pageCount)
        return std::nullopt;
    const auto format = static_cast<FREE_IMAGE_FORMAT>(m_format);
    if (format != FIF_TIFF) {
        FIBITMAP* bitmap = FreeImage_Load(format, m_file.c_str(), 0);
        std::optional<GreyImage> image = greyPixels(bitmap);
        if (bitmap)
            FreeImage_Unload(bitmap);
        return image;
    }
    FIMULTIBITMAP* multi = FreeImage_OpenMultiBitmap(FIF_TIFF, m_file.c_str(), FALSE, TRUE, TRUE, 0);
    if (!multi)
        return std::nullopt;
    FIBITMAP* bitmap = FreeImage_LockPage(multi, index);
    std::optional<GreyImage> image = greyPixels(bitmap);
    if (bitmap)
        FreeImage_UnlockPage(multi, bitmap, FALSE);
    FreeImage_CloseMultiBitmap(multi, 0);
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
    m_file.clear();
    m_format = -1;
    m_pageCount = 0;
    m_cut = false;
}
