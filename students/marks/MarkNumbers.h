#pragma once
// Numbers inside mark texts. A mark of the marks file is read from the leading part of its text
// (blanks, a sign, digits with a point and a fraction, an exponent), and a text without one reads as
// 0: the file's own numbers have the point as their only decimal separator. What the teacher types is
// read whole, with a point or a comma, so "12,5" is 12.5 and "12abc" no number. Either way a number
// that is not finite ("inf", "nan", "1e999") is none, so no computation ever sees one. Marks are
// written with two decimals and a point whatever the process locale.

#include <optional>
#include <string>
#include <string_view>

// The leading number of a text of the marks file; none when it is not finite.
std::optional<double> ReadFileNumber(std::string_view text);
// A number typed by the teacher: the whole text, blanks around it allowed, with a point or a comma
// as decimal separator; none when it is anything else or not finite.
std::optional<double> ReadTypedNumber(std::string_view text);
// The value of a row's mark: typed marks are read as typed, the others as the file wrote them.
std::optional<double> MarkValue(std::string_view mark, bool typed);
// The leading whole number (blanks, a sign, digits); 0 without one, clamped to the range of int.
int ReadWholeNumber(std::string_view text);
// The value with two decimals, as "%.2lf" writes it in the C locale.
std::string FormatTwoDecimals(double value);
