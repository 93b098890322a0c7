/*
 * Checks the reading of decimal integers from text, in two manners: a number at the start with
 * anything after it, and a text that holds nothing but the number. A table runs each text through
 * both, with the two treatments of numbers beyond the int range. A second test covers the choice
 * of which blanks are skipped.
 */
#include "platform/text/LeadingInteger.h"

#include <gtest/gtest.h>

#include <climits>
#include <string_view>

using decimal::Blanks;
using decimal::OutOfRange;

TEST(LeadingInteger, ReadsTheNumberAtTheStartOfAText)
{
    struct Case {
        std::string_view text;
        std::optional<int> clamped;  // leading, white space skipped, cut to the int range
        std::optional<int> noNumber; // leading, white space skipped, none beyond the int range
        std::optional<int> typed;    // whole text between spaces and tabs
    };
    // A sign must touch its digits, so "- 5" holds no number. "3\r\n" fails as a whole text
    // because only spaces and tabs may surround it there. 2147483648 is one above INT_MAX:
    // clamping gives INT_MAX, the other manners give nothing. The no-break space A0 is not
    // skipped, and its literal is split so that the 5 does not join the escape.
    const Case cases[] = {
        { "42", 42, 42, 42 },
        { "007", 7, 7, 7 },
        { "+5", 5, 5, 5 },
        { " \t-12 \t", -12, -12, -12 },
        { "  -7xyz", -7, -7, std::nullopt },
        { "12 a", 12, 12, std::nullopt },
        { "\n\v\f\r3", 3, 3, std::nullopt },
        { "3\r\n", 3, 3, std::nullopt },
        { "\xA0"
          "5",
            std::nullopt, std::nullopt, std::nullopt },
        { "", std::nullopt, std::nullopt, std::nullopt },
        { "  ", std::nullopt, std::nullopt, std::nullopt },
        { "-", std::nullopt, std::nullopt, std::nullopt },
        { "- 5", std::nullopt, std::nullopt, std::nullopt },
        { "x1", std::nullopt, std::nullopt, std::nullopt },
        { "2147483647", INT_MAX, INT_MAX, INT_MAX },
        { "-2147483648", INT_MIN, INT_MIN, INT_MIN },
        { "2147483648", INT_MAX, std::nullopt, std::nullopt },
        { "-2147483649", INT_MIN, std::nullopt, std::nullopt },
        { "99999999999999999999999999", INT_MAX, std::nullopt, std::nullopt },
        { "-99999999999999999999999999", INT_MIN, std::nullopt, std::nullopt },
    };
    for (const Case& c : cases) {
        // Names the text in the failure message, since the three checks share their lines among
        // all cases.
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(decimal::leadingInteger(c.text, OutOfRange::Clamped), c.clamped);
        EXPECT_EQ(decimal::leadingInteger(c.text, OutOfRange::NoNumber), c.noNumber);
        EXPECT_EQ(decimal::wholeInteger(c.text, Blanks::SpacesAndTabs), c.typed);
    }
}

TEST(LeadingInteger, SpacesAndTabsAloneLeaveOtherWhiteSpaceUnskipped)
{
    EXPECT_EQ(decimal::leadingInteger("\r\n8", OutOfRange::NoNumber, Blanks::SpacesAndTabs), std::nullopt);
    // The carriage return after the 8 does no harm, because leadingInteger() ignores what follows
    // the number.
    EXPECT_EQ(decimal::leadingInteger(" \t8\r", OutOfRange::NoNumber, Blanks::SpacesAndTabs), 8);
    EXPECT_EQ(decimal::wholeInteger("\r\n8\f", Blanks::WhiteSpace), 8);
}
