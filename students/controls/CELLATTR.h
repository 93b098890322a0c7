#pragma once
// What the editable list keeps for each cell beside its text: whether the cell may be edited in
// place, and the colours its text and its background are painted in, packed as 0x00BBGGRR.

#include "students/controls/CellLook.h"

struct CELLATTR {
    CellKind kind = CellKind::ReadOnly;
    int textColour = 0;
    int backgroundColour = 0;

    bool operator==(const CELLATTR&) const = default;
};
