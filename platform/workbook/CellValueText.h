#pragma once
// How every workbook provider shows a cell's value as text, so that a class list reads the same
// whichever kind of file holds it. Numbers follow what a spreadsheet shows: a whole number as its
// digits, any other with up to 15 significant digits and the given decimal separator. Dates and
// times are written the way FreeXL writes them for .xls files: year-month-day, then
// hours:minutes:seconds.

#include <string>
#include <string_view>

std::string numberText(double value, std::string_view decimalSeparator);

enum class DateParts {
    Date,
    Time,
    DateAndTime,
};

// A spreadsheet's date number: days since 30 December 1899, the fraction being the time of day.
std::string serialDateText(double serial, DateParts parts);

// A date written as ISO 8601 text ("2024-09-02", "2024-09-02T08:30:00.5"), as OpenDocument and some
// .xlsx writers store it, in the same form.
std::string isoDateText(std::string_view iso);
