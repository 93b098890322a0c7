#include "platform/scan/PdfScanFile.h"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace {

// The library prints its complaints about damaged files itself; the caller words the failure.
void IgnoreLibraryMessage(const std::string&, void*)
{
}

void QuietLibrary()
{
    static const bool quiet = (poppler::set_debug_error_function(IgnoreLibraryMessage, nullptr), true);
    (void)quiet;
}

// The library builds its colour-management profiles the first time it draws a page, in static
// members and without a lock, so two documents drawn at once for the first time can free the same
// profile twice. A blank page drawn once before any other (the first caller holds the others back
// until it is done) builds them while nothing else draws; later drawings only read them. A lock
// around every drawing would do as well, but would draw one page at a time on every core.
void BuildColourProfilesOnce()
{
    static const bool built = [] {
        static constexpr std::string_view kBlankPage = "%PDF-1.4\n"
                                                       "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
                                                       "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
                                                       "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 1 1] >> endobj\n"
                                                       "trailer << /Root 1 0 R >>\n%%EOF\n";
        const std::unique_ptr<poppler::document> document(
            poppler::document::load_from_raw_data(kBlankPage.data(), static_cast<int>(kBlankPage.size())));
        const std::unique_ptr<poppler::page> page(document ? document->create_page(0) : nullptr);
        return page && poppler::page_renderer().render_page(page.get()).is_valid();
    }();
    (void)built;
}

} // namespace

PdfScanFile::PdfScanFile() = default;
PdfScanFile::~PdfScanFile() = default;

bool PdfScanFile::open(const std::filesystem::path& file)
{
    QuietLibrary();
    m_document.reset(poppler::document::load_from_file(file.string()));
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
    BuildColourProfilesOnce();
    poppler::page_renderer renderer;
    renderer.set_image_format(poppler::image::format_gray8);
    renderer.set_paper_color(0xFFFFFFFF);
    const poppler::image rendered = renderer.render_page(page.get(), kDotsPerInch, kDotsPerInch);
    if (!rendered.is_valid() || rendered.format() != poppler::image::format_gray8)
        return std::nullopt;
    GreyImage image(rendered.width(), rendered.height(), 255);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.at(0, y), rendered.const_data() + static_cast<std::size_t>(y) * rendered.bytes_per_row(),
            static_cast<std::size_t>(image.width));
    return image;
}
