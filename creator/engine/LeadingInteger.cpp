/*
 * Reads a leading decimal number digit by digit, capping it so that no length of input can
 * overflow.
 */
#include "creator/engine/LeadingInteger.h"

#include <cctype>
#include <climits>

std::optional<long long> LeadingInteger(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i])))
        return std::nullopt;
    // One more than INT_MAX + 1, so that the negated cap, -2147483649, still lies below INT_MIN.
    constexpr long long kBeyondInt = static_cast<long long>(INT_MAX) + 2;
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = value >= kBeyondInt ? kBeyondInt : value * 10 + (text[i] - '0');
    return negative ? -value : value;
}
