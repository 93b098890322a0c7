/*
 * Collects darkness samples of a box and answers from running totals and bins, without keeping the
 * inside samples. The add methods must run before the questions are asked; with no samples the
 * answers are 0.
 */
#include "creator/reader/BoxInk.h"

#include <algorithm>

void BoxInk::addInside(double darkness)
{
    // Darkness 1 would land in bin 64, so it is clamped into the last one, 63.
    const int bin = std::clamp(static_cast<int>(darkness * kBins), 0, kBins - 1);
    ++m_histogram[bin];
    ++m_samples;
    m_sum += darkness;
}

void BoxInk::addRing(int side, int place, double darkness)
{
    float& darkest = m_ring[side][place];
    darkest = std::max(darkest, static_cast<float>(darkness));
}

double BoxInk::mean() const
{
    return m_samples ? m_sum / m_samples : 0;
}

double BoxInk::shareFrom(double darkness) const
{
    if (!m_samples)
        return 0;
    const int first = std::clamp(static_cast<int>(darkness * kBins), 0, kBins);
    int count = 0;
    for (int bin = first; bin < kBins; ++bin)
        count += m_histogram[bin];
    return static_cast<double>(count) / m_samples;
}

double BoxInk::darknessOf(double share) const
{
    // Counted from the dark end: the darkness that the darkest `share` of the samples reach.
    const double wanted = share * m_samples;
    int count = 0;
    for (int bin = kBins - 1; bin >= 0; --bin) {
        count += m_histogram[bin];
        // Needing count > 0 makes a share of 0 give the darkest filled bin; the answer is a bin's
        // middle, such as 32.5 / 64 for bin 32.
        if (count >= wanted && count > 0)
            return (bin + 0.5) / kBins;
    }
    return 0;
}

double BoxInk::ringCrossed(int side, double darkness) const
{
    const auto crossed = std::count_if(m_ring[side].begin(), m_ring[side].end(), [&](float d) { return d >= darkness; });
    return static_cast<double>(crossed) / kRingPlaces;
}
