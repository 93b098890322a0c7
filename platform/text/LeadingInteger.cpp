/*
 * Both public readers share one scan, which gathers the digits in a long long, and one range check
 * that narrows the result to int. leadingInteger ignores whatever follows the digits. wholeInteger
 * uses the scan's end position to require that only blanks remain.
 */
#include "platform/text/LeadingInteger.h"

#include <algorithm>
#include <climits>

namespace decimal {

namespace {

struct Scanned {
    std::optional<long long> value;
    std::size_t end = 0; // just after the digits
};

std::size_t skipBlanks(std::string_view text, std::size_t i, Blanks blanks)
{
    while (i < text.size() && isBlank(text[i], blanks))
        ++i;
    return i;
}

Scanned scan(std::string_view text, Blanks blanks)
{
    std::size_t i = skipBlanks(text, 0, blanks);
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    const std::size_t digits = i;
    // Beyond this magnitude a value lies outside int whatever its sign, so further digits only keep it there.
    constexpr long long kBeyondInt = static_cast<long long>(INT_MAX) + 2;
    long long magnitude = 0;
    // The cap is 2147483649, so the next step cannot overflow a long long, and its negative,
    // -2147483649, is still below INT_MIN.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), kBeyondInt);
    // A sign without a digit right after it, as in "-" or "+ 5", is no number.
    if (i == digits)
        return { std::nullopt, i };
    return { negative ? -magnitude : magnitude, i };
}

std::optional<int> inRange(long long value, OutOfRange outOfRange)
{
    if (value >= INT_MIN && value <= INT_MAX)
        return static_cast<int>(value);
    if (outOfRange == OutOfRange::NoNumber)
        return std::nullopt;
    // The scan's cap keeps the sign, so it picks the right end.
    return value < 0 ? INT_MIN : INT_MAX;
}

} // namespace

bool isBlank(char c, Blanks blanks)
{
    if (c == ' ' || c == '\t')
        return true;
    return blanks == Blanks::WhiteSpace && (c == '\n' || c == '\v' || c == '\f' || c == '\r');
}

std::optional<int> leadingInteger(std::string_view text, OutOfRange outOfRange, Blanks blanks)
{
    const Scanned scanned = scan(text, blanks);
    if (!scanned.value)
        return std::nullopt;
    return inRange(*scanned.value, outOfRange);
}

std::optional<int> wholeInteger(std::string_view text, Blanks blanks)
{
    const Scanned scanned = scan(text, blanks);
    // With spaces allowed, "12 " passes, while "12 3" and "12.5" do not.
    if (!scanned.value || skipBlanks(text, scanned.end, blanks) != text.size())
        return std::nullopt;
    return inRange(*scanned.value, OutOfRange::NoNumber);
}

} // namespace decimal
