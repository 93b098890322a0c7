/*
 * Turns a sheet bitmap and a list of pen marks into the grey page a scanner would deliver. The
 * sheet is enlarged to an ink layer at printer resolution, the marks are painted on that layer in
 * sheet coordinates, and each page pixel is then traced back to the layer, so that turn, shift and
 * scale are done in one sampling step. Blur and then noise work on the finished page. The random
 * numbers all stem from the caller's seed and are drawn in sequence, so an added or moved draw
 * changes what follows it. A separate step passes a page through a JPEG file.
 */
#include "support/ScanSimulator.h"

#include "platform/image/ScanImageFile.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

// An unshifted sheet is centred, which leaves (8.27 - 7.6) / 2 = 0.335 inches of bare paper on its
// left and right.
constexpr double kPageWidthInches = 8.27, kPageHeightInches = 11.69, kSheetWidthInches = 7.6;
constexpr double kPrintDotsPerInch = 600;
// Printer dots per sheet pixel: the sheet is printed 7.6 inches wide.
constexpr double kDotsPerSheetPixel = kPrintDotsPerInch * kSheetWidthInches / SheetBitmap::kWidth;

// A cheap, seeded source of the many per-pixel random numbers (grain, noise).
class FastRandom {
public:
    // The added 1 matters for seed 0: a zero state would stay zero through every shift and xor
    // below.
    explicit FastRandom(std::uint64_t seed)
        : m_state(seed * 0x9E3779B97F4A7C15ULL + 1)
    {
    }
    double unit()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        // The top 53 bits over 2 to the power 53 give a value from 0 up to, but not including, 1.
        return static_cast<double>(m_state >> 11) / 9007199254740992.0;
    }

private:
    std::uint64_t m_state;
};

// The printed sheet with the students' ink on it, at the printer's resolution: 0 no ink, 255 black.
class InkLayer {
public:
    explicit InkLayer(const SheetBitmap& sheet)
        : m_width(static_cast<int>(SheetBitmap::kWidth * kDotsPerSheetPixel))
        , m_height(static_cast<int>(SheetBitmap::kHeight * kDotsPerSheetPixel))
        , m_ink(static_cast<std::size_t>(m_width) * m_height, 0)
    {
        for (int y = 0; y < m_height; ++y) {
            // Each printer dot takes the sheet pixel under its centre, without smoothing, so
            // printed edges stay sharp. The minimum keeps rounding at the far edge inside the
            // sheet.
            const int sheetY = std::min(SheetBitmap::kHeight - 1, static_cast<int>((y + 0.5) / kDotsPerSheetPixel));
            for (int x = 0; x < m_width; ++x) {
                const int sheetX = std::min(SheetBitmap::kWidth - 1, static_cast<int>((x + 0.5) / kDotsPerSheetPixel));
                m_ink[static_cast<std::size_t>(y) * m_width + x] = static_cast<std::uint8_t>(255 - sheet.pixel(sheetX, sheetY).green);
            }
        }
    }
    // Ink from 0 to 255 at a sheet point.
    std::uint8_t at(double sheetX, double sheetY) const
    {
        // Rounding down, not towards zero, matters just left of or above the sheet: -0.3 must
        // become -1 and count as outside, not as dot 0.
        const int x = static_cast<int>(std::floor(sheetX * kDotsPerSheetPixel));
        const int y = static_cast<int>(std::floor(sheetY * kDotsPerSheetPixel));
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return 0;
        return m_ink[static_cast<std::size_t>(y) * m_width + x];
    }
    // Inks every printer dot between the sheet bounds for which `ink(x, y)` gives some ink.
    template <class Ink>
    void paint(double x1, double y1, double x2, double y2, Ink ink)
    {
        // The bounds are clipped to the layer, so a mark that runs off the sheet is cut there.
        // They only limit the dots visited; the shape itself comes from `ink`.
        const int top = std::max(0, static_cast<int>(y1 * kDotsPerSheetPixel));
        const int bottom = std::min(m_height - 1, static_cast<int>(y2 * kDotsPerSheetPixel) + 1);
        const int left = std::max(0, static_cast<int>(x1 * kDotsPerSheetPixel));
        const int right = std::min(m_width - 1, static_cast<int>(x2 * kDotsPerSheetPixel) + 1);
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                const double value = ink((x + 0.5) / kDotsPerSheetPixel, (y + 0.5) / kDotsPerSheetPixel);
                std::uint8_t& dot = m_ink[static_cast<std::size_t>(y) * m_width + x];
                // The darker ink wins instead of adding up: grey 100 over a dot of 200 leaves 200.
                // So no mark lightens the print or an earlier mark, and crossing strokes don't
                // darken each other.
                dot = static_cast<std::uint8_t>(std::max<double>(dot, std::clamp(value, 0.0, 255.0)));
            }
        }
    }
    // A straight line with round ends: a dot is inked if it lies within half the width of the
    // nearest point of the segment. From (0, 0) to (10, 0) with width 2, the dot at (4, 0.5) has t
    // = 0.4 and distance 0.5, so it is inked; at (-0.5, 0), t is held at 0 and the dot belongs to
    // the round end. The two ends must differ, since the squared length is a divisor.
    void stroke(double ax, double ay, double bx, double by, double width, double ink)
    {
        const double half = width / 2;
        paint(std::min(ax, bx) - half, std::min(ay, by) - half, std::max(ax, bx) + half, std::max(ay, by) + half,
            [&](double x, double y) {
                const double dx = bx - ax, dy = by - ay;
                const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
                return std::hypot(x - ax - t * dx, y - ay - t * dy) <= half ? ink : 0.0;
            });
    }

