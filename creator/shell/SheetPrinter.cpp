#include "creator/shell/SheetPrinter.h"

#include "platform/gfx/SheetBitmap.h"
#include "platform/ui/PrintService.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRect>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

QImage imageOf(const SheetBitmap& sheet)
{
    const std::vector<std::uint32_t> rows = sheet.rgbRows(0, SheetBitmap::kHeight);
    QImage image(SheetBitmap::kWidth, SheetBitmap::kHeight, QImage::Format_RGB32);
    const std::size_t rowBytes = SheetBitmap::kWidth * sizeof(std::uint32_t);
    for (int y = 0; y < SheetBitmap::kHeight; ++y)
        std::memcpy(image.scanLine(y), rows.data() + std::size_t(y) * SheetBitmap::kWidth, rowBytes);
    return image;
}

// The scale is limited by the width as well as the height: on pages narrower than the sheet's
// proportions (legal paper, for one) a scale taken from the height alone would cut off the corner
// marks that the correcting program needs to read the sheet back.
int wholeScaleFor(int printableWidth, int printableHeight)
{
    return std::min(printableHeight / SheetBitmap::kHeight, printableWidth / SheetBitmap::kWidth);
}

QRect centredSheetRect(int printableWidth, int printableHeight, int scale)
{
    const int width = SheetBitmap::kWidth * scale;
    const int height = SheetBitmap::kHeight * scale;
    return { (printableWidth - width) / 2, (printableHeight - height) / 2, width, height };
}

} // namespace

SheetPrinter::SheetPrinter(QWidget* owner)
    : m_owner(owner)
{
}

PrintOutcome SheetPrinter::print(const SheetBitmap& sheet) const
{
    const QImage copy = imageOf(sheet);
    const std::unique_ptr<QPrinter> printer = ui::choosePrinter(m_owner);
    if (!printer)
        return PrintOutcome::Cancelled;

    printer->setDocName(QStringLiteral("Modele"));
    QPainter painter;
    if (!painter.begin(printer.get()))
        return PrintOutcome::JobNotStarted;

    // The painter's origin is the printable area's top-left corner and its unit the printer pixel.
    const int scale = wholeScaleFor(printer->width(), printer->height());
    if (scale > 0) {
        // Without these hints the sheet's edges would be blurred by smoothing or by lossy compression.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.setRenderHint(QPainter::LosslessImageRendering, true);
        painter.drawImage(centredSheetRect(printer->width(), printer->height(), scale), copy);
    }
    painter.end();
    return PrintOutcome::Printed;
}
