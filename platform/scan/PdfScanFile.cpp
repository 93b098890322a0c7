/*
 * Opens a PDF through poppler and either renders single pages as grey pixels or measures them
 * without rendering. A successful open leaves the document in m_document, which counting,
 * measuring and rendering all read; before that, or after a failed open, the count is 0 and page
 * requests give none. Page objects are made per call and freed on return.
 */
#include "platform/scan/PdfScanFile.h"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The library prints its complaints about damaged files itself; the caller words the failure.
void IgnoreLibraryMessage(const std::string&, void*)
{
}

} // namespace

PdfScanFile::PdfScanFile() = default;
PdfScanFile::~PdfScanFile() = default;

bool PdfScanFile::open(const std::filesystem::path& file)
{
    // The static initialiser runs once per process, even when several threads open their first
    // file together.
    static const bool quiet = (poppler::set_debug_error_function(IgnoreLibraryMessage, nullptr), true);
    (void)quiet;
    m_document.reset(poppler::document::load_from_file(file.string()));
    // A locked document still loads, so it is dropped here to make open fail.
    if (m_document && m_document->is_locked())
        m_document.reset();
    return m_document != nullptr;
}

int PdfScanFile::pageCount() const
{
    return m_document ? m_document->pages() : 0;
}

std::unique_ptr<poppler::page> PdfScanFile::openPage(int index) const
{
    if (index < 0 || index >= pageCount())
        return nullptr;
    return std::unique_ptr<poppler::page>(m_document->create_page(index));
}

std::optional<PageSize> PdfScanFile::pageSize(int index) const
{
    const std::unique_ptr<poppler::page> page = openPage(index);
    if (!page)
        return std::nullopt;
    // Points are 1/72 inch; the renderer rounds the same way.
    const poppler::rectf box = page->page_rect();
    // The cap keeps the cast within int for huge page boxes. 612 x 792 points give 2550 x 3300;
    // 595.28 points come to 2480.33 and round up to 2481.
    const auto dots = [](double points) { return static_cast<int>(std::min(std::ceil(points / 72.0 * kDotsPerInch), 1e9)); };
    return PageSize { dots(std::abs(box.width())), dots(std::abs(box.height())) };
}

std::optional<GreyImage> PdfScanFile::page(int index) const
{
    const std::unique_ptr<poppler::page> page = openPage(index);
    if (!page)
        return std::nullopt;
    poppler::page_renderer renderer;
    renderer.set_image_format(poppler::image::format_gray8);
    renderer.set_paper_color(0xFFFFFFFF);
    const poppler::image rendered = renderer.render_page(page.get(), kDotsPerInch, kDotsPerInch);
    if (!rendered.is_valid() || rendered.format() != poppler::image::format_gray8)
        return std::nullopt;
    GreyImage image(rendered.width(), rendered.height(), 255);
    // Copied row by row, since a rendered row may take more bytes than its width.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.at(0, y), rendered.const_data() + static_cast<std::size_t>(y) * rendered.bytes_per_row(),
            static_cast<std::size_t>(image.width));
    return image;
}
