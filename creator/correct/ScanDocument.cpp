#include "creator/correct/ScanDocument.h"

#include <fstream>

namespace {

bool StartsLikePdf(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    char start[5] = {};
    stream.read(start, sizeof start);
    return stream.gcount() == sizeof start && std::string_view(start, sizeof start) == "%PDF-";
}

} // namespace

bool ScanDocument::open(const std::filesystem::path& file)
{
    m_isPdf = StartsLikePdf(file);
    return m_isPdf ? m_pdf.open(file) : m_image.open(file);
}

int ScanDocument::pageCount() const
{
    return m_isPdf ? m_pdf.pageCount() : m_image.pageCount();
}

std::optional<GreyImage> ScanDocument::page(int index) const
{
    return m_isPdf ? m_pdf.page(index) : m_image.page(index);
}
