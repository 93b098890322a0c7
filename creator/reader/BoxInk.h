#pragma once
// What a box holds, as the reader measures it on a scanned page: the darkness of every sample of its
// inside (0 paper, 1 the corner marks' ink) kept as a histogram, and how much of a narrow ring just
// outside its outline is crossed by ink, side by side. It answers questions about the shape of the
// ink (the share of the inside past a darkness, the darkness that a share of it reaches), and leaves
// deciding what the box means to the page (PageInk).

#include <array>

class BoxInk {
public:
    static constexpr int kBins = 64;
    static constexpr int kRingPlaces = 10;

    void addInside(double darkness);
    // A sample of the ring at one of the places along a side (0 top, 1 right, 2 bottom, 3 left).
    void addRing(int side, int place, double darkness);

    double mean() const;
    // The share of the inside whose darkness is at least `darkness`.
    double shareFrom(double darkness) const;
    // The darkness that `share` of the inside reaches or passes (0.5 is the median).
    double darknessOf(double share) const;
    // The share of the places along a side of the ring where ink of at least `darkness` crosses it.
    double ringCrossed(int side, double darkness) const;

private:
    std::array<int, kBins> m_histogram {};
    int m_samples = 0;
    double m_sum = 0;
    std::array<std::array<float, kRingPlaces>, 4> m_ring {}; // the darkest sample of each place
};
