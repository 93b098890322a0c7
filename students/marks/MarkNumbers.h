#pragma once
// Numbers inside mark texts. A mark is read from the leading part of its text (blanks, a sign,
// digits with a point and a fraction, an exponent) and a text without one reads as 0, so "12,5"
// counts as 12. The point is the only decimal separator whatever the process locale, and marks are
// written with two decimals the same way.

#include <string>
#include <string_view>

double ReadNumber(std::string_view text);
// The leading whole number (blanks, a sign, digits); 0 without one, clamped to the range of int.
int ReadWholeNumber(std::string_view text);
// The value with two decimals, as "%.2lf" writes it in the C locale.
std::string FormatTwoDecimals(double value);