private:
    int m_width, m_height;
    std::vector<std::uint8_t> m_ink;
};

// Edges in sheet pixels, kept as fractions so that a mark can begin and end between two pixels.
struct Inside {
    double left, top, right, bottom;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

// Paints one sheet's marks. It keeps references to the layer and the random source, so both must
// outlive it, and the caller goes on drawing from the same source afterwards.
class MarkDrawer {
public:
    MarkDrawer(InkLayer& layer, std::mt19937& random)
        : m_layer(layer)
        , m_random(random)
        , m_pencilGrey(between(94, 158))
    {
    }

    void draw(const PenMark& mark)
    {
        const Inside box { mark.box.x1 + 1.0, mark.box.y1 + 1.0, double(mark.box.x2), double(mark.box.y2) };
        // From a pale blue ball-point to black felt; a fine ball-point line is 0.25 mm wide, a felt pen's 1 mm.
        const double ink = between(165, 250);
        // Ink and pen width are drawn before the kind is looked at, so a pencil or rubbed-out mark
        // uses up these two numbers as well.
        const double pen = between(0.9, 3.0);
        switch (mark.pen) {
        case Pen::Fill:
            if (between(0, 1) < 0.6)
                fill(box, between(0, 1), between(0, 1), ink);
            else
                scribble(box, pen, ink);
            break;
        case Pen::HalfFill:
            halfFill(box, ink);
            break;
        case Pen::Cross: {
            // Two strokes drawn fast with a fine pen are pressed harder than a tick's.
            const double over = between(-0.5, 2), crossPen = std::max(pen, 1.6);
            // Both strokes share one overshoot, where a negative value stops them short of the
            // corners, but each end has its own jitter, so the cross is never quite regular.
            m_layer.stroke(box.left - over + jitter(), box.top - over + jitter(), box.right + over + jitter(),
                box.bottom + over + jitter(), crossPen, ink);
            m_layer.stroke(box.right + over + jitter(), box.top - over + jitter(), box.left - over + jitter(),
                box.bottom + over + jitter(), crossPen, ink);
            break;
        }
        case Pen::Tick: {
            // The strokes meet at the low point. The end may leave the box: with a left edge at
            // 100 and a width of 10, it falls between 108.5 and 114.
            const double startX = box.left + box.width() * between(0.05, 0.3), startY = box.top + box.height() * between(0.4, 0.65);
            const double lowX = box.left + box.width() * between(0.3, 0.55), lowY = box.top + box.height() * between(0.75, 1.0);
            const double endX = box.left + box.width() * between(0.85, 1.4), endY = box.top + box.height() * between(-0.2, 0.25);
            m_layer.stroke(startX, startY, lowX, lowY, pen, ink);
            m_layer.stroke(lowX, lowY, endX, endY, pen, ink);
            break;
        }
        case Pen::Circle:
            circle(box, pen, ink);
            break;
        case Pen::Pencil:
            pencil(box);
            break;
        case Pen::Erased:
            erased(box);
            break;
        case Pen::HalfErased:
            halfErased(box, pen, ink);
            break;
        }
    }

private:
    double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }
    double jitter() { return between(-1.2, 1.2); }

