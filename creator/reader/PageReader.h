#pragma once
// Reads one scanned page of a sheet: finds its frame from the corner marks, then the state of every
// answer box and the student number. Mode 1 reads the number from the digit grid, one filled box
// per column (none or two is a doubt); mode 0 compares the printed digits with the engine's own
// (PrintedDigits); mode 2 and handwritten numbers give no number and a doubt. The page is a doubt
// as soon as one box or digit is. Marking the answers is left to PageMarking.

#include "creator/engine/SheetLayout.h"
#include "creator/reader/BoxMeter.h"
#include "creator/reader/PrintedDigits.h"

#include <optional>
#include <vector>

struct PageReading {
    std::vector<std::vector<BoxState>> answers; // by question, then by answer
    std::optional<int> studentNumber;
    bool doubt = false;
};

class PageReader {
public:
    // printedDigits is needed in mode 0 only, and may be null in the other modes.
    PageReader(const SheetLayout& layout, int studentNumberMode, const PrintedDigits* printedDigits);

    // None when the page has no three corner marks where a sheet has them.
    std::optional<PageReading> read(const GreyImage& page) const;

private:
    std::optional<int> gridNumber(const BoxMeter& meter, bool& doubt) const;
    std::optional<int> printedNumber(const BoxMeter& meter, bool& doubt) const;

    const SheetLayout& m_layout;
    int m_studentNumberMode;
    const PrintedDigits* m_printedDigits;
};
