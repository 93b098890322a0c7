#pragma once
// Decimal integers at the start of a text: blanks skipped, an optional sign, then digits, read the
// same whatever the process locale. A number that does not fit an int is cut to the nearest end of
// its range or is no number, as the caller asks. Which blanks count is the caller's too: the C
// library's white space, or the spaces and tabs alone that a typed field allows around its number.

#include <optional>
#include <string_view>

namespace decimal {

enum class Blanks { WhiteSpace, SpacesAndTabs };
enum class OutOfRange { Clamped, NoNumber };

bool isBlank(char c, Blanks blanks);
// The number the text begins with, whatever follows its digits; none when no digit comes.
std::optional<int> leadingInteger(std::string_view text, OutOfRange outOfRange, Blanks blanks = Blanks::WhiteSpace);
// The number that is the whole text, blanks around it allowed; none when it is anything else or
// does not fit an int.
std::optional<int> wholeInteger(std::string_view text, Blanks blanks);

} // namespace decimal
