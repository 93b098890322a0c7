#include "creator/correction/CorrectionReview.h"

#include <gtest/gtest.h>

namespace {

constexpr BoxState E = BoxState::Empty, F = BoxState::Filled, D = BoxState::Doubt;

ReviewPage Page(std::string number, std::vector<std::vector<BoxState>> boxes, std::vector<std::string> letters)
{
    ReviewPage page;
    page.row.number = std::move(number);
    page.row.answers = std::move(letters);
    page.boxes = std::move(boxes);
    return page;
}

// Two questions of three answers, key A and BC, three pages in the order read:
//   page 0  number 12  Q1 A        Q2 BC   no doubt        points 2
//   page 1  number 13  Q1 A, B?    Q2 B    a doubt on Q1   points 1 (Q1 counts as A)
//   page 2  number 1?  Q1 none     Q2 BC   a doubtful digit  points 1
CorrectionReview ThreePages()
{
    return CorrectionReview({
                                Page("12", { { F, E, E }, { E, F, F } }, { "A", "BC" }),
                                Page("13", { { F, D, E }, { E, F, E } }, { "A?", "B" }),
                                Page("1?", { { E, E, E }, { E, F, F } }, { "", "BC" }),
                            },
        { "A", "BC" });
}

TEST(CorrectionReview, ListsThePagesWithDoubtsFirstAndTheirFiguresAsRead)
{
    const CorrectionReview review = ThreePages();

    ASSERT_EQ(review.pageCount(), 3u);
    EXPECT_EQ((std::vector<std::size_t> { review.pageInRow(0), review.pageInRow(1), review.pageInRow(2) }),
        (std::vector<std::size_t> { 1, 2, 0 }));
    EXPECT_EQ((std::vector<int> { review.points(0), review.points(1), review.points(2) }), (std::vector<int> { 2, 1, 1 }));
    EXPECT_EQ((std::vector<int> { review.doubts(0), review.doubts(1), review.doubts(2) }), (std::vector<int> { 0, 1, 1 }));
    EXPECT_EQ(review.mark(0), "20.00");
    EXPECT_EQ(review.mark(1), "10.00");
    EXPECT_EQ(review.look(1, 0, 1), BoxLook::Doubt);
    EXPECT_EQ(review.look(1, 0, 0), BoxLook::Chosen);
    EXPECT_EQ(review.look(1, 0, 2), BoxLook::NotChosen);
    EXPECT_TRUE(review.isKey(1, 1));
    EXPECT_FALSE(review.isKey(1, 0));
}

TEST(CorrectionReview, AClickOnABoxSettlesItsQuestionAndThePointsFollow)
{
    struct Case {
        std::size_t page;
        int question;
        int answer;
        std::string settled;
        BoxLook look;
        int points;
        int doubts;
    } cases[] = {
        { 1, 0, 1, "AB", BoxLook::Chosen, 0, 0 }, // the doubt is chosen, beside A: Q1 is wrong
        { 0, 0, 0, "-", BoxLook::NotChosen, 1, 0 }, // the only box chosen is given up: no box
        { 2, 0, 0, "A", BoxLook::Chosen, 2, 1 }, // the number is still in doubt
        { 1, 1, 2, "BC", BoxLook::Chosen, 2, 1 }, // Q1's doubt is left as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " Q" << c.question + 1 << " " << char('A' + c.answer));
        CorrectionReview review = ThreePages();

        review.toggle(c.page, c.question, c.answer);

        EXPECT_EQ(review.row(c.page).settledAnswers.at(static_cast<std::size_t>(c.question)), c.settled);
        EXPECT_EQ(review.look(c.page, c.question, c.answer), c.look);
        EXPECT_EQ(review.points(c.page), c.points);
        EXPECT_EQ(review.doubts(c.page), c.doubts);
    }
}

TEST(CorrectionReview, AToggleTwiceGivesTheBoxBackAsChosenOrNot)
{
    CorrectionReview review = ThreePages();
    review.toggle(0, 1, 1);
    review.toggle(0, 1, 1);
    EXPECT_EQ(review.row(0).settledAnswers[1], "BC");
    EXPECT_EQ(review.points(0), 2);
}

TEST(CorrectionReview, NextDoubtWrapsRoundAndEndsOnceEveryDoubtIsSettled)
{
    CorrectionReview review = ThreePages();
    EXPECT_EQ(review.nextDoubtRow(std::nullopt), 0u);
    EXPECT_EQ(review.nextDoubtRow(1), 0u);

    review.toggle(1, 0, 1);
    EXPECT_EQ(review.nextDoubtRow(0), 1u);
    EXPECT_EQ(review.nextDoubtRow(1), 1u) << "the only page left with a doubt is found again";

    review.setNumber(2, "14");
    EXPECT_EQ(review.number(2), "14");
    EXPECT_EQ(review.nextDoubtRow(1), std::nullopt);
    EXPECT_EQ(review.pageInRow(0), 1u) << "rows keep their places while the teacher works";

    review.setNumber(2, "");
    EXPECT_EQ(review.number(2), "1?");
    EXPECT_EQ(review.nextDoubtRow(std::nullopt), 1u);
}

// What an earlier answers file settled is shown as settled, and counts in the order and the points.
TEST(CorrectionReview, SettledCellsOfAnEarlierFileAreShownAndCounted)
{
    ReviewPage page = Page("13", { { F, D, E }, { E, F, E } }, { "A?", "B" });
    page.row.settledAnswers = { "C", "" };
    const CorrectionReview review({ page }, { "C", "BC" });

    EXPECT_EQ(review.look(0, 0, 2), BoxLook::Chosen);
    EXPECT_EQ(review.look(0, 0, 0), BoxLook::NotChosen);
    EXPECT_EQ(review.look(0, 0, 1), BoxLook::NotChosen);
    EXPECT_EQ(review.doubts(0), 0);
    EXPECT_EQ(review.points(0), 1);
}

// The answers file keeps the reading beside the teacher's decisions, so that a new reading of the
// same scans finds them again.
TEST(CorrectionReview, TheAnswersFileHoldsTheReadingTheSettledCellsAndThePoints)
{
    CorrectionReview review = ThreePages();
    review.toggle(1, 0, 1);
    review.setNumber(2, "14");
    LanguageCode language;
    language.assign("EN");

    AnswersFileProblem problem;
    const std::optional<AnswersTable> read = AnswersFile::read(AnswersFile::bytes(review.answers(), language), problem);

    ASSERT_TRUE(read);
    ASSERT_EQ(read->pages.size(), 3u);
    EXPECT_EQ(read->pages[1].answers, (std::vector<std::string> { "A?", "B" }));
    EXPECT_EQ(read->pages[1].settledAnswers, (std::vector<std::string> { "AB", "" }));
    EXPECT_EQ(read->pages[1].points, 0);
    EXPECT_EQ(read->pages[2].number, "1?");
    EXPECT_EQ(read->pages[2].settledNumber, "14");
    EXPECT_EQ(read->pages[0].points, 2);
}

} // namespace