    // A fill stops short of the edges by a little, and its corners are rounded.
    void fill(const Inside& box, double insetX, double insetY, double ink)
    {
        const double x1 = box.left + insetX, x2 = box.right - between(0, 1);
        const double y1 = box.top + insetY, y2 = box.bottom - between(0, 1.2);
        const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2, rx = (x2 - x1) / 2, ry = (y2 - y1) / 2;
        // Within the bounds u and v run from -1 to 1, and the fourth powers give a rectangle with
        // rounded corners: (0.8, 0.8) sums to 0.82 and is inked, (0.9, 0.9) sums to 1.31 and stays
        // blank.
        m_layer.paint(x1, y1, x2, y2, [&](double x, double y) {
            const double u = (x - cx) / rx, v = (y - cy) / ry;
            return u * u * u * u + v * v * v * v <= 1 ? ink : 0.0;
        });
    }

    // A box filled by strokes back and forth, which leave some paper between them.
    void scribble(const Inside& box, double pen, double ink)
    {
        // The step is tied to the stroke width: at 0.8 neighbouring strokes overlap, at 1.3 a gap
        // of about a third of a width stays between them.
        const double width = std::max(pen, 1.6), step = width * between(0.8, 1.3);
        const double slant = between(-0.25, 0.25) * box.width();
        for (double y = box.top + between(0, 0.8) + width / 2; y < box.bottom - width / 3; y += step)
            m_layer.stroke(box.left + between(0, 1), y - slant / 2 + jitter() / 2, box.right - between(0, 1), y + slant / 2, width, ink);
    }

    void halfFill(const Inside& box, double ink)
    {
        // The share is measured from a randomly chosen side: 0.3 of a box 10 wide leaves a strip 3
        // wide. `fill` still trims its right and bottom edges, so slightly less is inked.
        const double share = between(0.29, 0.86);
        Inside part = box;
        switch (std::uniform_int_distribution<int>(0, 3)(m_random)) {
        case 0:
            part.right = box.left + box.width() * share;
            break;
        case 1:
            part.left = box.right - box.width() * share;
            break;
        case 2:
            part.top = box.bottom - box.height() * share;
            break;
        default:
            part.bottom = box.top + box.height() * share;
            break;
        }
        fill(part, 0, 0, ink);
    }

    // An ellipse a little larger than the box, drawn in one go and seldom quite closed.
    void circle(const Inside& box, double pen, double ink)
    {
        const double cx = (box.left + box.right) / 2 + jitter() / 2, cy = (box.top + box.bottom) / 2 + jitter() / 2;
        const double rx = box.width() / 2 + between(3, 5.5), ry = box.height() / 2 + between(3, 5.5);
        // The gap is in radians: at its largest, 0.6, about a tenth of the turn stays open.
        const double start = between(0, 2 * std::numbers::pi), gap = between(0, 0.6);
        constexpr int kSegments = 48;
        // Each short stroke starts where the last one ended, and the round stroke ends hide the
        // joints.
        for (int i = 0; i < kSegments; ++i) {
            const double a = start + (2 * std::numbers::pi - gap) * i / kSegments;
            const double b = start + (2 * std::numbers::pi - gap) * (i + 1) / kSegments;
            m_layer.stroke(cx + rx * std::cos(a), cy + ry * std::sin(a), cx + rx * std::cos(b), cy + ry * std::sin(b), pen, ink);
        }
    }

