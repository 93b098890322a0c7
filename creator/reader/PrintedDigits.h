#pragma once
// Reads the pre-written student number of a mode-0 sheet: the eight printed digits are compared
// with the digits 0 to 9 as the sheet engine itself draws them in the same font, size and place.
// A digit box is read when one digit matches it clearly better than every other; a box with a
// handwritten digit, an empty box or a smudge matches none well and is a doubt.

#include "creator/engine/SheetEngine.h"
#include "creator/reader/BoxMeter.h"

#include <array>
#include <optional>
#include <vector>

class PrintedDigits {
public:
    // Draws the ten digits with the engine, whose sheet it overwrites; the engine's settings must be
    // in mode 0. No templates, and every box a doubt, when the engine refuses to draw.
    explicit PrintedDigits(SheetEngine& engine);

    // The digit in digit box `position` of the page, or none when it is not clearly one of ours.
    std::optional<int> read(const BoxMeter& meter, int position) const;

private:
    static PixelRect inside(int position);

    std::array<std::vector<double>, 10> m_templates;
};
