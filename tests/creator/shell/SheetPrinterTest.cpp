/*
 * Prints a marked sheet into a PDF and compares the result pixel by pixel with the sheet. The
 * fixture renders the sheet, marks one box and keeps a copy; a recorder stands in for the print
 * dialog and supplies a PDF printer, a cancel or a path that cannot be written. For the printed
 * cases pdfinfo reads the title and page count, and pdftoppm turns the page back into an image at
 * the printer's own resolution, so one printer dot is one image pixel. Both tools must be
 * installed.
 */
#include "creator/shell/SheetPrinter.h"

#include "creator/engine/EngineFixture.h"
#include "creator/engine/SheetComparison.h"
#include "creator/engine/SheetLayout.h"
#include "support/ui/MessageBoxRecorder.h"
#include "support/ui/ModalDriver.h"
#include "support/ui/PrintRecorder.h"

#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QWidget>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Hands out the recorder's PDF printers with a chosen paper, orientation and margins.
class LaidOutPrintRecorder : public ui::test::PrintRecorder {
public:
    explicit LaidOutPrintRecorder(QPageLayout layout)
        : m_layout(std::move(layout))
    {
    }
    std::unique_ptr<QPrinter> choose(QWidget* owner) override
    {
        // The base class decides between a printer and a cancel. A cancel arrives here as null and
        // is passed on; otherwise the layout is set before the caller sees the printer.
        std::unique_ptr<QPrinter> printer = PrintRecorder::choose(owner);
        if (printer)
            printer->setPageLayout(m_layout);
        return printer;
    }

private:
    QPageLayout m_layout;
};

QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    const bool finished = tool.waitForFinished(60000);
    // A tool that is missing, fails or takes more than a minute is recorded as a failure, but the
    // function still returns what was read, so callers must cope with empty output.
    EXPECT_TRUE(finished && tool.exitCode() == 0) << program.toStdString() << " failed";
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The one page of the PDF as pdftoppm draws it at the printer's resolution.
QImage renderedPage(const std::filesystem::path& pdf, int dotsPerInch)
{
    // Has no extension because pdftoppm adds .png itself; with -singlefile it adds no page number,
    // so the result is always page.png beside the PDF.
    const std::filesystem::path png = pdf.parent_path() / "page";
    runTool("pdftoppm", { "-r", QString::number(dotsPerInch), "-png", "-singlefile",
                            QString::fromStdString(pdf.string()), QString::fromStdString(png.string()) });
    // An A4 page at 600 dpi needs more than Qt's default limit of 128 MB.
    QImageReader::setAllocationLimit(512);
    // If the image could not be read this stays null, and the caller checks for that before
    // comparing.
    return QImage(QString::fromStdString(png.string() + ".png")).convertToFormat(QImage::Format_RGB32);
}

// Where the sheet should appear on the paper: its top-left corner and its whole-number scale.
struct Placement {
    int left = 0;
    int top = 0;
    // Zero stands for a page without the sheet.
    int scale = 0;
};

std::string where(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Empty when every pixel of the page is the sheet pixel it enlarges, or white paper around the
// sheet; else the first page pixel that differs.
std::string FirstPageDifference(const QImage& page, const SheetBitmap& sheet, const Placement& at)
{
    const std::vector<std::uint32_t> sheetRows = sheet.rgbRows(0, SheetBitmap::kHeight);
    // The right and bottom bounds are exclusive. With scale 0 they equal the left and top, so no
    // pixel counts as on the sheet and the divisions by the scale below are never reached.
    const int right = at.left + SheetBitmap::kWidth * at.scale;
    const int bottom = at.top + SheetBitmap::kHeight * at.scale;
    for (int y = 0; y < page.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            const bool onSheet = x >= at.left && x < right && y >= at.top && y < bottom;
            // Integer division maps each block of scale by scale page pixels to one sheet pixel:
            // with left 152 and scale 4, page columns 156 to 159 all give sheet column 1.
            const QRgb expected = onSheet
                ? sheetRows[std::size_t((y - at.top) / at.scale) * SheetBitmap::kWidth + (x - at.left) / at.scale]
                : 0xFFFFFFFFu;
            if (row[x] != expected)
                return where(x, y) + " is " + QString::number(row[x], 16).toStdString() + ", expected "
                    + QString::number(expected, 16).toStdString();
        }
    }
    return {};
}

// Empty when the enlargement of a sheet rectangle is black on the page.
std::string FirstNonBlack(const QImage& page, const PixelRect& onSheet, const Placement& at)
{
    // The rectangle includes its last row and column, hence the + 1: rows 10 to 12 at scale 4
    // cover page rows 40 to 51 below the top of the sheet.
    for (int y = at.top + onSheet.y1 * at.scale; y < at.top + (onSheet.y2 + 1) * at.scale; ++y) {
        for (int x = at.left + onSheet.x1 * at.scale; x < at.left + (onSheet.x2 + 1) * at.scale; ++x) {
            if (page.pixel(x, y) != 0xFF000000u)
                return where(x, y) + " is not black";
        }
    }
    return {};
}

class SheetPrinterTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The sheet must be rendered before it can be marked, and copied after the mark, so that
        // m_shown is what each print should look like and what the engine's sheet should still be
        // afterwards.
        ASSERT_TRUE(m_engine.RenderSheet(-1));
        m_markedBox = SheetLayout(m_settings).answerBox(1, 3, 2);
        m_engine.MarkAnswerAt(m_markedBox.x1 + 5, m_markedBox.y1 + 5);
        m_shown.copyFrom(*m_engine.m_pSheet);
    }

    // Makes a new SheetPrinter for each request, so nothing carries over from a cancelled one.
    PrintOutcome print() const { return SheetPrinter(m_owner.get()).print(*m_engine.m_pSheet); }
    std::filesystem::path pdf() const { return m_folder.path() / "page.pdf"; }

    // Declared before m_owner because members are built in this order and a QWidget needs an
    // existing QApplication.
    QApplication& m_application = ui::test::application();
    std::unique_ptr<QWidget> m_owner = std::make_unique<QWidget>();
    ui::test::MessageBoxRecorder m_messageBoxes;
    PixelRect m_markedBox;
    SheetBitmap m_shown;
};

