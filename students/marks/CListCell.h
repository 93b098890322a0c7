#pragma once
// One cell of the marks list as the editor wants it shown: the list column, the text, whether it may
// be edited in place, and its text and background colours. A colour is RGB packed as 0x00BBGGRR;
// kListDefaultColour stands for the list's own text or background colour. The editor only describes
// cells; putting them into a list control is the dialog's business (IMarksListCells).

#include <string>

constexpr int Rgb(int red, int green, int blue)
{
    return red | (green << 8) | (blue << 16);
}

inline constexpr int kListDefaultColour = -1;

enum class CellKind {
    ReadOnly = 1,
    Editable = 2,
};

struct CListCell {
    int column = 0;
    std::string text;
    CellKind kind = CellKind::ReadOnly;
    int textColour = kListDefaultColour;
    int backgroundColour = kListDefaultColour;

    bool operator==(const CListCell&) const = default;
};
