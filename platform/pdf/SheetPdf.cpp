#include "platform/pdf/SheetPdf.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFWriter.hh>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <system_error>

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kPixelsPerInch = 100.0;
// Offsets are whole multiples of this step, so that pixels start on a dot of 300, 600 and 1200 dpi.
constexpr double kPlacementStepsPerInch = 300.0;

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

// qpdf's output into an open file, every write checked: qpdf's own file output does not notice a
// full disk, and would leave a cut file passed for whole. A failed write throws, which stops qpdf.
class CheckedFileOutput : public Pipeline {
public:
    explicit CheckedFileOutput(int descriptor)
        : Pipeline("PDF file", nullptr)
        , m_descriptor(descriptor)
    {
    }
    void write(unsigned char const* data, size_t size) override
    {
        while (size > 0) {
            const ssize_t written = ::write(m_descriptor, data, size);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                throw std::system_error(written < 0 ? errno : ENOSPC, std::generic_category());
            data += written;
            size -= static_cast<std::size_t>(written);
        }
    }
    void finish() override {}

private:
    int m_descriptor;
};

} // namespace

struct SheetPdf::Document {
    QPDF pdf;
};

SheetPdf::SheetPdf(const std::string& title, Paper paper)
    : m_document(std::make_unique<Document>())
    , m_paper(paper)
{
    QPDF& pdf = m_document->pdf;
    pdf.emptyPDF();
    QPDFObjectHandle info = QPDFObjectHandle::newDictionary();
    info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(title));
    pdf.getTrailer().replaceKey("/Info", pdf.makeIndirectObject(info));
}

SheetPdf::~SheetPdf() = default;

void SheetPdf::addPage(const FlateImage& image)
{
    QPDF& pdf = m_document->pdf;
    QPDFObjectHandle picture = QPDFObjectHandle::newStream(&pdf);
    picture.replaceDict(QPDFObjectHandle::parse("<< /Type /XObject /Subtype /Image /ColorSpace /DeviceGray "
                                                "/BitsPerComponent 8 /Interpolate false >>"));
    picture.getDict().replaceKey("/Width", QPDFObjectHandle::newInteger(image.width()));
    picture.getDict().replaceKey("/Height", QPDFObjectHandle::newInteger(image.height()));
    picture.replaceStreamData(image.deflated(), QPDFObjectHandle::newName("/FlateDecode"), QPDFObjectHandle::newNull());

    const PageSize page = pageSize(m_paper);
    const double width = image.width() / kPixelsPerInch * kPointsPerInch;
    const double height = image.height() / kPixelsPerInch * kPointsPerInch;
    const double left = centringMargin(page.width, width);
    // PDF counts from the bottom; the margin is taken from the top, where a printer starts counting.
    const double bottom = page.height - centringMargin(page.height, height) - height;
    const std::string drawing = "q " + number(width) + " 0 0 " + number(height) + " " + number(left) + " "
        + number(bottom) + " cm /Sheet Do Q\n";

    QPDFObjectHandle pageObject = QPDFObjectHandle::newDictionary();
    pageObject.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
    pageObject.replaceKey("/MediaBox",
        QPDFObjectHandle::parse("[0 0 " + number(page.width) + " " + number(page.height) + "]"));
    QPDFObjectHandle pictures = QPDFObjectHandle::newDictionary();
    pictures.replaceKey("/Sheet", picture);
    QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
    resources.replaceKey("/XObject", pictures);
    pageObject.replaceKey("/Resources", resources);
    pageObject.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, drawing));
    QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(pageObject)), false);
    ++m_pageCount;
}

std::optional<std::error_code> SheetPdf::write(const std::filesystem::path& file) const
{
    const std::filesystem::path temporary
        = file.parent_path() / ("." + file.filename().string() + "." + std::to_string(getpid()) + ".part");
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return systemReason(errno);
    std::optional<std::error_code> problem;
    try {
        CheckedFileOutput output(descriptor);
        QPDFWriter writer(m_document->pdf);
        writer.setOutputPipeline(&output);
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setDeterministicID(true);
        writer.write();
    } catch (const std::system_error& error) {
        problem = systemReason(error.code().value());
    } catch (const std::exception&) {
        problem = std::make_error_code(std::errc::io_error);
    }
    // The data is on the disk before the rename, so that a full disk shows here and not later.
    if (!problem && ::fsync(descriptor) != 0)
        problem = systemReason(errno);
    if (::close(descriptor) != 0 && !problem)
        problem = systemReason(errno);
    if (!problem) {
        std::error_code renameError;
        std::filesystem::rename(temporary, file, renameError);
        if (renameError)
            problem = renameError;
    }
    if (problem) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    }
    return problem;
}
