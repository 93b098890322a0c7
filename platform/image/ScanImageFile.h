#pragma once
// The pages of a scanned image file, read with the image library: PNG, JPEG, BMP, TIFF (every page
// of a multi-page TIFF, decoded by the TIFF library itself) or any other format the library knows by
// content. Each page comes back as a
// grey image, colour pages turned into brightness. The library must have been started
// (ImageFile::startLibrary). Opening fails for a missing file or one the library does not know;
// a page fails when its pixels cannot be decoded. A truncated file may still decode, with its
// missing part in the library's own filler; it is the reader's task to find that nothing is there.
// Saving writes the grey page for the tests' simulated scans: PNG, JPEG (grey or colour) at a given
// quality, or all pages into one TIFF. Nothing is printed: the TIFF library's own complaints are silenced.
// A TIFF stays open while the object lives and its pages are walked in order: asking for the pages
// one after another costs one step each, however many pages come before (going back starts again
// from the first page). Objects are not shared between threads; separate objects may be used at
// once from several threads.

#include "platform/image/GreyImage.h"

#include <filesystem>
#include <optional>
#include <vector>

struct tiff;

enum class ScanSaveFormat {
    Png,
    Jpeg,
    ColourJpeg, // the grey page in three equal channels, as a scanner set to colour writes it
};

class ScanImageFile {
public:
    ScanImageFile() = default;
    ~ScanImageFile();
    ScanImageFile(const ScanImageFile&) = delete;
    ScanImageFile& operator=(const ScanImageFile&) = delete;

    bool open(const std::filesystem::path& file);
    int pageCount() const { return m_pageCount; }
    // The file ends, or its chain of pages breaks, after pageCount() pages that it announced more
    // than: a multi-page TIFF cut short. The pages before the break are read as usual.
    bool isCut() const { return m_cut; }
    std::optional<GreyImage> page(int index) const;
    // The page's size from its header, without decoding its pixels; none when it cannot be read.
    std::optional<PageSize> pageSize(int index) const;

    static bool save(const GreyImage& image, const std::filesystem::path& file, ScanSaveFormat format,
        int jpegQuality = 75);
    static bool saveTiffPages(const std::vector<GreyImage>& pages, const std::filesystem::path& file);

private:
    void close();
    // Makes the page the TIFF's current one; false when its directory cannot be read.
    bool goToTiffPage(int index) const;

    std::filesystem::path m_file;
    tiff* m_tiff = nullptr; // the open TIFF, none for other formats
    mutable int m_tiffPage = 0;
    int m_format = -1; // the library's format code
    int m_pageCount = 0;
    bool m_cut = false;
};
