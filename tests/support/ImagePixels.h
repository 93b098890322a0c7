#pragma once
// An image file decoded by the image library, for tests that check the pixels a writer put in it.
// The format is found from the file's content; pixels read as 0xRRGGBB, counted from the top-left
// corner. The library must have been started (ImageFile::startLibrary). A file that cannot be
// decoded gives an image that is not loaded, of size 0 x 0.

#include <filesystem>

struct FIBITMAP;

class ImagePixels {
public:
    explicit ImagePixels(const std::filesystem::path& file);
    ~ImagePixels();
    ImagePixels(const ImagePixels&) = delete;
    ImagePixels& operator=(const ImagePixels&) = delete;

    bool isLoaded() const { return m_image != nullptr; }
    int width() const;
    int height() const;
    unsigned rgb(int x, int y) const;

private:
    FIBITMAP* m_image = nullptr;
};
