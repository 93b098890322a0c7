#include "platform/pdf/SheetPdf.h"

#include "platform/text/FileWriting.h"

#include <qpdf/Pl_Flate.hh>
#include <qpdf/Pl_String.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <nettle/md5.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kPixelsPerInch = 100.0;
// Offsets are whole multiples of this step, so that pixels start on a dot of 300, 600 and 1200 dpi.
constexpr double kPlacementStepsPerInch = 300.0;
// The objects before the pages: the catalogue, the document information and the page tree.
constexpr int kFirstPageObject = 4;

struct PageSize {
    double width, height; // points
};

PageSize pageSize(Paper paper)
{
    // A4 is 210 x 297 mm.
    return paper == Paper::Letter ? PageSize { 612.0, 792.0 }
                                  : PageSize { 210.0 / 25.4 * kPointsPerInch, 297.0 / 25.4 * kPointsPerInch };
}

// Numbers in PDF syntax whatever the C locale says.
std::string number(double value)
{
    std::array<char, 32> text {};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 4).ptr;
    return std::string(text.data(), end);
}

// The margin that centres length inside room, rounded to the placement step; in points.
double centringMargin(double room, double length)
{
    const double steps = std::round((room - length) / 2 / kPointsPerInch * kPlacementStepsPerInch);
    return steps / kPlacementStepsPerInch * kPointsPerInch;
}

std::error_code systemReason(int error)
{
    return { error, std::generic_category() };
}

// The drawing of a page: its image scaled to 1/100 inch a pixel and placed on the paper.
std::string pageContents(Paper paper, int width, int height)
{
    const PageSize page = pageSize(paper);
    const double drawnWidth = width / kPixelsPerInch * kPointsPerInch;
    const double drawnHeight = height / kPixelsPerInch * kPointsPerInch;
    const double left = centringMargin(page.width, drawnWidth);
    // PDF counts from the bottom; the margin is taken from the top, where a printer starts counting.
    const double bottom = page.height - centringMargin(page.height, drawnHeight) - drawnHeight;
    return "q " + number(drawnWidth) + " 0 0 " + number(drawnHeight) + " " + number(left) + " " + number(bottom)
        + " cm /Sheet Do Q\n";
}

// The page contents as qpdf compresses a stream it is given uncompressed.
std::string deflated(const std::string& text)
{
    std::string compressed;
    Pl_String sink("page contents", nullptr, compressed);
    Pl_Flate flate("page contents", &sink, Pl_Flate::a_deflate);
    flate.write(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    flate.finish();
    return compressed;
}

// The MD5 digests of qpdf's /ID, in lower-case hexadecimal.
class Md5 {
public:
    Md5() { md5_init(&m_context); }
    void add(const char* bytes, std::size_t size) { md5_update(&m_context, size, reinterpret_cast<const std::uint8_t*>(bytes)); }
    std::string hex()
    {
        std::array<std::uint8_t, MD5_DIGEST_SIZE> digest {};
        md5_digest(&m_context, digest.size(), digest.data());
        std::string text;
        for (const std::uint8_t byte : digest) {
            char pair[3];
            std::snprintf(pair, sizeof pair, "%02x", byte);
            text += pair;
        }
        return text;
    }

private:
    md5_ctx m_context;
};

std::string objectNumber(int number)
{
    return std::to_string(number) + " 0 R";
}

// The document's bytes in order, counted, digested for the /ID and written to the temporary of
// the file; the first failure stops the writing.
class DocumentOutput {
public:
    explicit DocumentOutput(filewriting::ReplacingFile& file)
        : m_file(file)
    {
    }
    void put(const std::string& bytes) { put(bytes.data(), bytes.size()); }
    void put(const char* bytes, std::size_t size)
    {
        if (m_digesting)
            m_digest.add(bytes, size);
        m_offset += size;
        if (m_result.ok())
            m_result = m_file.write({ bytes, size });
    }
    // The digest of everything put so far; nothing put afterwards goes into it.
    std::string finishDigest()
    {
        m_digesting = false;
        return m_digest.hex();
    }
    std::uint64_t offset() const { return m_offset; }
    const filewriting::WriteResult& result() const { return m_result; }

private:
    filewriting::ReplacingFile& m_file;
    Md5 m_digest;
    bool m_digesting = true;
    std::uint64_t m_offset = 0;
    filewriting::WriteResult m_result;
};

} // namespace

