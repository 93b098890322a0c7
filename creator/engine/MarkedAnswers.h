#pragma once
// The answers marked on a sheet as (question, answer) pairs, so that the marks outlive the sheet's
// pixels: they are read from a sheet through its layout, and marked again on a sheet rendered anew
// by a click at the centre of each box, as the user clicks the preview. A box counts as marked when
// every one of its pixels is ink, which is what a left click in it leaves; ink elsewhere on the
// paper, such as a square painted on blank paper, is no answer and is not kept.

#include "creator/engine/SheetEngine.h"
#include "creator/engine/SheetLayout.h"

#include <vector>

struct MarkedAnswer {
    int question = 0; // from 0 for the first question
    int answer = 0;   // from 0 for "A"
    bool operator==(const MarkedAnswer&) const = default;
};

std::vector<MarkedAnswer> ReadMarkedAnswers(const SheetBitmap& sheet, const SheetLayout& layout);
// Clicks the centre of the answer's box on the engine's sheet: an empty box is filled.
void ClickAnswerBox(SheetEngine& engine, const SheetLayout& layout, MarkedAnswer marked);
// Clicks every answer whose box the layout has; the others are passed over.
void MarkAnswers(SheetEngine& engine, const SheetLayout& layout, const std::vector<MarkedAnswer>& answers);
