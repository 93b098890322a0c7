/*
 * Checks how ClassMarks joins the marked pages to the class list: a row for each student in list
 * order, then the pages whose number is unknown or unread.
 */
#include "creator/reader/ClassMarks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

TEST(ClassMarks, StudentsComeInTheirFileOrderAbsentOnesIncludedAndUnknownPagesLast)
{
    const std::vector<StudentRecord> students { { 10, "Ana", "ROSS" }, { 11, "Ben", "KING" }, { 12, "Cy", "LEE" } };
    // The pages come out of order, 12 before 10, and student 11 has none, so row order cannot come
    // from the pages.
    const std::vector<MarkedPage> pages { { 12, 5, false, "p1.png" }, { 99, 3, true, "p2.png" }, { std::nullopt, 1, true, "p3.png" },
        { 10, 4, false, "p4.png" } };

    const std::vector<MarksRow> rows = ClassMarks(pages, students, 6);

    // Three students plus two pages that match nobody.
    ASSERT_EQ(rows.size(), 5u);
    const std::vector<std::tuple<std::string, std::string, bool, int, std::string>> seen = [&] {
        std::vector<std::tuple<std::string, std::string, bool, int, std::string>> out;
        for (const MarksRow& row : rows)
            out.emplace_back(row.number, row.familyName, row.absent, row.right, row.link);
        return out;
    }();
    const decltype(seen) expected { { "10", "ROSS", false, 4, "p4.png" }, { "11", "KING", true, 0, "" },
        { "12", "LEE", false, 5, "p1.png" }, { "99", "?", false, 3, "p2.png" }, { "?", "?", false, 1, "p3.png" } };
    EXPECT_EQ(seen, expected);
}
