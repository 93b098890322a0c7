/*
 * Turns a rendered sheet and a list of pen marks into the grey page a scanner might have given.
 * The sheet is first copied into a finer ink layer, and the marks are drawn on it one after the
 * other. Each page pixel is then traced back to a point of the sheet, and its ink is blended with
 * the paper's brightness before noise is added. One generator serves both the marks and the noise,
 * so a change in the number or order of draws changes everything after it.
 */
#include "support/ScanSimulator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

// The pen draws on the sheet at four times its resolution, so that strokes have smooth edges.
constexpr int kFine = 4;
// The page is A4. The sheet's width on paper sets the scale: at 300 dots per inch it spans 7.6 *
// 300 = 2280 page pixels.
constexpr double kPageWidthInches = 8.27, kPageHeightInches = 11.69, kSheetWidthInches = 7.6;

class InkLayer {
public:
    explicit InkLayer(const SheetBitmap& sheet)
        : m_ink(static_cast<std::size_t>(kWidth) * kHeight, 0)
    {
        for (int y = 0; y < kHeight; ++y) {
            // Each sheet pixel fills a block of 4 x 4 fine pixels. Ink is the inverse of the green
            // channel: black gives 255, white 0.
            for (int x = 0; x < kWidth; ++x)
                m_ink[static_cast<std::size_t>(y) * kWidth + x] = static_cast<std::uint8_t>(255 - sheet.pixel(x / kFine, y / kFine).green);
        }
    }
    // Ink from 0 (none) to 255 at a sheet point.
    std::uint8_t at(double sheetX, double sheetY) const
    {
        // floor keeps points just outside the sheet outside: -0.1 becomes -1, where a plain cast
        // would give 0. Such points count as bare paper.
        const int x = static_cast<int>(std::floor(sheetX * kFine)), y = static_cast<int>(std::floor(sheetY * kFine));
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight)
            return 0;
        return m_ink[static_cast<std::size_t>(y) * kWidth + x];
    }
    // Inks every fine pixel whose centre, in sheet coordinates, passes the test.
    template <class Inside>
    void paint(double x1, double y1, double x2, double y2, std::uint8_t ink, Inside inside)
    {
        // The rectangle is cut to the layer and only limits the search; the test on the centre
        // decides what is inked.
        for (int y = std::max(0, int(y1 * kFine)); y < std::min(kHeight, int(y2 * kFine) + 1); ++y) {
            for (int x = std::max(0, int(x1 * kFine)); x < std::min(kWidth, int(x2 * kFine) + 1); ++x) {
                if (inside((x + 0.5) / kFine, (y + 0.5) / kFine)) {
                    std::uint8_t& value = m_ink[static_cast<std::size_t>(y) * kWidth + x];
                    // The darker value wins, so overlapping strokes do not add up and a mark does
                    // not lighten printed lines.
                    value = std::max(value, ink);
                }
            }
        }
    }
    void stroke(double ax, double ay, double bx, double by, double thickness, std::uint8_t ink)
    {
        const double half = thickness / 2;
        paint(std::min(ax, bx) - half, std::min(ay, by) - half, std::max(ax, bx) + half, std::max(ay, by) + half, ink,
            [&](double x, double y) {
                const double dx = bx - ax, dy = by - ay;
                // Position of the nearest point along the segment, held between its ends, which
                // makes the stroke's ends round. The two ends must differ, since their squared
                // distance is the divisor.
                const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
                return std::hypot(x - ax - t * dx, y - ay - t * dy) <= half;
            });
    }

private:
    static constexpr int kWidth = SheetBitmap::kWidth * kFine, kHeight = SheetBitmap::kHeight * kFine;
    std::vector<std::uint8_t> m_ink;
};

