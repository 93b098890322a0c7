/*
 * Fits the sheet onto a scan by trial. The page's paper and dark levels give a threshold, and each
 * corner region is flood-filled below it into a few mark-like blobs. Triples of blobs, one from
 * each of three corners, are then scored against the layout's marks for both ways up, and the
 * lowest misfit that leaves the empty corner light gives the mapping and the ink level. Blob
 * centres and mark centres both put a pixel's middle at a half, so that the two can be matched
 * without an offset.
 */
#include "creator/reader/CornerMarkFinder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// The share of the page's width and height, from each corner, that is searched for a mark.
constexpr double kCornerWidth = 0.3;
constexpr double kCornerHeight = 0.2;
constexpr int kCandidatesPerCorner = 6;
// A page whose darkest pixels are this close to its paper holds no print at all.
constexpr int kLeastContrast = 40;

// inkSum adds up brightness, so of two blobs of one size the darker has the smaller sum; divided
// by area it gives the mean that becomes the frame's ink.
struct Blob {
    PlanePoint centre;
    int area = 0;
    double inkSum = 0;
};

// The order matters: loops run from TopLeft to BottomRight, and the values index the blob lists
// and the page's corner points.
enum Corner { TopLeft, TopRight, BottomLeft, BottomRight };

struct Region {
    int x1, y1, x2, y2; // x2 and y2 excluded
};

Region CornerRegion(const GreyImage& page, Corner corner)
{
    const int w = static_cast<int>(page.width * kCornerWidth);
    const int h = static_cast<int>(page.height * kCornerHeight);
    const bool right = corner == TopRight || corner == BottomRight;
    const bool bottom = corner == BottomLeft || corner == BottomRight;
    return { right ? page.width - w : 0, bottom ? page.height - h : 0, right ? page.width : w, bottom ? page.height : h };
}

struct Levels {
    int paper = 255;
    int dark = 0;
};

// The level below which `share` of the histogram's count lies.
int LevelOf(const std::array<long, 256>& histogram, long count, double share)
{
    long seen = 0;
    for (int value = 0; value < 256; ++value) {
        seen += histogram[value];
        // With a share of 0.5 this is the median. Without samples the sum stays 0, which is not
        // above 0, and the result is 255: a page too small to sample then shows no contrast and
        // gets no frame.
        if (seen > share * count)
            return value;
    }
    return 255;
}

// The paper is what most of a page is. The ink is the corner marks' own: the darkest thousandth of
// the four corners, where three solid marks stand, whatever little else the sheet prints.
Levels PageLevels(const GreyImage& page)
{
    std::array<long, 256> whole {}, corners {};
    long wholeCount = 0, cornerCount = 0;
    for (int y = 0; y < page.height; y += 4) {
        for (int x = 0; x < page.width; x += 4) {
            ++whole[page.at(x, y)];
            ++wholeCount;
        }
    }
    for (int corner = TopLeft; corner <= BottomRight; ++corner) {
        const Region region = CornerRegion(page, Corner(corner));
        for (int y = region.y1; y < region.y2; y += 2) {
            for (int x = region.x1; x < region.x2; x += 2) {
                ++corners[page.at(x, y)];
                ++cornerCount;
            }
        }
    }
    return { LevelOf(whole, wholeCount, 0.5), LevelOf(corners, cornerCount, 0.001) };
}