    // Graphite leaves a grainy grey, of the one pencil a student holds and the pressure of the moment.
    void pencil(const Inside& box)
    {
        const double grey = m_pencilGrey * between(0.92, 1.08);
        // The grain has its own generator, seeded by one draw, so the number of dots in a box
        // doesn't shift the random numbers of later marks.
        FastRandom grain(m_random());
        const double x1 = box.left + between(0, 1), x2 = box.right - between(0, 1);
        const double y1 = box.top + between(0, 1), y2 = box.bottom - between(0, 1);
        // The factor runs from 0.75 to 1.2, so with the extremes of grey the dots lie between
        // about 65 and 205.
        m_layer.paint(x1, y1, x2, y2, [&](double, double) { return grey * (0.75 + 0.45 * grain.unit()); });
    }

    // What a rubber leaves of a fill: an even grey, spread a little past where the ink was.
    void erased(const Inside& box)
    {
        const double grey = between(43, 116);
        const double spread = between(0, 1.5);
        // As the darker ink wins, the printed outline under the grey stays visible.
        m_layer.paint(box.left - spread, box.top - spread, box.right + spread, box.bottom + spread,
            [&](double, double) { return grey; });
    }

    // A rubber that stopped too soon: the grey of the rubbed ink, and two to four short pieces of
    // strokes where the pen pressed hardest.
    void halfErased(const Inside& box, double pen, double ink)
    {
        const double grey = between(55, 100);
        m_layer.paint(box.left, box.top, box.right, box.bottom, [&](double, double) { return grey; });
        const int pieces = 2 + static_cast<int>(m_random() % 3);
        for (int i = 0; i < pieces; ++i) {
            const double x = box.left + box.width() * between(0.1, 0.9), y = box.top + box.height() * between(0.1, 0.9);
            const double length = box.width() * between(0.14, 0.26), angle = between(0, std::numbers::pi);
            // Ink of at least 200 keeps the pieces well above the grey, which is 100 at most. The
            // angle spans half a turn, so pieces run sideways or downwards from their start and
            // may cross the box's edge.
            m_layer.stroke(x, y, x + length * std::cos(angle), y + length * std::sin(angle), std::clamp(pen, 1.4, 2.0), std::max(ink, 200.0));
        }
    }

    InkLayer& m_layer;
    std::mt19937& m_random;
    double m_pencilGrey;
};

// A Gaussian blur done as two one-dimensional passes, along rows and then columns, which costs far
// less than a square of weights. `spread` must be above zero, as it is a divisor; the caller
// checks this.
void Blur(GreyImage& page, double spread)
{
    const int radius = static_cast<int>(std::ceil(2 * spread));
    std::vector<double> weights;
    double total = 0;
    for (int i = -radius; i <= radius; ++i)
        total += weights.emplace_back(std::exp(-i * i / (2 * spread * spread)));
    // Weights that sum to 1 leave an even area at its own grey.
    for (double& w : weights)
        w /= total;
    std::vector<std::uint8_t> line;
    // Each line is copied before it is overwritten; otherwise pixels already blurred would feed
    // into their neighbours. `pixel` returns a reference, so the same code reads and writes rows
    // or columns.
    const auto pass = [&](int count, int length, auto pixel) {
        for (int n = 0; n < count; ++n) {
            line.resize(length);
            for (int i = 0; i < length; ++i)
                line[i] = pixel(n, i);
            for (int i = 0; i < length; ++i) {
                double sum = 0;
                // Past either end the edge pixel is repeated, so the page's margins don't darken.
                for (int k = -radius; k <= radius; ++k)
                    sum += weights[k + radius] * line[std::clamp(i + k, 0, length - 1)];
                pixel(n, i) = static_cast<std::uint8_t>(sum + 0.5);
            }
        }
    };
    pass(page.height, page.width, [&](int y, int x) -> std::uint8_t& { return page.at(x, y); });
    pass(page.width, page.height, [&](int x, int y) -> std::uint8_t& { return page.at(x, y); });
}

} // namespace

