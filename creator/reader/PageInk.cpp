#include "creator/reader/PageInk.h"

#include <algorithm>
#include <cmath>

namespace {

// The darkest twentieth of a box's inside: the middle of a stroke when there is one.
constexpr double kPeakShare = 0.05;
// A box whose darkest twentieth is this dark holds some ink that may be a mark's.
constexpr double kInkedPeak = 0.3;
// A sample is a stroke's from this share of the marks' level on, or from a lower share where the
// page's blank boxes stay clean enough: a thin tick blurred at 150 dpi reaches little more than a
// third of the marks' ink.
constexpr double kStrokeFrom = 0.5;
constexpr double kLowestStrokeFrom = 0.3;
constexpr double kStrokeSpreads = 8;
// A tick covers a sixth to a fifth of a box's inside; a stray dot or the outline's edge far less.
constexpr double kLeastStrokes = 0.06;
// A rubbed-out mark's darkest part stays well below the marks' ink, and its middle is grey, not paper:
// the darkest erasures measured reach 0.47 of a corner mark's ink, the palest fills 0.57, and a
// box's darkest twentieth lies a little above its mean.
constexpr double kFaintPeakBelow = 0.63;
constexpr double kFaintMiddleFrom = 0.12;
// A rubbed-out grey is even: its palest tenth is still a good part of its darkest twentieth. A stroke
// blurred at a low resolution is as pale as that, but leaves paper beside it.
constexpr double kEvenShare = 0.35;
// What a rubber leaves of a mark when it stops too soon: what is left of its strokes stands well out
// of a grey that fills the box. A clean erasure's noise lifts its darkest part a little only, and the
// middle of a fill, pen or pencil, is nearly as dark as its darkest part.
constexpr double kRubbedStandOut = 0.18;
constexpr double kRubbedMiddleShare = 0.72;
// A ring drawn around the box crosses at least three of its sides over half their length; its line
// is thin, and at low resolutions paler than a stroke across the box.
constexpr double kCircleFrom = 0.35;
constexpr double kCircledSideShare = 0.5;
constexpr int kCircledSides = 3;
// How far above the blank boxes a box's mean darkness must lie to be more than paper.
constexpr double kLeastUnclearMargin = 0.06;
constexpr double kUnclearSpreads = 6;

double Quantile(std::vector<double> values, double share)
{
    const auto at = values.begin() + static_cast<long>(std::min(values.size() - 1, static_cast<std::size_t>(share * values.size())));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

} // namespace

PageInk::PageInk(const std::vector<BoxInk>& boxes)
{
    std::vector<double> peaks, means, allPeaks;
    for (const BoxInk& box : boxes) {
        means.push_back(box.mean());
        const double peak = box.darknessOf(kPeakShare);
        allPeaks.push_back(peak);
        if (peak >= kInkedPeak)
            peaks.push_back(peak);
    }
    // Most inked boxes are marks, so the upper part of their peaks is the marks' ink; a few faint
    // rubbed-out boxes among them do not pull it down.
    if (!peaks.empty())
        m_markLevel = std::clamp(Quantile(peaks, 0.75), kInkedPeak, 1.0);
    if (means.empty())
        return;
    m_blankLevel = Quantile(means, 0.5);
    std::vector<double> deviations;
    for (const double mean : means)
        deviations.push_back(std::abs(mean - m_blankLevel));
    m_blankSpread = Quantile(deviations, 0.5);
    // The blank boxes' darkest parts, which noise and JPEG make, set how low a stroke may be sought.
    const double blankPeak = Quantile(allPeaks, 0.5);
    std::vector<double> peakDeviations;
    for (const double peak : allPeaks)
        peakDeviations.push_back(std::abs(peak - blankPeak));
    m_strokeLevel = std::clamp(blankPeak + kStrokeSpreads * Quantile(peakDeviations, 0.5), kLowestStrokeFrom * m_markLevel,
        kStrokeFrom * m_markLevel);
}

bool PageInk::isCircled(const BoxInk& box) const
{
    int sides = 0;
    for (int side = 0; side < 4; ++side)
        sides += box.ringCrossed(side, kCircleFrom * m_markLevel) >= kCircledSideShare ? 1 : 0;
    return sides >= kCircledSides;
}

InkVerdict PageInk::verdict(const BoxInk& box) const
{
    const double peak = box.darknessOf(kPeakShare) / m_markLevel;
    const double middle = box.darknessOf(0.5) / m_markLevel;
    const double palest = box.darknessOf(0.9) / m_markLevel;
    if (palest >= kFaintMiddleFrom && peak - middle >= kRubbedStandOut && middle <= kRubbedMiddleShare * peak)
        return InkVerdict::Rubbed;
    if (peak < kFaintPeakBelow && middle >= kFaintMiddleFrom && palest >= kEvenShare * peak)
        return InkVerdict::Faint;
    if (box.shareFrom(m_strokeLevel) >= kLeastStrokes || isCircled(box))
        return InkVerdict::Mark;
    if (box.mean() > m_blankLevel + std::max(kLeastUnclearMargin, kUnclearSpreads * m_blankSpread))
        return InkVerdict::Unclear;
    return InkVerdict::Blank;
}
