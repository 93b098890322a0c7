/*
 * Checks the PDF that ordalon-batch writes by running the real tool and reading its file back with
 * the Poppler command-line programs. One test compares rendered pages dot by dot with the PNG
 * sheets of the same run; the other asks for a PDF alone on letter paper. Each test starts from a
 * fresh project folder whose Chimie.ini is replaced by kProject. PDFs, renderings and reports
 * named with "../" land beside that folder.
 */
#include "BatchToolFixture.h"

#include "creator/engine/SheetLayout.h"

#include <QImage>
#include <QImageReader>

#include <sstream>

namespace {

// The project of these tests: 30 questions of 4 answers, digit boxes, two numbered PNG copies.
constexpr const char* kProject = "30\r\n4\r\nChimie organique\r\n0\r\n0\r\n4\r\n2\r\nX\r\n0\r\n";

// The line end after the last line adds no empty entry: "a\nb\n" gives 2 lines. The count of
// pdfimages rows below relies on this.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The colon is part of the match, and the blanks that pad the value are skipped: "Pages:     4"
// gives "4". A key that is absent comes back as "(no Pages)", so a failed comparison names it.
std::string InfoLine(const std::string& pdfinfo, const std::string& key)
{
    for (const std::string& line : Lines(pdfinfo)) {
        if (line.starts_with(key + ":"))
            return line.substr(line.find_first_not_of(' ', key.size() + 1));
    }
    return "(no " + key + ")";
}

struct Box {
    int left = 0, top = 0, right = -1, bottom = -1; // inclusive
};

// The smallest box that holds every pixel darker than white.
Box InkBounds(const QImage& image)
{
    // Starts inside out, so the first ink pixel sets all four edges; an image without ink keeps
    // right below left.
    Box ink { image.width(), image.height(), -1, -1 };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qRed(image.pixel(x, y)) < 255 || qGreen(image.pixel(x, y)) < 255) {
                ink = { std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x), std::max(ink.bottom, y) };
            }
        }
    }
    return ink;
}

// Empty when every pixel of the area (grown by 3 pixels) of the sheet is a pure grey that the page
// rendered at 6 dots per pixel repeats as 6 x 6 dots of the same value, from origin on.
std::string CompareScaledBySix(const QImage& sheet, const QImage& page, int originX, int originY, const PixelRect& area)
{
    // Both ends are included: x1 = 100 and x2 = 110 read columns 97 to 113. The area must
    // therefore lie at least 3 pixels inside the sheet.
    for (int y = area.y1 - 3; y <= area.y2 + 3; ++y) {
        for (int x = area.x1 - 3; x <= area.x2 + 3; ++x) {
            const QRgb pixel = sheet.pixel(x, y);
            if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel))
                return "the sheet is not grey at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            // Walks the 6 x 6 block row by row: dot 20 is column 2, row 3. With origin (300, 400),
            // sheet pixel (10, 5) and dot 20 meet at page dot (362, 433).
            for (int dot = 0; dot < 36; ++dot) {
                const int px = originX + 6 * x + dot % 6, py = originY + 6 * y + dot / 6;
                if (qGray(page.pixel(px, py)) != qRed(pixel)) {
                    return "dot (" + std::to_string(px) + ", " + std::to_string(py) + ") is "
                        + std::to_string(qGray(page.pixel(px, py))) + ", sheet pixel (" + std::to_string(x) + ", "
                        + std::to_string(y) + ") is " + std::to_string(qRed(pixel));
                }
            }
        }
    }
    return {};
}

class BatchPdfTest : public BatchToolTest {
protected:
    void SetUp() override
    {
        // The base class creates the project folder and enters it, so the project can only be
        // written afterwards.
        BatchToolTest::SetUp();
        writeProject(kProject);
    }
    // Uses its own two files, apart from those of the tool's run. Each call overwrites them, but
    // the returned ToolRun keeps its text.
    static ToolRun Poppler(const std::string& command) { return RunCommand(command, "../poppler-errors.txt", "../poppler.txt"); }
};

} // namespace

