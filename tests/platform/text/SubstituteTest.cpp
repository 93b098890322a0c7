/*
 * Checks how numbered placeholders in a message pattern are replaced by arguments.
 */
#include "platform/text/Substitute.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

TEST(Substitute, PlaceholdersTakeTheirArgumentsAndEverythingElseStays)
{
    // A placeholder is % and one digit from 1 to 9, so "%10" is argument 1 followed by a 0.
    // Without a matching argument it stays as written, and "%%" is no escape. Inserted text is not
    // searched again: "%1 %2" with "%2" and "b" gives "%2 b".
    const struct {
        std::string_view pattern;
        std::initializer_list<std::string_view> arguments;
        std::string_view expected;
    } cases[] = {
        { "cell %2 of \"%1\"", { "a.xls", "B3" }, "cell B3 of \"a.xls\"" },
        { "%1%1 %3", { "x", "y", "z" }, "xx z" },
        { "%1 and %2", { "only" }, "only and %2" },
        { "%1", {}, "%1" },
        { "%9", { "1", "2", "3", "4", "5", "6", "7", "8", "nine" }, "nine" },
        { "%10 %0", { "one" }, "one0 %0" },
        { "50.00 % of %1", { "20" }, "50.00 % of 20" },
        { "100%% %", { "x" }, "100%% %" },
        { "end %", { "x" }, "end %" },
        { "%1 %2", { "%2", "b" }, "%2 b" },
        { "", { "x" }, "" },
        { "Num\xE9ro %1", { "\xE9t\xE9" }, "Num\xE9ro \xE9t\xE9" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(substitute(c.pattern, c.arguments), c.expected) << c.pattern;
}
