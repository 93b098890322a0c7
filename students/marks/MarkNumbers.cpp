#include "students/marks/MarkNumbers.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t i)
{
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

// The text after leading blanks and a sign; negative tells whether the sign was a minus.
std::string_view UnsignedPart(std::string_view text, bool& negative)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    return text.substr(i);
}

// The length of the leading decimal number of an unsigned text, 0 when it has none.
std::size_t DecimalLength(std::string_view text)
{
    const std::size_t integerEnd = SkipDigits(text, 0);
    std::size_t end = integerEnd;
    if (end < text.size() && text[end] == '.')
        end = SkipDigits(text, end + 1);
    if (integerEnd == 0 && end <= 1)
        return 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+'))
            ++exponent;
        const std::size_t exponentEnd = SkipDigits(text, exponent);
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    return end;
}

} // namespace

double ReadNumber(std::string_view text)
{
    bool negative = false;
    const std::string_view digits = UnsignedPart(text, negative);
    const std::size_t length = DecimalLength(digits);
    if (length == 0)
        return 0;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + length, value);
    // Out of range the value is left unset: a large positive exponent overflows, a negative one underflows.
    if (error == std::errc::result_out_of_range) {
        const std::string_view number = digits.substr(0, length);
        const bool underflow = number.find("e-") != std::string_view::npos || number.find("E-") != std::string_view::npos;
        value = underflow ? 0.0 : HUGE_VAL;
    }
    return negative ? -value : value;
}

int ReadWholeNumber(std::string_view text)
{
    bool negative = false;
    const std::string_view digits = UnsignedPart(text, negative);
    const std::size_t length = SkipDigits(digits, 0);
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + length, value);
    if (error == std::errc::result_out_of_range)
        value = LLONG_MAX;
    if (negative)
        value = -value;
    return static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
}

std::string FormatTwoDecimals(double value)
{
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return error == std::errc() ? std::string(buffer, end) : std::string("0.00");
}
