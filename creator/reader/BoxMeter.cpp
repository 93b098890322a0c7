#include "creator/reader/BoxMeter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kInsideMargin = 1.0;
constexpr double kPaperRing = 2.5;
// Where a circle drawn around a box runs: from just past the outline to a few pixels out, short of
// the next box.
constexpr double kRingInner = 1.5, kRingOuter = 7;

} // namespace

BoxMeter::BoxMeter(const GreyImage& page, const PageFrame& frame)
    : m_page(page)
    , m_frame(frame)
{
}

// The mean of the four page pixels around the point: a scanner's noise is a pixel's own, a stroke
// is wider than two pixels at every resolution read.
double BoxMeter::brightnessAt(double sheetX, double sheetY) const
{
    const PlanePoint point = m_frame.mapping.toPage({ sheetX, sheetY });
    const int x = static_cast<int>(std::floor(point.x - 0.5));
    const int y = static_cast<int>(std::floor(point.y - 0.5));
    if (x < 0 || y < 0 || x + 1 >= m_page.width || y + 1 >= m_page.height)
        return m_frame.paper;
    return (m_page.at(x, y) + m_page.at(x + 1, y) + m_page.at(x, y + 1) + m_page.at(x + 1, y + 1)) / 4.0;
}

// The brighter part of a ring just outside the outline: a stroke that runs over the box edge
// darkens only some of it.
double BoxMeter::paperAround(const PixelRect& outline) const
{
    const double left = outline.x1 - kPaperRing, right = outline.x2 + 1 + kPaperRing;
    const double top = outline.y1 - kPaperRing, bottom = outline.y2 + 1 + kPaperRing;
    std::vector<double> ring;
    constexpr int kSteps = 24;
    for (int i = 0; i <= kSteps; ++i) {
        const double x = left + (right - left) * i / kSteps;
        const double y = top + (bottom - top) * i / kSteps;
        ring.push_back(brightnessAt(x, top));
        ring.push_back(brightnessAt(x, bottom));
        ring.push_back(brightnessAt(left, y));
        ring.push_back(brightnessAt(right, y));
    }
    const auto quarter = ring.begin() + static_cast<long>(ring.size() * 3 / 4);
    std::nth_element(ring.begin(), quarter, ring.end());
    return std::max(*quarter, m_frame.ink + 1);
}

double BoxMeter::darkness(double brightness, double paper) const
{
    return std::clamp((paper - brightness) / (paper - m_frame.ink), 0.0, 1.0);
}

std::vector<double> BoxMeter::darknessGrid(const PixelRect& region, int columns, int rows) const
{
    const double paper = paperAround(region);
    const double width = region.x2 + 1 - region.x1, height = region.y2 + 1 - region.y1;
    // About one sample per page pixel inside each cell, and at least two across.
    const int across = std::max(2, static_cast<int>(std::ceil(width / columns * m_frame.mapping.scaleX())));
    const int down = std::max(2, static_cast<int>(std::ceil(height / rows * m_frame.mapping.scaleY())));
    std::vector<double> grid(static_cast<std::size_t>(columns) * rows, 0.0);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            double sum = 0;
            for (int j = 0; j < down; ++j) {
                for (int i = 0; i < across; ++i) {
                    const double x = region.x1 + width * (column + (i + 0.5) / across) / columns;
                    const double y = region.y1 + height * (row + (j + 0.5) / down) / rows;
                    sum += darkness(brightnessAt(x, y), paper);
                }
            }
            grid[static_cast<std::size_t>(row) * columns + column] = sum / (across * down);
        }
    }
    return grid;
}

template <class Sample>
void BoxMeter::sampleInside(const PixelRect& outline, double paper, Sample sample) const
{
    const double x1 = outline.x1 + 1 + kInsideMargin, x2 = outline.x2 - kInsideMargin;
    const double y1 = outline.y1 + 1 + kInsideMargin, y2 = outline.y2 - kInsideMargin;
    const int across = std::max(3, static_cast<int>(std::ceil((x2 - x1) * m_frame.mapping.scaleX())));
    const int down = std::max(3, static_cast<int>(std::ceil((y2 - y1) * m_frame.mapping.scaleY())));
    for (int j = 0; j < down; ++j) {
        for (int i = 0; i < across; ++i)
            sample(darkness(brightnessAt(x1 + (x2 - x1) * (i + 0.5) / across, y1 + (y2 - y1) * (j + 0.5) / down), paper));
    }
}

double BoxMeter::inkedShare(const PixelRect& outline) const
{
    double sum = 0;
    int count = 0;
    sampleInside(outline, paperAround(outline), [&](double d) {
        sum += d;
        ++count;
    });
    return sum / count;
}

// Along the middle of each side, from just outside the outline outwards: a circle drawn around the
// box crosses every side, a neighbour's stroke or a printed number at most one.
void BoxMeter::measureRing(const PixelRect& outline, double paper, BoxInk& ink) const
{
    const double left = outline.x1, right = outline.x2 + 1, top = outline.y1, bottom = outline.y2 + 1;
    const int depthSteps = std::max(4, static_cast<int>(std::ceil((kRingOuter - kRingInner) * m_frame.mapping.scaleX())));
    for (int place = 0; place < BoxInk::kRingPlaces; ++place) {
        const double along = 0.1 + 0.8 * (place + 0.5) / BoxInk::kRingPlaces;
        const double x = left + (right - left) * along, y = top + (bottom - top) * along;
        for (int step = 0; step < depthSteps; ++step) {
            const double depth = kRingInner + (kRingOuter - kRingInner) * (step + 0.5) / depthSteps;
            ink.addRing(0, place, darkness(brightnessAt(x, top - depth), paper));
            ink.addRing(1, place, darkness(brightnessAt(right + depth, y), paper));
            ink.addRing(2, place, darkness(brightnessAt(x, bottom + depth), paper));
            ink.addRing(3, place, darkness(brightnessAt(left - depth, y), paper));
        }
    }
}

BoxInk BoxMeter::ink(const PixelRect& outline, Ring ring) const
{
    BoxInk ink;
    const double paper = paperAround(outline);
    sampleInside(outline, paper, [&](double d) { ink.addInside(d); });
    if (ring == Ring::Measured)
        measureRing(outline, paper, ink);
    return ink;
}
