#pragma once
// The pages of a PDF file from a scanner, rasterised by the PDF library at 300 dots per inch into
// grey images (0 black, 255 white). Opening fails for a missing file, one that is not a PDF, or one
// locked by a password; a page fails when the library cannot render it. A PDF may hold no page at
// all: pageCount() is then 0 and the caller says so. Each object holds its own document, so
// separate objects may render at once from several threads; one object is not shared.

#include "platform/image/GreyImage.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace poppler {
class document;
class page;
}

class PdfScanFile {
public:
    static constexpr double kDotsPerInch = 300.0;

    PdfScanFile();
    ~PdfScanFile();
    PdfScanFile(const PdfScanFile&) = delete;
    PdfScanFile& operator=(const PdfScanFile&) = delete;

    bool open(const std::filesystem::path& file);
    int pageCount() const;
    std::optional<GreyImage> page(int index) const;
    // The size the page would have at 300 dots per inch, without rendering it.
    std::optional<PageSize> pageSize(int index) const;

private:
    // None for an index out of range or a page the library cannot make.
    std::unique_ptr<poppler::page> openPage(int index) const;

    std::unique_ptr<poppler::document> m_document;
};
