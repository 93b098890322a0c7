/*
 * Chooses a reader for a scan by its content, not its extension, then passes each later call to
 * that reader. A successful open has to come first, as it settles which reader answers.
 */
#include "creator/correct/ScanDocument.h"

#include "platform/text/FileReading.h"

#include <cstdio>
#include <string_view>

// Only a regular file is read: a named pipe or a device would keep the tool waiting for ever.
bool ScanDocument::open(const std::filesystem::path& file)
{
    int errorNumber = 0;
    std::FILE* stream = OpenRegularFile(file, FileOpening::Read, errorNumber);
    if (!stream)
        return false;
    char start[5] = {};
    // A file of fewer than five bytes counts as no PDF and goes to the image reader.
    m_isPdf = std::fread(start, 1, sizeof start, stream) == sizeof start
        && std::string_view(start, sizeof start) == "%PDF-";
    std::fclose(stream);
    return m_isPdf ? m_pdf.open(file) : m_image.open(file);
}

int ScanDocument::pageCount() const
{
    return m_isPdf ? m_pdf.pageCount() : m_image.pageCount();
}

bool ScanDocument::isCut() const
{
    // Only the image reader can report lost pages.
    return !m_isPdf && m_image.isCut();
}

std::optional<GreyImage> ScanDocument::page(int index) const
{
    return m_isPdf ? m_pdf.page(index) : m_image.page(index);
}

std::optional<PageSize> ScanDocument::pageSize(int index) const
{
    return m_isPdf ? m_pdf.pageSize(index) : m_image.pageSize(index);
}
