#pragma once
// What the editable list keeps for each cell beside its text: whether the cell may be edited in
// place, and the colours its text and its background are painted in, packed as 0x00BBGGRR.

struct CELLATTR {
    enum class Kind {
        ReadOnly = 1,
        Editable = 2,
    };

    Kind kind = Kind::ReadOnly;
    int textColour = 0;
    int backgroundColour = 0;

    bool operator==(const CELLATTR&) const = default;
};
