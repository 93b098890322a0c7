#pragma once
// Sheets filled in as a class fills them, for the scan simulator: seven marks in ten are solid fills,
// the others half fills, crosses, ticks and circles drawn around the box, a few answers rubbed out
// beside the one chosen, now and then one rubbed out only in part (which a teacher looks at twice),
// and some students write the whole sheet in pencil. Each question has none,
// one or two chosen boxes; in the digit-grid mode each digit column is filled in the same way. Every
// mark is kept with what a teacher reads it as, so that a reading can be compared mark by mark.

#include "creator/engine/SheetLayout.h"
#include "support/ScanSimulator.h"

#include <vector>

struct ClassMark {
    PenMark mark;
    int question = -1; // -1 for a box of the digit grid
    int answer = 0;    // the answer, or the digit of the grid box
    int position = 0;  // the digit column of a grid box
    bool chosen = true; // what the teacher reads: false for a rubbed-out box, wholly or in part
};

struct ClassSheet {
    std::vector<ClassMark> marks;
    std::vector<std::vector<bool>> chosen; // by question, then by answer, as the teacher reads them
    int number = 0;                        // the number of the digit grid, when it is filled
    bool pencil = false;

    std::vector<PenMark> penMarks() const;
};

// `gridNumber` is the number filled in the digit grid, or negative for none.
ClassSheet FillAsAClass(const SheetLayout& layout, int gridNumber, unsigned seed);
