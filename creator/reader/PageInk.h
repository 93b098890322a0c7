#pragma once
// Tells what the ink of each box of one page means, against that page: the ink level of its marks
// (found on the marked boxes themselves, so that a page written in pencil is read against its pencil),
// and the level and spread of its blank boxes, which are most of a page. A box is
//  - a mark when strokes of that ink cover a part of its inside (a fill, half a fill, a cross, a tick)
//    or when a ring is drawn around it;
//  - faint when it is an even grey that never reaches the marks' ink and leaves no paper inside, as a
//    mark rubbed out leaves;
//  - rubbed when such a grey still holds pieces of strokes much darker than itself, as a mark rubbed
//    out in part does: beside a mark, which of the two was meant is for the teacher to see;
//  - unclear when it is darker than the blank boxes are and yet neither of the above;
//  - blank otherwise.
// Whether a faint box is chosen is for its question to say: beside a mark it is not, alone it is a
// doubt.

#include "creator/reader/BoxInk.h"

#include <vector>

enum class InkVerdict {
    Blank,
    Mark,
    Faint,
    Rubbed,
    Unclear,
};

class PageInk {
public:
    explicit PageInk(const std::vector<BoxInk>& boxes);

    InkVerdict verdict(const BoxInk& box) const;

private:
    bool isCircled(const BoxInk& box) const;

    double m_markLevel = 1;
    double m_blankLevel = 0;
    double m_blankSpread = 0;
    double m_strokeLevel = 0.5;
};