GreyImage SimulateScan(const SheetBitmap& sheet, const std::vector<PenMark>& marks, const ScanConditions& conditions,
    unsigned seed)
{
    std::mt19937 random(seed);
    InkLayer layer(sheet);
    MarkDrawer drawer(layer, random);
    for (const PenMark& mark : marks)
        drawer.draw(mark);

    const double dpi = conditions.dotsPerInch;
    GreyImage page(static_cast<int>(kPageWidthInches * dpi), static_cast<int>(kPageHeightInches * dpi), 255);
    // Page pixels per sheet pixel: at 200 dots per inch the sheet spans 1520 pixels of a page
    // about 1654 wide.
    const double scale = kSheetWidthInches * dpi / SheetBitmap::kWidth;
    const double angle = (conditions.rotationDegrees + (conditions.upsideDown ? 180 : 0)) * std::numbers::pi / 180;
    const double cosine = std::cos(angle), sine = std::sin(angle);
    const double centreX = page.width / 2.0 + conditions.shiftInchesX * dpi;
    const double centreY = page.height / 2.0 + conditions.shiftInchesY * dpi;
    const int inkLevel = conditions.photocopy ? 45 : 15;
    // A scanner's pixel sees the whole of its area: at low resolutions it averages several printer dots.
    const int samples = std::clamp(static_cast<int>(std::lround(kPrintDotsPerInch / dpi)), 1, 4);
    // The random part is drawn even if no border is wanted. The width comes to 0.06 to 0.11
    // inches, or 12 to 22 pixels at 200 dots per inch.
    const double border = 0.06 * dpi + std::uniform_real_distribution<double>(0, 0.05 * dpi)(random);
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            double ink = 0;
            for (int j = 0; j < samples; ++j) {
                for (int i = 0; i < samples; ++i) {
                    // From the sample back to the sheet: undo the shift, the turn and the scale.
                    const double dx = x + (i + 0.5) / samples - centreX, dy = y + (j + 0.5) / samples - centreY;
                    // The inverse of the sheet's turn. As y grows downwards, a positive angle
                    // turns the sheet clockwise: at 90 degrees a point straight below the centre
                    // is read from the sheet's right half.
                    const double sheetX = (cosine * dx + sine * dy) / scale + SheetBitmap::kWidth / 2.0;
                    const double sheetY = (-sine * dx + cosine * dy) / scale + SheetBitmap::kHeight / 2.0;
                    ink += layer.at(sheetX, sheetY);
                }
            }
            ink /= samples * samples * 255.0;
            double paper = conditions.paper;
            if (conditions.photocopy)
                paper *= 1.0 - 0.25 * x / page.width;
            // No ink gives the paper's brightness, full ink gives inkLevel, and a mix lies
            // between: paper 240, level 15 and ink 0.5 give 127.5.
            double brightness = paper - ink * (paper - inkLevel);
            // The dark edge lies over everything at the left and top and at half width on the
            // right; the bottom has none. It comes before the blur, which softens its inner edge.
            if (conditions.darkBorder && (x < border || y < border || x >= page.width - border / 2))
                brightness = 30;
            page.at(x, y) = static_cast<std::uint8_t>(std::clamp(brightness, 0.0, 255.0));
        }
    }
    // Blur comes before noise, or it would smooth the noise away.
    if (conditions.blur > 0)
        Blur(page, conditions.blur);
    if (conditions.noise > 0) {
        // Starting from the seed itself keeps the noise pattern independent of how many marks were
        // drawn.
        FastRandom noise(seed);
        for (std::uint8_t& pixel : page.pixels)
            pixel = static_cast<std::uint8_t>(std::clamp(pixel + conditions.noise * (2 * noise.unit() - 1), 0.0, 255.0));
    }
    return page;
}

GreyImage ThroughJpeg(const GreyImage& page, int quality, const std::filesystem::path& file)
{
    ScanImageFile reader;
    // The page is opened only once it has been saved. A failed save, open or read gives an empty
    // image instead of an error, and the written file is left on disk.
    if (!ScanImageFile::save(page, file, ScanSaveFormat::Jpeg, quality) || !reader.open(file))
        return {};
    return reader.page(0).value_or(GreyImage());
}