void Draw(InkLayer& layer, const PenMark& mark, std::mt19937& random)
{
    // The inside of the box, in continuous sheet coordinates.
    const double left = mark.box.x1 + 1, top = mark.box.y1 + 1, right = mark.box.x2, bottom = mark.box.y2;
    // The outline's own pixels are left out: with x1 = 10 and x2 = 20 the inside runs from 11 to
    // 20, a width of 9.
    const double width = right - left, height = bottom - top;
    std::uniform_real_distribution<double> unit(0, 1);
    const auto ink = static_cast<std::uint8_t>(225 + 30 * unit(random));
    switch (mark.pen) {
    case Pen::Blot: {
        // The root turns a share of the area into a share of each side: 0.64 gives 0.8 of the
        // width and 0.8 of the height.
        const double share = std::sqrt(0.6 + 0.4 * unit(random));
        const double w = width * share, h = height * share;
        const double x = left + (width - w) / 2, y = top + (height - h) / 2;
        layer.paint(x, y, x + w, y + h, ink, [&](double px, double py) {
            // A blot is a rounded patch, not a rectangle.
            const double u = (px - x - w / 2) / (w / 2), v = (py - y - h / 2) / (h / 2);
            // The middle of an edge (1, 0) is inked, but a corner (1, 1) gives 2 and stays bare.
            return u * u * u * u + v * v * v * v <= 1;
        });
        break;
    }
    case Pen::Tick: {
        const double thickness = width * 0.7;
        // A short stroke down, a long one up that leaves the box at the top right, and an upright
        // one through the middle.
        layer.stroke(left + 0.1 * width, top + 0.45 * height, left + 0.45 * width, bottom - 0.05 * height, thickness, ink);
        layer.stroke(left + 0.45 * width, bottom - 0.05 * height, right + 0.2 * width, top - 0.1 * height, thickness, ink);
        layer.stroke(left + 0.5 * width, top + 0.2 * height, left + 0.5 * width, bottom - 0.2 * height, thickness, ink);
        break;
    }
    case Pen::FilledThenCrossed:
        layer.paint(left, top, right, bottom, ink, [](double, double) { return true; });
        // The cross has the same ink as the filling, so it adds darkness only where it sticks out
        // of the filled area.
        layer.stroke(left - 3, top - 3, right + 3, bottom + 3, 2, ink);
        layer.stroke(right + 3, top - 3, left - 3, bottom + 3, 2, ink);
        break;
    case Pen::HalfFilled:
        layer.paint(left, top, left + width / 2, bottom, ink, [](double, double) { return true; });
        break;
    case Pen::Faint:
        // A fixed light ink: on paper of 255 with ink level 15 it gives 255 - 110 / 255 * 240,
        // about 151.
        layer.paint(left, top, right, bottom, 110, [](double, double) { return true; });
        break;
    }
}

} // namespace

GreyImage SimulateScan(const SheetBitmap& sheet, const std::vector<PenMark>& marks, const ScanConditions& conditions,
    unsigned seed)
{
    std::mt19937 random(seed);
    InkLayer layer(sheet);
    for (const PenMark& mark : marks)
        Draw(layer, mark, random);

    const double dpi = conditions.dotsPerInch;
    GreyImage page(static_cast<int>(kPageWidthInches * dpi), static_cast<int>(kPageHeightInches * dpi), 255);
    const double scale = kSheetWidthInches * dpi / SheetBitmap::kWidth;
    const double angle = (conditions.rotationDegrees + (conditions.upsideDown ? 180 : 0)) * std::numbers::pi / 180;
    const double cosine = std::cos(angle), sine = std::sin(angle);
    // The shift moves the point about which the sheet is turned, so rotation and shift stay
    // independent.
    const double centreX = page.width / 2.0 + conditions.shiftInchesX * dpi;
    const double centreY = page.height / 2.0 + conditions.shiftInchesY * dpi;
    const int inkLevel = conditions.photocopy ? 45 : 15;
    std::uniform_int_distribution<int> noise(-conditions.noise, conditions.noise);
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            // From the page pixel's centre back to the sheet: undo the shift, the turn and the scale.
            const double dx = x + 0.5 - centreX, dy = y + 0.5 - centreY;
            const double sheetX = (cosine * dx + sine * dy) / scale + SheetBitmap::kWidth / 2.0;
            const double sheetY = (-sine * dx + cosine * dy) / scale + SheetBitmap::kHeight / 2.0;
            double paper = conditions.paper;
            // Full brightness at the left edge, falling to about three quarters at the right: 255
            // becomes roughly 191.
            if (conditions.photocopy)
                paper *= 1.0 - 0.25 * x / page.width;
            // No ink gives the paper's brightness, full ink gives inkLevel, and values between are
            // mixed in proportion.
            const double brightness = paper - layer.at(sheetX, sheetY) / 255.0 * (paper - inkLevel);
            const int value = static_cast<int>(brightness) + (conditions.noise ? noise(random) : 0);
            // Without the clamp, noise could wrap around in a byte: 260 would become 4, a black
            // dot on white paper.
            page.at(x, y) = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
        }
    }
    return page;
}
