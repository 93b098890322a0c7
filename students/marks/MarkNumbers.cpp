#include "students/marks/MarkNumbers.h"

#include "platform/text/LeadingInteger.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace {

bool IsBlank(char c)
{
    return decimal::isBlank(c, decimal::Blanks::WhiteSpace);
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

// Whether a decimal number too far from 1 for a double is too large rather than too small: the place
// of its first significant digit, shifted by its exponent, says on which side of 1 it lies. The
// digits alone do not tell, as "0.000...1" or "1000...0e-5" can be written with any number of them.
bool IsAboveOne(std::string_view number)
{
    const std::size_t exponentMark = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, exponentMark);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return false;
    long long magnitude = first < point ? static_cast<long long>(point - first) : -static_cast<long long>(first - point);
    if (exponentMark != std::string_view::npos) {
        bool negative = false;
        const std::string_view exponent = UnsignedPart(number.substr(exponentMark + 1), negative);
        long long shift = 0;
        for (const char c : exponent)
            shift = std::min(shift * 10 + (c - '0'), static_cast<long long>(INT_MAX));
        magnitude += negative ? -shift : shift;
    }
    return magnitude > 0;
}

bool StartsWithWord(std::string_view text, std::string_view lowerCaseWord)
{
    if (text.size() < lowerCaseWord.size())
        return false;
    for (std::size_t i = 0; i < lowerCaseWord.size(); ++i) {
        if ((text[i] | 0x20) != lowerCaseWord[i])
            return false;
    }
    return true;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The value of a decimal number that DecimalLength accepted whole; none when it is too large for a
// double. One too small for a double is 0, as the C library reads it.
std::optional<double> Converted(std::string_view number, bool negative)
{
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (IsAboveOne(number))
            return std::nullopt;
        value = 0.0;
    }
    if (!std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace

std::optional<double> ReadFileNumber(std::string_view text)
{
    bool negative = false;
    const std::string_view digits = UnsignedPart(text, negative);
    // The C library reads these words as infinite or not a number; here they are no mark at all.
    if (StartsWithWord(digits, "inf") || StartsWithWord(digits, "nan"))
        return std::nullopt;
    const std::size_t length = DecimalLength(digits);
    if (length == 0)
        return 0.0;
    return Converted(digits.substr(0, length), negative);
}

std::optional<double> ReadTypedNumber(std::string_view text)
{
    bool negative = false;
    std::string number(Trimmed(UnsignedPart(text, negative)));
    std::replace(number.begin(), number.end(), ',', '.');
    const std::size_t length = DecimalLength(number);
    if (length == 0 || length != number.size())
        return std::nullopt;
    return Converted(number, negative);
}

std::optional<double> MarkValue(std::string_view mark, bool typed)
{
    return typed ? ReadTypedNumber(mark) : ReadFileNumber(mark);
}

int ReadWholeNumber(std::string_view text)
{
    return decimal::leadingInteger(text, decimal::OutOfRange::Clamped).value_or(0);
}

std::string FormatTwoDecimals(double value)
{
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return error == std::errc() ? std::string(buffer, end) : std::string("0.00");
}
