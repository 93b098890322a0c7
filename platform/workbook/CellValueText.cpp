#include "platform/workbook/CellValueText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace {

struct CivilDate {
    long long year;
    unsigned month;
    unsigned day;
};

// The proleptic Gregorian date of a count of days from 1 January 1970.
CivilDate civilFromDays(long long days)
{
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    const auto day = static_cast<unsigned>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const auto month = static_cast<unsigned>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    return { yearOfEra + era * 400 + (month <= 2), month, day };
}

} // namespace

// Fifteen significant digits is what a spreadsheet's own conversion of a number to text keeps; a
// whole number within them is written without a fraction, so a student number stays its digits.
std::string numberText(double value, std::string_view decimalSeparator)
{
    char digits[64];
    const bool whole = std::fabs(value) < 1e15 && value == std::trunc(value);
    const auto result = whole
        ? std::to_chars(std::begin(digits), std::end(digits), value == 0 ? 0.0 : value, std::chars_format::fixed, 0)
        : std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::general, 15);
    std::string text;
    for (const char* c = digits; c != result.ptr; ++c) {
        if (*c == '.')
            text += decimalSeparator;
        else
            text += *c == 'e' ? 'E' : *c;
    }
    return text;
}

std::string serialDateText(double serial, DateParts parts)
{
    // Far outside any year a spreadsheet shows, a date number is shown as the number it is.
    if (!std::isfinite(serial) || std::fabs(serial) > 1e7)
        return numberText(serial, ".");
    auto seconds = static_cast<long long>(std::llround(serial * 86400.0));
    long long days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    seconds -= days * 86400;
    // Spreadsheets count a 29 February 1900 that never was (serial 60), so the days before it are
    // counted from one day later.
    if (days < 61)
        ++days;
    const CivilDate date = civilFromDays(days - 25569);
    char text[64];
    const auto hours = static_cast<int>(seconds / 3600), minutes = static_cast<int>(seconds / 60 % 60),
               secs = static_cast<int>(seconds % 60);
    switch (parts) {
    case DateParts::Date:
        std::snprintf(text, sizeof text, "%04lld-%02u-%02u", date.year, date.month, date.day);
        break;
    case DateParts::Time:
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, secs);
        break;
    case DateParts::DateAndTime:
        std::snprintf(text, sizeof text, "%04lld-%02u-%02u %02d:%02d:%02d", date.year, date.month, date.day, hours,
            minutes, secs);
        break;
    }
    return text;
}

std::string isoDateText(std::string_view iso)
{
    const std::size_t t = iso.find('T');
    if (t == std::string_view::npos)
        return std::string(iso);
    // The seconds' fraction and a time zone are left out, as FreeXL leaves them out.
    const std::string_view time = iso.substr(t + 1, 8);
    const std::string_view date = iso.substr(0, t);
    return date.empty() ? std::string(time) : std::string(date) + " " + std::string(time);
}
