#pragma once
// Reads one scanned page of a sheet: finds its frame from the corner marks, measures every answer box
// and, in mode 1, every box of the digit grid, and reads them against the page (PageInk) and against
// each other. Within a question the marks are chosen; a faint box beside a mark is not, and alone it
// is a doubt, as are a mark rubbed out in part beside another and a box darker than blank and yet no
// mark; a mark rubbed out in part alone is chosen. A digit column is read when exactly one box of it
// is chosen. Mode 0 compares the printed digits with the engine's own (PrintedDigits); mode 2 gives no
// number and a doubt. The page is a doubt as soon as one box or digit is. Marking the answers is left
// to PageMarking.

#include "creator/engine/SheetLayout.h"
#include "creator/reader/BoxMeter.h"
#include "creator/reader/PageInk.h"
#include "creator/reader/PrintedDigits.h"

#include <optional>
#include <string>
#include <vector>

enum class BoxState {
    Empty,
    Filled,
    Doubt,
};

struct PageReading {
    std::vector<std::vector<BoxState>> answers; // by question, then by answer
    std::optional<int> studentNumber;
    // The digits read, "?" for a column that could not be; empty for a sheet without a number zone.
    std::string digits;
    bool doubt = false;
    // No box of the page is marked and no number read: the empty model, or a sheet left blank.
    bool unmarked = false;
};

class PageReader {
public:
    // printedDigits is needed in mode 0 only, and may be null in the other modes.
    PageReader(const SheetLayout& layout, int studentNumberMode, const PrintedDigits* printedDigits);

    // None when the page has no three corner marks where a sheet has them.
    std::optional<PageReading> read(const GreyImage& page) const;

private:
    void readGridNumber(const std::vector<BoxInk>& grid, const PageInk& levels, PageReading& reading) const;
    void readPrintedNumber(const BoxMeter& meter, PageReading& reading) const;

    const SheetLayout& m_layout;
    int m_studentNumberMode;
    const PrintedDigits* m_printedDigits;
};
