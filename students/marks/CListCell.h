#pragma once
// One cell of the marks list as the editor wants it shown: the list column, the text, whether it may
// be edited in place, and its text and background colours (CellLook). The editor only describes
// cells; putting them into a list control is the dialog's business.

#include "students/controls/CellLook.h"

#include <string>

struct CListCell {
    int column = 0;
    std::string text;
    CellKind kind = CellKind::ReadOnly;
    int textColour = kListDefaultColour;
    int backgroundColour = kListDefaultColour;

    bool operator==(const CListCell&) const = default;
};

// A cell that an edit or an operation on the marks changed, with the list row that shows it.
struct ChangedCell {
    int listRow = 0;
    CListCell cell;

    bool operator==(const ChangedCell&) const = default;
};