// Solid blobs of a mark's shape in one region, nearest to the page's corner first.
std::vector<Blob> MarkShapedBlobs(const GreyImage& page, const Region& region, int threshold, PlanePoint corner)
{
    const int w = region.x2 - region.x1;
    const int h = region.y2 - region.y1;
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(w) * h, 0);
    std::vector<int> stack;
    std::vector<Blob> blobs;
    // The bounds follow the page's width, so they hold at any resolution: on a page 1654 pixels
    // across, a mark is 13 to 82 wide.
    const int smallest = std::max(2, static_cast<int>(page.width * 0.008));
    const int largest = static_cast<int>(page.width * 0.05);
    for (int start = 0; start < w * h; ++start) {
        if (seen[start] || page.at(region.x1 + start % w, region.y1 + start / w) >= threshold)
            continue;
        int left = w, right = -1, top = h, bottom = -1, area = 0;
        double sumX = 0, sumY = 0, inkSum = 0;
        // A pixel is flagged when pushed, not when popped, so that it enters the stack once and is
        // counted once in the area and the sums.
        seen[start] = 1;
        stack.push_back(start);
        while (!stack.empty()) {
            const int index = stack.back();
            stack.pop_back();
            const int x = index % w, y = index / w;
            const int value = page.at(region.x1 + x, region.y1 + y);
            ++area;
            sumX += x + 0.5;
            sumY += y + 0.5;
            inkSum += value;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
            const int neighbours[4][2] = { { x - 1, y }, { x + 1, y }, { x, y - 1 }, { x, y + 1 } };
            for (const auto& n : neighbours) {
                // Checked before x and y become an index: a column of w would otherwise turn into
                // the first pixel of the next row.
                if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h)
                    continue;
                const int next = n[1] * w + n[0];
                if (!seen[next] && page.at(region.x1 + n[0], region.y1 + n[1]) < threshold) {
                    seen[next] = 1;
                    stack.push_back(next);
                }
            }
        }
        const int boxWidth = right - left + 1, boxHeight = bottom - top + 1;
        const double aspect = static_cast<double>(boxHeight) / boxWidth;
        const double solidity = static_cast<double>(area) / (boxWidth * boxHeight);
        // A mark is upright and nearly full: 20 wide and 30 high gives an aspect of 1.5, and at
        // least 450 of those 600 pixels must be dark. Half a turn leaves both measures as they
        // are; a quarter turn makes the mark wider than high, and it drops out.
        if (boxWidth >= smallest && boxWidth <= largest && aspect >= 1.2 && aspect <= 2.0 && solidity >= 0.75)
            blobs.push_back({ { region.x1 + sumX / area, region.y1 + sumY / area }, area, inkSum });
    }
    const auto distance = [&](const Blob& blob) { return std::hypot(blob.centre.x - corner.x, blob.centre.y - corner.y); };
    std::sort(blobs.begin(), blobs.end(), [&](const Blob& a, const Blob& b) { return distance(a) < distance(b); });
    if (blobs.size() > kCandidatesPerCorner)
        blobs.resize(kCandidatesPerCorner);
    return blobs;
}

PlanePoint Centre(const PixelRect& rect)
{
    // x2 and y2 belong to the rectangle: columns 10 to 19 have their middle at 15, the same as the
    // mean of 10.5 to 19.5 that a blob of them gets.
    return { (rect.x1 + rect.x2 + 1) / 2.0, (rect.y1 + rect.y2 + 1) / 2.0 };
}

double Length(PlanePoint a, PlanePoint b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// How far three blobs stand from the sheet's three marks once scaled; none when they cannot be them.
std::optional<double> Misfit(const std::array<const Blob*, 3>& blobs, const std::array<PlanePoint, 3>& sheet, double markArea)
{
    // Blob 0 stands at the right angle, 1 across from it and 2 down from it, in the sheet's sense.
    // The corner regions do not overlap, so the blobs have distinct centres and neither of their
    // distances is zero.
    const double scaleAcross = Length(blobs[0]->centre, blobs[1]->centre) / Length(sheet[0], sheet[1]);
    const double scaleDown = Length(blobs[0]->centre, blobs[2]->centre) / Length(sheet[0], sheet[2]);
    const double across[2] = { blobs[1]->centre.x - blobs[0]->centre.x, blobs[1]->centre.y - blobs[0]->centre.y };
    const double down[2] = { blobs[2]->centre.x - blobs[0]->centre.x, blobs[2]->centre.y - blobs[0]->centre.y };
    const double cosine = (across[0] * down[0] + across[1] * down[1])
        / (Length(blobs[0]->centre, blobs[1]->centre) * Length(blobs[0]->centre, blobs[2]->centre));
    const double scaleMisfit = std::abs(scaleAcross / scaleDown - 1);
    // A cosine of 0.05 is about 3 degrees off a right angle. Neither test depends on how the page
    // is turned.
    if (scaleMisfit > 0.05 || std::abs(cosine) > 0.05)
        return std::nullopt;
    // Marks 1000 apart on the sheet and 500 on the page, both ways, give scales of 0.5; a mark of
    // 600 sheet pixels should then cover 150, and blobs of 90 to 240 pass.
    const double expectedArea = markArea * scaleAcross * scaleDown;
    double areaMisfit = 0;
    for (const Blob* blob : blobs) {
        const double ratio = blob->area / expectedArea;
        if (ratio < 0.6 || ratio > 1.6)
            return std::nullopt;
        areaMisfit += std::abs(ratio - 1);
    }
    return scaleMisfit + std::abs(cosine) + areaMisfit;
}

// Whether the sheet's empty corner, mapped onto the page, is paper.
bool FourthCornerIsEmpty(const GreyImage& page, const SheetMapping& mapping, PlanePoint emptyCorner, int threshold)
{
    const PlanePoint centre = mapping.toPage(emptyCorner);
    const int x = static_cast<int>(centre.x), y = static_cast<int>(centre.y);
    // A point outside the page cannot be looked at and does not speak against the fit.
    if (x < 0 || y < 0 || x >= page.width || y >= page.height)
        return true;
    return page.at(x, y) >= threshold;
}

} // namespace

