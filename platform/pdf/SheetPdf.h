#pragma once
// A PDF document with one sheet per page, built with qpdf. Each page holds one lossless grey image
// (a FlateImage, compressed beforehand and stored as it is) drawn at 1 pixel = 1/100 inch with
// interpolation off, centred on the page to within 1/300 inch, so that a 300, 600 or 1200 dpi
// printer prints each pixel as exactly 3, 6 or 12 dots. The pages are kept in memory until write.
// Pages are added and the file written on one thread. The title is UTF-8.
//
// write() makes the file under a temporary name in the target's folder and renames it at the end;
// when anything fails (unwritable folder, full disk) it removes what it wrote, so nothing is left
// under either name, and returns the reason in English.

#include "platform/pdf/FlateImage.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

enum class Paper {
    A4,
    Letter,
};

class SheetPdf {
public:
    SheetPdf(const std::string& title, Paper paper);
    ~SheetPdf();
    SheetPdf(const SheetPdf&) = delete;
    SheetPdf& operator=(const SheetPdf&) = delete;

    void addPage(const FlateImage& image);
    int pageCount() const { return m_pageCount; }
    // Empty when the whole document is on disk under file; otherwise the system's reason why it is
    // not (an input/output error when the PDF library failed on its own).
    std::optional<std::error_code> write(const std::filesystem::path& file) const;

private:
    struct Document;
    std::unique_ptr<Document> m_document;
    Paper m_paper;
    int m_pageCount = 0;
};
