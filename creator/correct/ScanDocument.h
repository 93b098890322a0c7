#pragma once
// One scan given to ordalon-correct, whatever its kind: a PDF (known by its first bytes) is read
// through the PDF library, anything else through the image library. Like the readers behind it,
// an object serves one thread; each worker opens its own.

#include "platform/image/ScanImageFile.h"
#include "platform/scan/PdfScanFile.h"

#include <filesystem>
#include <optional>

class ScanDocument {
public:
    bool open(const std::filesystem::path& file);
    int pageCount() const;
    // Pages were lost where the file was cut (see ScanImageFile::isCut); a damaged PDF fails to open.
    bool isCut() const;
    std::optional<GreyImage> page(int index) const;
    std::optional<PageSize> pageSize(int index) const;

private:
    bool m_isPdf = false;
    ScanImageFile m_image;
    PdfScanFile m_pdf;
};
