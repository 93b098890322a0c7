#pragma once
// The geometry of an answer sheet in pixels, as the correcting program reads it back: answer grid,
// corner marks, title, student-number zone and mark field. It only computes positions; drawing is
// SheetEngine's. Rectangles include both corners. Positions of TrueType texts are the top-left
// corner (left-aligned) or the top middle (centred) of the text; built-in font texts are placed by
// the top-left corner of their first 8 x 8 cell. The layout assumes values it can hold
// (SheetSettingsProblem refuses the others); it never looks at a negative count.

#include "creator/engine/SheetSettings.h"
#include "platform/gfx/SheetBitmap.h"

#include <array>
#include <string_view>

struct PixelPoint {
    int x = 0, y = 0;
    bool operator==(const PixelPoint&) const = default;
};

struct TextPlace {
    PixelPoint position;
    int pixelSize = 0;
};

// The decimal value of the leading digits of an answer count text: white space and a sign before
// them are accepted, no leading digit gives 0, and a value beyond an int is cut to the int range.
int AnswerCountValue(std::string_view text);
// "Aucun", "None" and "Ninguno" in any language mean that no title is drawn.
bool IsNoTitle(std::string_view title);

class SheetLayout {
public:
    static constexpr int kQuestionsPerColumn = 25;
    static constexpr int kDigitCount = 8;

    explicit SheetLayout(const SheetSettings& settings);

    int questionCount() const { return m_questionCount; }
    int answerCount() const { return m_answerCount; }
    int boxHeight() const { return m_boxHeight; }
    int columnCount() const;
    int questionsInColumn(int column) const;

    static int columnLeft(int column);
    int rowTop(int row) const;
    static PixelPoint letterPosition(int column, int answer);
    PixelPoint questionNumberPosition(int column, int row) const;
    PixelRect answerBox(int column, int row, int answer) const;
    std::array<PixelRect, 3> cornerMarks() const;

    static TextPlace titlePlace();
    static PixelRect digitBox(int position);
    static TextPlace digitPlace(int position);
    // The digit of a non-negative number that box `position` shows: its last eight decimal digits.
    static int digitOf(int number, int position);
    static TextPlace studentLabelPlace();
    static TextPlace gridDigitPlace(int digit);
    static PixelRect gridBox(int digit, int position);
    static TextPlace markLabelPlace();

private:
    int m_questionCount;
    int m_answerCount;
    int m_boxHeight;
};
