/*
 * Compares the computed class statistics with figures worked out by hand, first on the shared
 * class of five, then on a tiny class where some figures cannot exist. Discrimination and
 * reliability are optional, so the tests check that they are present before reading them.
 */
#include "FiveStudents.h"

#include "creator/answers/QuestionStatistics.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(QuestionStatistics, GiveTheFiguresWorkedOutByHandOnAClassOfFive)
{
    const ClassStatistics statistics = ComputeClassStatistics(FiveStudents(), { "A", "B", "C", "D" }, 4);

    ASSERT_EQ(statistics.pageCount, 5);
    ASSERT_EQ(statistics.questions.size(), 4u);
    // One row per question, one column per answer letter; a row and its blank count add up to the
    // five pages, as in Q3: 2 + 0 + 2 + 0 + 1. The fifth student's unsettled "B?" counts as B in
    // Q1.
    const std::vector<std::vector<int>> choices { { 4, 1, 0, 0 }, { 0, 3, 2, 0 }, { 2, 0, 2, 0 }, { 2, 1, 0, 2 } };
    const std::vector<int> blanks { 0, 0, 1, 0 };
    // Despite the name, this is the share of right answers, so a higher figure means an easier
    // question.
    const std::vector<double> difficulties { 0.8, 0.6, 0.4, 0.4 };
    // Each question against the rest of the mark, the sums of products and squares of the deviations:
    // Q1 rest 3 2 1 0 1: 0.4 / sqrt(0.8 * 5.2); Q2 rest 3 2 1 1 1: 1.2 / sqrt(1.2 * 3.2);
    // Q3 rest 3 2 2 1 1: 1.4 / sqrt(1.2 * 2.8); Q4 rest 3 3 2 1 0: -0.6 / sqrt(1.2 * 6.8).
    const std::vector<double> discriminations { 0.4 / std::sqrt(0.8 * 5.2), 1.2 / std::sqrt(1.2 * 3.2),
        1.4 / std::sqrt(1.2 * 2.8), -0.6 / std::sqrt(1.2 * 6.8) };
    for (std::size_t q = 0; q < 4; ++q) {
        const QuestionStatistics& figures = statistics.questions[q];
        EXPECT_EQ(figures.choices, choices[q]) << "Q" << q + 1;
        EXPECT_EQ(figures.blank, blanks[q]) << "Q" << q + 1;
        EXPECT_DOUBLE_EQ(figures.difficulty, difficulties[q]) << "Q" << q + 1;
        ASSERT_TRUE(figures.discrimination) << "Q" << q + 1;
        EXPECT_NEAR(*figures.discrimination, discriminations[q], 1e-12) << "Q" << q + 1;
        EXPECT_EQ(figures.suspicious, q == 3) << "Q" << q + 1;
    }
    // KR-20: 4/3 * (1 - (.16 + .24 + .24 + .24) / 1.36) = 8/17.
    ASSERT_TRUE(statistics.reliability);
    EXPECT_NEAR(*statistics.reliability, 8.0 / 17.0, 1e-12);
}

TEST(QuestionStatistics, ARightAnswerNobodyGaveIsSuspectAndFiguresWithoutSpreadAreNone)
{
    AnswersTable table;
    table.questionCount = 1;
    // The settled "-" overrides the B that was read and makes the second page blank, so B counts
    // 0. Nobody chose E: both marks are 0, and without variance there is nothing to divide by.
    table.pages = { Page({ "A" }), Page({ "B" }, { "-" }) };

    const ClassStatistics statistics = ComputeClassStatistics(table, { "E" }, 5);

    const QuestionStatistics& figures = statistics.questions.at(0);
    EXPECT_EQ(figures.choices, (std::vector<int> { 1, 0, 0, 0, 0 }));
    EXPECT_EQ(figures.blank, 1);
    EXPECT_EQ(figures.right, 0);
    EXPECT_TRUE(figures.suspicious);
    EXPECT_FALSE(figures.discrimination);
    EXPECT_FALSE(statistics.reliability);
}

} // namespace