TEST_F(BatchPdfTest, EverySheetIsAPageOfOneGreyImageThatPrintsAtSixDotsPerPixel)
{
    // The key adds the correction model to the empty model and the two copies, which makes four
    // sheets; --images keeps their PNG files beside the PDF.
    const ToolRun run = RunTool({ "--pdf", "../sheets.pdf", "--images", "--key", "A,,CD", "Chimie.ini" });
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors,
        "[1/4] ChimieModèleVide.png\n[2/4] ChimieModèleCorrigé.png\n[3/4] 00000001.png\n[4/4] 00000002.png\n"
        "../sheets.pdf: 4 pages\n");
    EXPECT_EQ(ImagesIn("."), (std::set<std::string> { "ChimieModèleVide.png", "ChimieModèleCorrigé.png",
                                 "00000001.png", "00000002.png" }));

    const std::string info = Poppler("pdfinfo ../sheets.pdf").output;
    EXPECT_EQ(InfoLine(info, "Pages"), "4");
    EXPECT_EQ(InfoLine(info, "Page size"), "595.276 x 841.89 pts (A4)");
    EXPECT_EQ(InfoLine(info, "Title"), "Chimie");

    const std::vector<std::string> images = Lines(Poppler("pdfimages -list ../sheets.pdf").output);
    // pdfimages prints two heading lines and then one row per image, so 4 pages give 6 lines and
    // page 1 is at index 2. The assertion protects the indexing below.
    ASSERT_EQ(images.size(), 6u) << Poppler("pdfimages -list ../sheets.pdf").output;
    for (int page = 1; page <= 4; ++page) {
        std::istringstream row(images[page + 1]);
        std::string number, index, type, width, height, colour, components, bits, encoding, interpolation;
        row >> number >> index >> type >> width >> height >> colour >> components >> bits >> encoding >> interpolation;
        // The encoding "image" rules out JPEG, whose losses would break the exact comparison of
        // dots. The index column is read only to reach the ones after it.
        EXPECT_EQ(number + " " + type + " " + width + "x" + height + " " + colour + " " + components + " " + bits + " "
                + encoding + " " + interpolation,
            std::to_string(page) + " image 724x1024 gray 1 8 image no");
    }

    // A page at 600 dpi is 4961 x 7016 dots, beyond the size Qt reads by default.
    QImageReader::setAllocationLimit(512);
    // Repeats the question and answer counts of kProject, so that the layout gives the places
    // where the tool drew the boxes.
    SheetSettings settings;
    settings.m_nQuestionCount = 30;
    settings.m_strAnswerCount = "4";
    const SheetLayout layout(settings);
    struct Page {
        int number;
        const char* image;
    };
    for (const Page page : { Page { 2, "ChimieModèleCorrigé.png" }, Page { 3, "00000001.png" } }) {
        const std::string prefix = "../page" + std::to_string(page.number);
        // With -singlefile the output is named prefix.pgm, without a page number added.
        ASSERT_EQ(Poppler("pdftoppm -r 600 -gray -singlefile -f " + std::to_string(page.number) + " -l "
                      + std::to_string(page.number) + " ../sheets.pdf " + prefix).status,
            0);
        const QImage rendered(QString::fromStdString(prefix + ".pgm"));
        const QImage sheet(QString::fromUtf8(page.image));
        // A4 is 595.276 points wide, and 595.276 / 72 * 600 = 4960.6, rounded up to 4961. The
        // sizes are asserted because pixels are read by position below.
        ASSERT_EQ(rendered.size(), QSize(4961, 7016)) << page.image;
        ASSERT_EQ(sheet.size(), QSize(724, 1024)) << page.image;

        // The sheet's ink found on the page gives where the sheet starts; it is centred to within
        // 1/300 inch (2 dots at 600 dpi).
        const Box sheetInk = InkBounds(sheet);
        const Box pageInk = InkBounds(rendered);
        // Sheet pixel 40 starts 240 dots after the origin, so page ink that begins at dot 548 puts
        // the origin at 308.
        const int originX = pageInk.left - 6 * sheetInk.left, originY = pageInk.top - 6 * sheetInk.top;
        // The last ink pixel covers dots 6 * right to 6 * right + 5. The origin came from the
        // opposite edge, so agreement here confirms the scale of 6.
        EXPECT_EQ(pageInk.right - originX, 6 * sheetInk.right + 5) << page.image;
        EXPECT_EQ(pageInk.bottom - originY, 6 * sheetInk.bottom + 5) << page.image;
        // Compares the two margins. The width leaves 4961 - 4344 = 617 dots, so an origin of 308
        // leaves 309 on the right, a difference of 1.
        EXPECT_LE(std::abs(originX - (4961 - originX - 6 * 724)), 2) << page.image;
        EXPECT_LE(std::abs(originY - (7016 - originY - 6 * 1024)), 2) << page.image;

        // On the correction model the key "A,,CD" fills the first two of these answer boxes and
        // not the third, so both filled and empty boxes are compared.
        for (const PixelRect& area : { layout.cornerMarks()[0], layout.answerBox(0, 0, 0), layout.answerBox(0, 2, 3),
                 layout.answerBox(1, 4, 1), layout.cornerMarks()[2] })
            EXPECT_EQ(CompareScaledBySix(sheet, rendered, originX, originY, area), "") << page.image;
    }
}

TEST_F(BatchPdfTest, APdfAloneOnLetterPaperWritesNoImage)
{
    const ToolRun run = RunTool({ "--pdf", "sheets.pdf", "--paper", "letter", "--jobs", "3", "Chimie.ini" });
    ASSERT_EQ(run.status, 0) << run.errors;
    // Without --key there is no correction model, hence three sheets. The names carry no ".png" as
    // no image is written, and the messages stay in sheet order with three jobs.
    EXPECT_EQ(run.errors, "[1/3] ChimieModèleVide\n[2/3] 00000001\n[3/3] 00000002\nsheets.pdf: 3 pages\n");
    EXPECT_EQ(ImagesIn("."), std::set<std::string> {});
    const std::string info = Poppler("pdfinfo sheets.pdf").output;
    EXPECT_EQ(InfoLine(info, "Pages"), "3");
    // Letter paper is 8.5 x 11 inches, at 72 points per inch.
    EXPECT_EQ(InfoLine(info, "Page size"), "612 x 792 pts (letter)");
}
