#pragma once
// A PDF document with one sheet per page. Each page holds one lossless grey image (a FlateImage,
// compressed beforehand and stored as it is) drawn at 1 pixel = 1/100 inch with interpolation off,
// centred on the page to within 1/300 inch, so that a 300, 600 or 1200 dpi printer prints each
// pixel as exactly 3, 6 or 12 dots. Pages are added and the file written on one thread. The title
// is UTF-8.
//
// Every page's image goes to disk as it is added, into a nameless temporary beside the file (made
// and unlinked at once, so that a killed run leaves nothing of it), and memory holds only a few
// numbers per page, however many pages there are. write() then makes the file as the qpdf library
// lays it out, byte for byte (its object order and numbering, its compression of the page
// contents, its deterministic /ID), and puts it in place whole (filewriting::ReplacingFile): when
// anything fails (unwritable folder, full disk), nothing new is left under either name. The
// temporaries of the same file that a killed run left are removed when the document is begun.

#include "platform/pdf/FlateImage.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

enum class Paper {
    A4,
    Letter,
};

class SheetPdf {
public:
    SheetPdf(const std::string& title, Paper paper, std::filesystem::path file);
    ~SheetPdf();
    SheetPdf(const SheetPdf&) = delete;
    SheetPdf& operator=(const SheetPdf&) = delete;

    void addPage(const FlateImage& image);
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    // Empty when the whole document is on disk under the file; otherwise the system's reason why
    // it is not, the first failure of the pages' temporary included.
    std::optional<std::error_code> write() const;

private:
    struct Page {
        int width;
        int height;
        std::uint64_t deflatedSize;
    };

    std::string m_title;
    Paper m_paper;
    std::filesystem::path m_file;
    int m_images = -1; // the descriptor of the images' temporary
    std::uint64_t m_imagesSize = 0;
    std::optional<std::error_code> m_imagesProblem;
    std::vector<Page> m_pages;
};