SheetPdf::SheetPdf(const std::string& title, Paper paper, std::filesystem::path file)
    : m_title(title)
    , m_paper(paper)
    , m_file(std::move(file))
{
    filewriting::removeDeadLeftoversOf(m_file);
    const std::filesystem::path images
        = m_file.parent_path() / ("." + m_file.filename().string() + "." + std::to_string(getpid()) + ".pages");
    m_images = ::open(images.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (m_images < 0) {
        m_imagesProblem = systemReason(errno);
        return;
    }
    ::unlink(images.c_str());
}

SheetPdf::~SheetPdf()
{
    if (m_images >= 0)
        ::close(m_images);
}

void SheetPdf::addPage(const FlateImage& image)
{
    const std::string& bytes = image.deflated();
    m_pages.push_back({ image.width(), image.height(), bytes.size() });
    for (std::size_t done = 0; !m_imagesProblem && done < bytes.size();) {
        const ssize_t written = ::write(m_images, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            m_imagesProblem = systemReason(written < 0 ? errno : ENOSPC);
        else
            done += static_cast<std::size_t>(written);
    }
    m_imagesSize += bytes.size();
}

// The objects in qpdf's order: catalogue, information, page tree, every page, then each page's
// contents and image; then the cross-reference table and the trailer, whose /ID is qpdf's
// deterministic one (a digest of the file up to the /ID, then of that digest and the title).
std::optional<std::error_code> SheetPdf::write() const
{
    if (m_imagesProblem)
        return m_imagesProblem;
    filewriting::ReplacingFile file(m_file);
    if (const filewriting::WriteResult opened = file.open(); !opened.ok())
        return filewriting::reasonOf(opened);

    DocumentOutput out(file);
    std::vector<std::uint64_t> offsets;
    const auto openObject = [&] {
        offsets.push_back(out.offset());
        out.put(std::to_string(offsets.size()) + " 0 obj\n");
    };
    const int pages = pageCount();
    const auto contentsObject = [&](int page) { return kFirstPageObject + pages + 2 * page; };

    out.put("%PDF-1.3\n%\xbf\xf7\xa2\xfe\n");
    openObject();
    out.put("<< /Pages 3 0 R /Type /Catalog >>\nendobj\n");
    openObject();
    QPDFObjectHandle title = QPDFObjectHandle::newUnicodeString(m_title);
    out.put("<< /Title " + title.unparse() + " >>\nendobj\n");
    openObject();
    std::string kids;
    for (int page = 0; page < pages; ++page)
        kids += objectNumber(kFirstPageObject + page) + " ";
    out.put("<< /Count " + std::to_string(pages) + " /Kids [ " + kids + "] /Type /Pages >>\nendobj\n");

    const PageSize paper = pageSize(m_paper);
    for (int page = 0; page < pages; ++page) {
        openObject();
        out.put("<< /Contents " + objectNumber(contentsObject(page)) + " /MediaBox [ 0 0 " + number(paper.width) + " "
            + number(paper.height) + " ] /Parent 3 0 R /Resources << /XObject << /Sheet "
            + objectNumber(contentsObject(page) + 1) + " >> >> /Type /Page >>\nendobj\n");
    }

    std::array<char, 1 << 16> buffer {};
    off_t imageStart = 0;
    for (const Page& page : m_pages) {
        const std::string contents = deflated(pageContents(m_paper, page.width, page.height));
        openObject();
        out.put("<< /Length " + std::to_string(contents.size()) + " /Filter /FlateDecode >>\nstream\n");
        out.put(contents);
        out.put("endstream\nendobj\n");
        openObject();
        out.put("<< /BitsPerComponent 8 /ColorSpace /DeviceGray /Filter /FlateDecode /Height "
            + std::to_string(page.height) + " /Interpolate false /Subtype /Image /Type /XObject /Width "
            + std::to_string(page.width) + " /Length " + std::to_string(page.deflatedSize) + " >>\nstream\n");
        for (std::uint64_t left = page.deflatedSize; left > 0;) {
            const ssize_t read = ::pread(m_images, buffer.data(), std::min<std::uint64_t>(left, buffer.size()), imageStart);
            if (read <= 0)
                return systemReason(read < 0 ? errno : EIO);
            out.put(buffer.data(), static_cast<std::size_t>(read));
            imageStart += read;
            left -= static_cast<std::uint64_t>(read);
        }
        out.put("endstream\nendobj\n");
    }

    const std::uint64_t crossReferences = out.offset();
    const std::string objects = std::to_string(offsets.size() + 1);
    out.put("xref\n0 " + objects + "\n0000000000 65535 f \n");
    for (const std::uint64_t offset : offsets) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010llu 00000 n \n", static_cast<unsigned long long>(offset));
        out.put(entry);
    }
    out.put("trailer << /Info 2 0 R /Root 1 0 R /Size " + objects + " /ID [");
    // qpdf's seed: the digest, its own name, then the document information's string, read as a C
    // string (a UTF-16 title ends at its first zero byte).
    const std::string seed = out.finishDigest() + " QPDF " + " " + title.getStringValue();
    Md5 id;
    id.add(seed.c_str(), std::string(seed.c_str()).size());
    const std::string idText = "<" + id.hex() + ">";
    out.put(idText + idText + "] >>\nstartxref\n" + std::to_string(crossReferences) + "\n%%EOF\n");
    if (!out.result().ok())
        return filewriting::reasonOf(out.result());
    if (const filewriting::WriteResult committed = file.commit(); !committed.ok())
        return filewriting::reasonOf(committed);
    return std::nullopt;
}
