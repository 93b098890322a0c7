#pragma once
// The decimal integer at the start of a text, read the way the C library's "%d" reads it: white
// space before it skipped, an optional sign, then digits; what follows the digits is ignored. None
// when no digit comes. A value beyond the range of long long's lower half is cut to just outside the
// int range, so callers tell "too large" by comparing with INT_MAX and INT_MIN.

#include <optional>
#include <string_view>

std::optional<long long> LeadingInteger(std::string_view text);
