#include "students/marks/MarkRounding.h"

#include <cmath>

double RoundMark(double mark, int rule)
{
    // The whole part is taken downward so that a negative mark, which a file may hold for a student
    // who is not absent, is rounded to its own neighbouring steps like any other; for marks from 0
    // upward this is the whole part truncated toward zero.
    const double whole = std::floor(mark);
    const double d = mark - whole;
    switch (rule) {
    case 0:
        return d >= 0.5 ? whole + 1 : whole;
    case 1:
        return d < 0.25 ? whole : d < 0.75 ? whole + 0.5 : whole + 1;
    case 2:
        return d < 0.125 ? whole : d < 0.375 ? whole + 0.25 : d < 0.625 ? whole + 0.5 : d < 0.875 ? whole + 0.75 : whole + 1;
    case 3:
        return whole;
    case 4:
        return whole + 1;
    case 5:
        return d >= 0.5 ? whole + 0.5 : whole;
    case 6:
        return d >= 0.5 ? whole + 1 : whole + 0.5;
    case 7:
        return d < 0.25 ? whole : d < 0.5 ? whole + 0.25 : d < 0.75 ? whole + 0.5 : whole + 0.75;
    case 8:
        return d < 0.25 ? whole + 0.25 : d < 0.5 ? whole + 0.5 : d < 0.75 ? whole + 0.75 : whole + 1;
    default:
        return mark;
    }
}
