/*
 * Builds the PDF by hand as one string: the object bodies are collected first, then written in
 * order while the byte offset of each goes into the cross-reference table.
 */
#include "support/ScanPdf.h"

#include <vector>

// A scanner's PDF: every page one colour JPEG image filling an A4 page. The pages share the image,
// which keeps the file small; each page is still drawn on its own.
std::string ColourScanPdf(const std::string& jpeg, int width, int height, int pageCount)
{
    // The object at index i is written as number i + 1, so the references inside these strings
    // depend on the order here. Index 1 waits for the page tree, which needs the page numbers.
    std::vector<std::string> objects {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "",
        "<< /Type /XObject /Subtype /Image /Width " + std::to_string(width) + " /Height " + std::to_string(height)
            + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode /Length " + std::to_string(jpeg.size())
            + " >>\nstream\n" + jpeg + "\nendstream",
        "<< /Length 34 >>\nstream\nq 595.2 0 0 841.92 0 0 cm /I Do Q\nendstream",
    };
    std::string kids;
    for (int page = 0; page < pageCount; ++page) {
        // After the push, the vector's size is the new page's object number: the first page is 5,
        // the second 6.
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595.2 841.92] /Resources << /XObject << /I 3 0 R >> >> /Contents 4 0 R >>");
        kids += std::to_string(objects.size()) + " 0 R ";
    }
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pageCount) + " >>";
    std::string pdf = "%PDF-1.4\n";
    std::string table;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const std::string offset = std::to_string(pdf.size());
        // A table entry must be exactly 20 bytes, so offsets are padded to ten digits: the first
        // object, after the 9-byte header, gets 0000000009.
        table += std::string(10 - offset.size(), '0') + offset + " 00000 n \n";
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t tableStart = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n" + table;
    pdf += "trailer << /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" + std::to_string(tableStart) + "\n%%EOF\n";
    return pdf;
}
