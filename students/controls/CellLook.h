#pragma once
// How a cell of Tarvel's lists looks, said without Qt so that the marks editor's model can say it:
// whether the cell is edited in place, and its text and background colours, each packed as
// 0x00BBGGRR. The marks editor describes its cells so and the editable list keeps them so; only the
// list turns a colour into Qt's, where it paints.

enum class CellKind {
    ReadOnly = 1,
    Editable = 2,
};

constexpr int Rgb(int red, int green, int blue)
{
    return red | (green << 8) | (blue << 16);
}

constexpr int RedOf(int colour)
{
    return colour & 0xFF;
}

constexpr int GreenOf(int colour)
{
    return (colour >> 8) & 0xFF;
}

constexpr int BlueOf(int colour)
{
    return (colour >> 16) & 0xFF;
}

// Stands for the list's own text or background colour of the moment.
inline constexpr int kListDefaultColour = -1;