std::optional<PageFrame> FindPageFrame(const GreyImage& page, const SheetLayout& layout)
{
    const Levels levels = PageLevels(page);
    if (levels.paper - levels.dark < kLeastContrast)
        return std::nullopt;
    // Midway between the levels: paper 240 and ink 30 give 135, and darker pixels count as ink.
    const int threshold = (levels.paper + levels.dark) / 2;
    std::array<std::vector<Blob>, 4> blobs;
    const PlanePoint pageCorners[4] = { { 0, 0 }, { double(page.width), 0 }, { 0, double(page.height) },
        { double(page.width), double(page.height) } };
    for (int corner = TopLeft; corner <= BottomRight; ++corner)
        blobs[corner] = MarkShapedBlobs(page, CornerRegion(page, Corner(corner)), threshold, pageCorners[corner]);

    const auto marks = layout.cornerMarks();
    const std::array<PlanePoint, 3> sheet { Centre(marks[0]), Centre(marks[1]), Centre(marks[2]) };
    const PlanePoint emptyCorner { sheet[1].x, sheet[2].y };
    const double markArea = double(marks[0].x2 - marks[0].x1 + 1) * (marks[0].y2 - marks[0].y1 + 1);
    // Upright, the sheet's top-left, top-right and bottom-left marks lie in those corners of the
    // page; upside down, in the bottom-right, bottom-left and top-right ones.
    const Corner orientations[2][3] = { { TopLeft, TopRight, BottomLeft }, { BottomRight, BottomLeft, TopRight } };

    std::optional<PageFrame> best;
    double bestMisfit = 0;
    for (const auto& orientation : orientations) {
        for (const Blob& a : blobs[orientation[0]]) {
            for (const Blob& b : blobs[orientation[1]]) {
                for (const Blob& c : blobs[orientation[2]]) {
                    const auto misfit = Misfit({ &a, &b, &c }, sheet, markArea);
                    // A tie keeps the earlier triple, and upright is tried first.
                    if (!misfit || (best && *misfit >= bestMisfit))
                        continue;
                    const PlanePoint sheetPoints[3] = { sheet[0], sheet[1], sheet[2] };
                    const PlanePoint pagePoints[3] = { a.centre, b.centre, c.centre };
                    const SheetMapping mapping = SheetMapping::FromThreePoints(sheetPoints, pagePoints);
                    // The best changes after this test, so a closer triple that fails it does not
                    // shut out a looser one.
                    if (!FourthCornerIsEmpty(page, mapping, emptyCorner, threshold))
                        continue;
                    best = PageFrame { mapping, double(levels.paper), (a.inkSum + b.inkSum + c.inkSum) / (a.area + b.area + c.area) };
                    bestMisfit = *misfit;
                }
            }
        }
    }
    return best;
}
