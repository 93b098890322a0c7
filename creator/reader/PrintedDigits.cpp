#include "creator/reader/PrintedDigits.h"

#include "creator/engine/SheetLayout.h"

#include <cmath>
#include <numeric>

namespace {

// A digit is read when it is like one of the engine's and clearly more like it than like any other:
// its lead over the second is a share of what the second lacks of a perfect likeness, since at 150 dpi
// through JPEG the best likeness itself falls to 0.75 and the lead with it.
constexpr double kLeastLikeness = 0.7;
constexpr double kLeastLead = 0.05;
constexpr double kLeastRelativeLead = 0.25;

// Pearson's correlation of two darkness grids of the same size; 0 when either is uniform.
double Likeness(const std::vector<double>& a, const std::vector<double>& b)
{
    const double n = static_cast<double>(a.size());
    const double meanA = std::accumulate(a.begin(), a.end(), 0.0) / n;
    const double meanB = std::accumulate(b.begin(), b.end(), 0.0) / n;
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - meanA) * (b[i] - meanB);
        aa += (a[i] - meanA) * (a[i] - meanA);
        bb += (b[i] - meanB) * (b[i] - meanB);
    }
    return aa > 1e-9 && bb > 1e-9 ? ab / std::sqrt(aa * bb) : 0;
}

} // namespace

PixelRect PrintedDigits::inside(int position)
{
    const PixelRect box = SheetLayout::digitBox(position);
    return { box.x1 + 1, box.y1 + 1, box.x2 - 1, box.y2 - 1 };
}

PrintedDigits::PrintedDigits(SheetEngine& engine)
{
    // 01234567 and then 89 in the last two boxes hold each digit once, each in its own box.
    const int numbers[2] = { 1234567, 89 };
    for (const int number : numbers) {
        if (!engine.RenderSheet(number))
            return;
        for (int position = 0; position < SheetLayout::kDigitCount; ++position) {
            const int digit = SheetLayout::digitOf(number, position);
            if (number == 89 && position < 6)
                continue;
            const PixelRect region = inside(position);
            std::vector<double>& grid = m_templates[digit];
            grid.clear();
            for (int y = region.y1; y <= region.y2; ++y) {
                for (int x = region.x1; x <= region.x2; ++x)
                    grid.push_back(1.0 - engine.m_pSheet->pixel(x, y).green / 255.0);
            }
        }
    }
}

std::optional<int> PrintedDigits::read(const BoxMeter& meter, int position) const
{
    if (m_templates[0].empty())
        return std::nullopt;
    const PixelRect region = inside(position);
    const std::vector<double> seen = meter.darknessGrid(region, region.x2 - region.x1 + 1, region.y2 - region.y1 + 1);
    int best = -1;
    double bestLikeness = -1, secondLikeness = -1;
    for (int digit = 0; digit < 10; ++digit) {
        const double likeness = Likeness(seen, m_templates[digit]);
        if (likeness > bestLikeness) {
            secondLikeness = bestLikeness;
            bestLikeness = likeness;
            best = digit;
        } else if (likeness > secondLikeness) {
            secondLikeness = likeness;
        }
    }
    const double lead = bestLikeness - secondLikeness;
    if (bestLikeness < kLeastLikeness || lead < kLeastLead || lead < kLeastRelativeLead * (1 - secondLikeness))
        return std::nullopt;
    return best;
}