struct PageCase {
    const char* name;
    QPageSize paper;
    QPageLayout::Orientation orientation;
    double marginPoints;
    int dotsPerInch;
    // In printer pixels. On A4 at 600 dpi the page is 4958 by 7016 and the sheet of 724 by 1024
    // fits six times, as 4344 by 6144. Half of what is left over gives 307 and 436.
    Placement expected; // on the paper, margins included
};

QPageSize pointsPaper(double width, double height)
{
    // ExactMatch keeps the given size instead of replacing it with a standard paper of nearly the
    // same size.
    return QPageSize(QSizeF(width, height), QPageSize::Point, QString(), QPageSize::ExactMatch);
}

// pdftoppm smooths the edges of images that it enlarges less than four times, so the printed
// cases use scales of four and more, at 288 dpi (four printer pixels to a point) where not on A4.
const PageCase kPageCases[] = {
    { "A4 at 600 dpi", QPageSize(QPageSize::A4), QPageLayout::Portrait, 0, 600, { 307, 436, 6 } },
    { "margins: the printable area decides", pointsPaper(800, 1100), QPageLayout::Portrait, 20, 288, { 152, 152, 4 } },
    { "landscape: the height decides", pointsPaper(1050, 1200), QPageLayout::Landscape, 0, 288, { 952, 52, 4 } },
    { "narrow: the width limits", pointsPaper(750, 1300), QPageLayout::Portrait, 0, 288, { 52, 552, 4 } },
    { "lower than the sheet: an empty page", pointsPaper(800, 1000), QPageLayout::Portrait, 0, 72, { 0, 0, 0 } },
};

} // namespace

// The tighter direction sets the scale. The landscape page is 4800 by 4200 pixels: the width would
// allow 6 and the height only 4, which leaves 952 at the left and 52 at the top. With margins of
// 20 points, 80 pixels are added to the centring offset of 72, giving 152. A page 1000 pixels high
// cannot hold 1024 rows even once and stays empty.
TEST_F(SheetPrinterTest, PrintsTheSheetAtTheLargestWholeScaleCentredInThePrintableArea)
{
    for (const PageCase& page : kPageCases) {
        SCOPED_TRACE(page.name);
        const QMarginsF margins(page.marginPoints, page.marginPoints, page.marginPoints, page.marginPoints);
        LaidOutPrintRecorder printers(QPageLayout(page.paper, page.orientation, margins, QPageLayout::Point));
        printers.printTo(pdf(), page.dotsPerInch);

        // The page too low for the sheet also counts as printed: the job runs and gives one white
        // page.
        ASSERT_EQ(print(), PrintOutcome::Printed);

        const QString info = runTool("pdfinfo", { QString::fromStdString(pdf().string()) });
        EXPECT_TRUE(info.contains(QRegularExpression("Title: +Modele\n"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression("Pages: +1\n"))) << info.toStdString();
        const QImage printed = renderedPage(pdf(), page.dotsPerInch);
        ASSERT_FALSE(printed.isNull());
        EXPECT_EQ(FirstPageDifference(printed, m_shown, page.expected), "");
        // These checks would fail if the page and the kept sheet were both blank, which the
        // comparison above would accept. At scale 0 there is nothing to look for.
        if (page.expected.scale > 0) {
            for (const PixelRect& mark : SheetLayout(m_settings).cornerMarks())
                EXPECT_EQ(FirstNonBlack(printed, mark, page.expected), "") << "corner mark";
            EXPECT_EQ(FirstNonBlack(printed, m_markedBox, page.expected), "") << "marked box";
        }
        EXPECT_EQ(FirstDifference(*m_engine.m_pSheet, m_shown), "") << "the shown sheet changed";
        EXPECT_EQ(printers.asked(), std::vector<QWidget*> { m_owner.get() });
        // Removed so that the next case cannot pass on this page.
        std::filesystem::remove(pdf());
    }
    EXPECT_TRUE(m_messageBoxes.asked().empty());
}

TEST_F(SheetPrinterTest, ACancelledDialogPrintsNothingAndTheNextRequestPrints)
{
    ui::test::PrintRecorder printers;
    printers.cancel();
    printers.printTo(pdf());

    EXPECT_EQ(print(), PrintOutcome::Cancelled);
    EXPECT_FALSE(std::filesystem::exists(pdf()));
    EXPECT_EQ(print(), PrintOutcome::Printed);
    EXPECT_TRUE(std::filesystem::exists(pdf()));
    EXPECT_TRUE(m_messageBoxes.asked().empty());
}

TEST_F(SheetPrinterTest, AJobThatCannotStartPrintsNothingAndSaysNothing)
{
    ui::test::PrintRecorder printers;
    // The missing parent folder keeps the print job from starting. Printing must not create the
    // folder either.
    const std::filesystem::path unreachable = m_folder.path() / "no such folder" / "page.pdf";
    printers.printTo(unreachable);

    EXPECT_EQ(print(), PrintOutcome::JobNotStarted);
    EXPECT_FALSE(std::filesystem::exists(unreachable.parent_path()));
    EXPECT_TRUE(m_messageBoxes.asked().empty());
    EXPECT_EQ(FirstDifference(*m_engine.m_pSheet, m_shown), "");
}
