/*
 * Exercises the marks editor as a sequence of calls on a RecordedEditor: a test fills the table,
 * calls an editing operation, then compares the stored rows with the messages and cell changes
 * recorded on the way. The table holds the marks as text, so comma decimals and unreadable numbers
 * reach the operations unchanged. An edit names a list row and a list column, whereas Row() and
 * Numbers() follow the table, and the two numberings part once a row is deleted. Typed marks,
 * raises, roundings, sorts and deletions are checked mostly through tables of cases, with a new
 * editor for each case.
 */
#include "MarksRecorders.h"

#include "students/marks/CMarkListing.h"
#include "students/marks/MarkRounding.h"
#include "students/marks/MarkStatistics.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// With these short names an expected CListCell reads as column, text, kind, text colour and
// background. The default colour stands for a cell that has been given no colour of its own.
constexpr auto E = CellKind::Editable;
constexpr auto R = CellKind::ReadOnly;
constexpr int D = kListDefaultColour;
// The three backgrounds go with the verdicts: pass, fail and absent. Only the verdict cell takes
// them; the mark and raw mark cells beside it keep the default.
constexpr int kPassBackground = Rgb(215, 238, 255);
constexpr int kFailBackground = Rgb(255, 155, 155);
constexpr int kAbsentBackground = Rgb(255, 255, 155);

// The tests fill this by position, as in { "1", "13.50", "ADMIS", "27/40" }. All members are
// strings, so a member inserted in the middle would compile and silently shift the texts into the
// wrong fields.
struct RowTexts {
    std::string number;
    std::string mark;
    std::string verdict;
    // With this maximum of 40 a raw mark is twice the mark out of 20, which makes the expected
    // values easy to check.
    std::string rawMark = "20/40";
    std::string name = "NOM";
    std::string doubt = "non";
    std::string paper = "0001";
};

// Puts the row straight into the table, with no checks and no list cell written. The verdict is
// stored as given, so a test can start from one that disagrees with the mark and see whether the
// operation works it out again.
void Add(CMarksEditor& editor, const RowTexts& texts)
{
    auto row = std::make_unique<CMarkRow>();
    row->m_strNumber = texts.number;
    row->m_strMark = texts.mark;
    row->m_strVerdict = texts.verdict;
    row->m_strRawMark = texts.rawMark;
    row->m_strName = texts.name;
    row->m_strFirstName = "Prénom"_w1252;
    row->m_strDoubt = texts.doubt;
    row->m_strPaper = texts.paper;
    editor.m_table.Add(std::move(row));
}

// Joins the student numbers in table order, which is how the sort tests read their result. An
// empty table gives an empty text.
std::string Numbers(const CMarksEditor& editor)
{
    std::string numbers;
    for (int i = 0; i < editor.m_table.GetCount(); ++i)
        numbers += (i ? " " : "") + editor.m_table.GetAt(i)->m_strNumber;
    return numbers;
}

// The refusal expected from an editor created without a language, which therefore speaks French.
ShownMessage FrenchMarkMessage()
{
    return { std::string("La note doit être comprise entre 0 et 20 ou -1 pour un candidat défaillant"_w1252), "Erreur",
        MessageIcon::Error };
}

} // namespace

TEST(MarkCheck, ATypedMarkIsKeptAsTypedWithItsVerdictOrRefused)
{
    // Too many digits for a double either way: the first reads as 0, the second as too large.
    const std::string tinyMark = "0." + std::string(330, '0') + "1";
    // The exponent brings 10 to the power 400 down to 10 to the power 395, still far above the
    // largest double of about 1.8e308, so the mark is refused as out of range.
    const std::string hugeMark = "1" + std::string(400, '0') + "e-5";
    // The verdict's background is the one its cell shows afterwards; a refused mark leaves the cell as it was.
    struct Case {
        // Two cases borrow c_str() from the strings above, which must therefore outlive the table.
        const char* typed;
        bool accepted;
        const char* mark;
        const char* verdict;
        int verdictBackground;
        const char* rawMark;
    };
    // The raw mark is cut, not rounded: 9.99 * 40 / 20 = 19.98 gives 19, and 15.9 gives 31.8 and
    // so 31. An accepted text is stored as typed, spaces and comma included, except that -1, also
    // written -1,0, becomes 0.00 with the absent verdict. A refused text leaves the starting
    // values 13.50, ADMIS and 27/40.
    const Case cases[] = {
        { "20", true, "20", "ADMIS", kPassBackground, "40/40" },
        { "20.01", false, "13.50", "ADMIS", kPassBackground, "27/40" },
        { "0", true, "0", "REFUSE", kFailBackground, "0/40" },
        { "-1", true, "0.00", "DEFAILLANT", kAbsentBackground, "0/40" },
        { "-2", false, "13.50", "ADMIS", kPassBackground, "27/40" },
        { "9.99", true, "9.99", "REFUSE", kFailBackground, "19/40" },
        { "10", true, "10", "ADMIS", kPassBackground, "20/40" },
        { "12,5", true, "12,5", "ADMIS", kPassBackground, "25/40" },
        { " 9,5 ", true, " 9,5 ", "REFUSE", kFailBackground, "19/40" },
        { "-1,0", true, "0.00", "DEFAILLANT", kAbsentBackground, "0/40" },
        { "15", true, "15", "ADMIS", kPassBackground, "30/40" },
        { "15.9", true, "15.9", "ADMIS", kPassBackground, "31/40" },
        { tinyMark.c_str(), true, tinyMark.c_str(), "REFUSE", kFailBackground, "0/40" },
        { hugeMark.c_str(), false, "13.50", "ADMIS", kPassBackground, "27/40" },
        { "abc", false, "13.50", "ADMIS", kPassBackground, "27/40" },
        { "12abc", false, "13.50", "ADMIS", kPassBackground, "27/40" },
        { "", false, "13.50", "ADMIS", kPassBackground, "27/40" },
        { "inf", false, "13.50", "ADMIS", kPassBackground, "27/40" },
        { "nan", false, "13.50", "ADMIS", kPassBackground, "27/40" },
        { "0x10", false, "13.50", "ADMIS", kPassBackground, "27/40" },
        { "1e999", false, "13.50", "ADMIS", kPassBackground, "27/40" },
        { "12,5,0", false, "13.50", "ADMIS", kPassBackground, "27/40" },
    };
    for (const auto& c : cases) {
        // A new editor for each case keeps the message list and the cell count from carrying over.
        RecordedEditor recorded;
        Add(recorded.editor, { "1", "13.50", "ADMIS", "27/40" });
        recorded.EndLabelEdit(0, kColumnMark, c.typed);
        const CMarkRow& row = recorded.Row(0);
        EXPECT_EQ(row.m_strMark, c.mark) << c.typed;
        EXPECT_EQ(row.m_strVerdict, c.verdict) << c.typed;
        EXPECT_EQ(row.m_strRawMark, c.rawMark) << c.typed;
        // A refusal gives one message and rewrites one cell, the mark, with the text still stored
        // in the table. The count of 1 proves that neither the verdict nor the raw mark was
        // touched.
        if (!c.accepted) {
            EXPECT_EQ(recorded.messages.shown, std::vector<ShownMessage> { FrenchMarkMessage() }) << c.typed;
            EXPECT_EQ(recorded.list.Count(), 1u) << c.typed;
            EXPECT_EQ(*recorded.list.CellAt(0, 4), (CListCell { 4, "13.50", E, D, D })) << c.typed;
            // The checks below dereference the verdict and raw mark cells. After a refusal those
            // were not written, and CellAt gives a null pointer for an unwritten cell.
            continue;
        }
        EXPECT_TRUE(recorded.messages.shown.empty()) << c.typed;
        EXPECT_EQ(*recorded.list.CellAt(0, 5), (CListCell { 5, c.verdict, R, D, c.verdictBackground })) << c.typed;
        EXPECT_EQ(*recorded.list.CellAt(0, 3), (CListCell { 3, c.rawMark, R, D, D })) << c.typed;
        EXPECT_EQ(*recorded.list.CellAt(0, 4), (CListCell { 4, c.mark, E, D, D })) << c.typed << ": the typed text, or 0.00 for -1";
    }
}

TEST(MarkCheck, TheRefusalIsWordedInTheInterfaceLanguage)
{
    // Each case is an array of one message, so that cases[i] and cases[i] + 1 form the iterator
    // range from which the expected vector is built. The entries pair by index with the languages
    // below, and the loop's bound of 2 must follow both arrays.
    const ShownMessage cases[][1] = {
        { { "Mark but be in the interval [0  20] or -1 pour a not present student", "Error", MessageIcon::Error } },
        { { std::string("La nota tiene que colocarse en el intervalo [0 - 20] o -1 para un estudiante que no se presentó"_w1252),
            "Error", MessageIcon::Error } },
    };
    const char* languages[] = { "EN", "ES" };
    for (int i = 0; i < 2; ++i) {
        RecordedEditor recorded(languages[i]);
        Add(recorded.editor, { "1", "13.50", "ACCEPTED" });
        recorded.EndLabelEdit(0, kColumnMark, "21");
        EXPECT_EQ(recorded.messages.shown, std::vector<ShownMessage>(cases[i], cases[i] + 1));
    }
}

// The mark is scaled by the number read after the first slash, and the text after that slash is
// kept as it was.
TEST(MarkCheck, TheRawMarkIsRescaledOnTheMaximumAfterTheFirstSlash)
{
    struct Case {
        const char* rawMark;
        const char* typed;
        const char* rescaled;
    };
    // Worked through: 12.25 * 30 / 20 = 18.375 gives 18/30. Without a slash the whole text is the
    // maximum, so 15 on "40" gives 30/40. "sans" counts as a maximum of 0 but stays in the text.
    // In "3/40/2" the number read is 40, hence 20, followed by the untouched "/40/2".
    const Case cases[] = {
        { "27/40", "13.5", "27/40" },
        { "9/30", "12.25", "18/30" },
        { "40", "15", "30/40" },
        { "sans", "15", "0/sans" },
        { "3/40/2", "10", "20/40/2" },
    };
    for (const auto& c : cases) {
        RecordedEditor recorded;
        Add(recorded.editor, { "1", "5", "REFUSE", c.rawMark });
        recorded.EndLabelEdit(0, kColumnMark, c.typed);
        EXPECT_EQ(recorded.Row(0).m_strRawMark, c.rescaled) << c.rawMark << " " << c.typed;
    }
}

TEST(MarkCheck, AMarkTypedWithACommaCountsWithItsFraction)
{
    RecordedEditor recorded;
    Add(recorded.editor, { "1", "10.00", "ADMIS" });
    Add(recorded.editor, { "2", "0.00", "DEFAILLANT" });
    Add(recorded.editor, { "3", "9.00", "REFUSE" });
    recorded.EndLabelEdit(0, kColumnMark, "12,5");
    EXPECT_EQ(recorded.Row(0).m_strMark, "12,5");
    // (12.5 + 9) / 2 = 10.75. The absent student is left out of the average, and a comma that cut
    // the number at 12 would give 10.5.
    EXPECT_DOUBLE_EQ(AverageMark(recorded.editor.m_table), 10.75);
    recorded.editor.SortByColumn(kColumnMark);
    // Best mark first, so the absent student's 0.00 moves from the second place to the last. From
    // here on, row 1 is student 3.
    EXPECT_EQ(Numbers(recorded.editor), "1 3 2");
    // The -1 means that no rounding is chosen. The raise gives 12.5 + 2.5 = 15 and 9 + 2.5 = 11.5,
    // both written back with a point and two decimals.
    recorded.UpdateMarks("2,5", -1);
    EXPECT_EQ(recorded.Row(0).m_strMark, "15.00");
    EXPECT_EQ(recorded.Row(1).m_strMark, "11.50");
}

// Marks of the file that are not finite numbers are left out of every operation: the raise and the
// rounding leave them, the average counts them nowhere and the sort puts them last.
TEST(MarkCheck, MarksOfTheFileThatAreNotFiniteNumbersAreLeftOutOfEveryOperation)
{
    // The C library's number reading takes the words for infinity and NaN in either case, and
    // 1e999 overflows to infinity. A successful conversion is therefore not enough to make a text
    // a mark.
    const char* notNumbers[] = { "inf", "-inf", "INF", "1e999", "-1e999", "nan", "NaN", "infinity" };
    for (const char* mark : notNumbers) {
        RecordedEditor recorded;
        Add(recorded.editor, { "1", mark, "ADMIS", "27/40" });
        Add(recorded.editor, { "2", "8.00", "REFUSE" });
        Add(recorded.editor, { "3", "12.00", "ADMIS" });
        // Only 8 and 12 count. Taking the first row as a 0 would give about 6.67.
        EXPECT_DOUBLE_EQ(AverageMark(recorded.editor.m_table), 10.0) << mark;
        recorded.editor.SortByColumn(kColumnMark);
        EXPECT_EQ(Numbers(recorded.editor), "3 2 1") << mark;
        // Two updates in turn: rule 4 without points, then 3 points without a rule. Student 3 goes
        // from 12 to 13 to 16, and student 2 from 8 to 9 to 12. The sort above has put them in
        // rows 0 and 1.
        for (int rounding : { 4, -1 })
            recorded.UpdateMarks(rounding < 0 ? "3" : "", rounding);
        EXPECT_EQ(recorded.Row(0).m_strMark, "16.00") << mark;
        EXPECT_EQ(recorded.Row(1).m_strMark, "12.00") << mark;
        EXPECT_EQ(recorded.Row(2).m_strMark, mark) << "left for the teacher to type";
        EXPECT_EQ(recorded.Row(2).m_strRawMark, "27/40") << mark;
    }
}

// Rules 0 to 2 go to the nearest point, half and quarter, 3 and 4 to the point below and above, 5
// and 6 to the half, 7 and 8 to the quarter. The number is the position of the choice in the
// dialog's rounding box, so reordering that box would change which rule is applied.
TEST(RoundMark, EachRuleBelowOnAndAboveItsSteps)
{
    struct Case {
        int rule;
        double mark;
        double rounded;
    };
    // A mark halfway between two steps goes up: 12.25 becomes 12.5 under rule 1. The rules that
    // round up move on even from an exact step, so 12.0 becomes 13.0 under rule 4 and 12.25 under
    // rule 8. A number outside 0 to 8 leaves the mark as it is.
    const Case cases[] = {
        { 0, 12.0, 12.0 }, { 0, 12.49, 12.0 }, { 0, 12.5, 13.0 }, { 0, 12.51, 13.0 },
        { 1, 12.24, 12.0 }, { 1, 12.25, 12.5 }, { 1, 12.74, 12.5 }, { 1, 12.75, 13.0 },
        { 2, 12.124, 12.0 }, { 2, 12.125, 12.25 }, { 2, 12.374, 12.25 }, { 2, 12.375, 12.5 },
        { 2, 12.624, 12.5 }, { 2, 12.625, 12.75 }, { 2, 12.874, 12.75 }, { 2, 12.875, 13.0 },
        { 3, 12.0, 12.0 }, { 3, 12.99, 12.0 },
        { 4, 12.0, 13.0 }, { 4, 12.01, 13.0 }, { 4, 12.99, 13.0 },
        { 5, 12.0, 12.0 }, { 5, 12.49, 12.0 }, { 5, 12.5, 12.5 }, { 5, 12.99, 12.5 },
        { 6, 12.0, 12.5 }, { 6, 12.49, 12.5 }, { 6, 12.5, 13.0 }, { 6, 12.99, 13.0 },
        { 7, 12.0, 12.0 }, { 7, 12.24, 12.0 }, { 7, 12.25, 12.25 }, { 7, 12.49, 12.25 }, { 7, 12.5, 12.5 },
        { 7, 12.74, 12.5 }, { 7, 12.75, 12.75 }, { 7, 12.99, 12.75 },
        { 8, 12.0, 12.25 }, { 8, 12.24, 12.25 }, { 8, 12.25, 12.5 }, { 8, 12.49, 12.5 }, { 8, 12.5, 12.75 },
        { 8, 12.74, 12.75 }, { 8, 12.75, 13.0 }, { 8, 12.99, 13.0 },
        { -1, 12.34, 12.34 }, { 9, 12.34, 12.34 },
        // A negative mark is rounded to its own neighbouring steps.
        { 0, -0.3, 0.0 }, { 3, -0.3, -1.0 }, { 4, -0.3, 0.0 }, { 8, -0.3, -0.25 },
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundMark(c.mark, c.rule), c.rounded) << "rule " << c.rule << " on " << c.mark;
}

// A raise adds the points, limits the sum to 0 to 20, writes it with two decimals, then derives
// the verdict and the raw mark from the result.
TEST(UpdateMarks, RaisingRewritesEveryMarkNotAbsentAndClampsIt)
{
    struct Case {
        const char* points;
        std::vector<std::string> marks;
        std::vector<std::string> verdicts;
        std::vector<std::string> rawMarks;
    };
    // With 3 points, 18.5 becomes 21.5 and is held at 20.00, and 7 reaches 10.00, the lowest pass.
    // With -5, 3 becomes -2 and is held at 0.00 but stays REFUSE: only the verdict tells it from
    // the absent student's 0.00.
    const Case cases[] = {
        { "3", { "20.00", "10.00", "0.00", "6.00" }, { "ADMIS", "ADMIS", "DEFAILLANT", "REFUSE" },
            { "40/40", "20/40", "0/40", "12/40" } },
        { "-5", { "13.50", "2.00", "0.00", "0.00" }, { "ADMIS", "REFUSE", "DEFAILLANT", "REFUSE" },
            { "27/40", "4/40", "0/40", "0/40" } },
        { "2,5", { "20.00", "9.50", "0.00", "5.50" }, { "ADMIS", "REFUSE", "DEFAILLANT", "REFUSE" },
            { "40/40", "19/40", "0/40", "11/40" } },
    };
    for (const auto& c : cases) {
        RecordedEditor recorded;
        Add(recorded.editor, { "1", "18.5", "ADMIS", "37/40" });
        Add(recorded.editor, { "2", "7", "REFUSE", "14/40" });
        Add(recorded.editor, { "3", "0.00", "DEFAILLANT", "0/40" });
        Add(recorded.editor, { "4", "3", "REFUSE", "6/40" });
        // Rule 3 is passed along with the points and must have no effect: applied after the 2,5
        // raise, it would turn 9.50 into 9.00.
        const MarksUpdate update = recorded.UpdateMarks(c.points, 3);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(recorded.Row(i).m_strMark, c.marks[i]) << c.points << " row " << i;
            EXPECT_EQ(recorded.Row(i).m_strVerdict, c.verdicts[i]) << c.points << " row " << i;
            EXPECT_EQ(recorded.Row(i).m_strRawMark, c.rawMarks[i]) << c.points << " row " << i;
        }
        EXPECT_EQ(*recorded.list.CellAt(0, 4), (CListCell { 4, c.marks[0], E, D, D })) << "the mark stays editable";
        EXPECT_EQ(recorded.list.CellAt(2, 4), nullptr) << "an absent student's row is left alone";
        EXPECT_EQ(update.outcome, MarksUpdateOutcome::Updated);
        // The returned values are what the controls are to show next: an empty points box and no
        // rounding selected.
        EXPECT_EQ(update.strRaisePoints, "");
        EXPECT_EQ(update.nRounding, -1);
        EXPECT_TRUE(recorded.messages.shown.empty()) << "the closing message waits for the controls to show them cleared";
        // The closing message is a separate call, so the caller can clear its controls between the
        // update and the message.
        recorded.editor.TellMarksUpdated();
        EXPECT_EQ(recorded.messages.shown, (std::vector<ShownMessage> { { std::string("Notes mises à jour"_w1252), "", MessageIcon::None } }));
    }
}

// Points that cannot be read stop the whole update, the rounding included: rule 3 would otherwise
// turn 18.5 into 18.00. The error message comes from UpdateMarks itself, and the points are handed
// back unchanged.
TEST(UpdateMarks, PointsThatAreNotANumberChangeNothingAndAreTold)
{
    for (const char* points : { "beaucoup", "inf", "nan", "1e999", "0x10", "2,5,0" }) {
        RecordedEditor recorded;
        Add(recorded.editor, { "1", "18.5", "ADMIS", "37/40" });
        const MarksUpdate update = recorded.UpdateMarks(points, 3);
        EXPECT_EQ(update.outcome, MarksUpdateOutcome::PointsNotNumber) << points;
        EXPECT_EQ(recorded.Row(0).m_strMark, "18.5") << points;
        EXPECT_EQ(update.strRaisePoints, points) << "the teacher corrects the points rather than typing them again";
        EXPECT_EQ(recorded.messages.shown,
            (std::vector<ShownMessage> { { std::string("Le nombre de points n'est pas un nombre : aucune note n'a été changée."_w1252),
                "Erreur", MessageIcon::Error } }))
            << points;
    }
}

TEST(UpdateMarks, RoundingAppliesTheChosenRuleAndVerdictsTakeTheInterfaceWords)
{
    struct Case {
        const char* language;
        int rule;
        const char* mark;
        const char* rounded;
        const char* verdict;
    };
    // Rows start with ADMIS whatever their mark, so REFUSE on 9.49 shows that the verdict is
    // worked out again. Rule 4 takes 20.00 to 21, which is held at 20.00. With neither points nor
    // a rule the marks are still rewritten with two decimals: 9.499 becomes 9.50.
    const Case cases[] = {
        { "FR", 4, "12.00", "13.00", "ADMIS" },
        { "FR", 3, "12.00", "12.00", "ADMIS" },
        { "FR", 0, "12.49", "12.00", "ADMIS" },
        { "FR", 1, "12.74", "12.50", "ADMIS" },
        { "FR", 2, "12.125", "12.25", "ADMIS" },
        { "FR", 4, "20.00", "20.00", "ADMIS" },
        { "FR", 0, "9.49", "9.00", "REFUSE" },
        { "FR", -1, "9.499", "9.50", "REFUSE" },
        { "EN", 6, "9.5", "10.00", "ACCEPTED" },
        { "ES", 3, "9.99", "9.00", "SUSPENDIDO" },
    };
    for (const auto& c : cases) {
        RecordedEditor recorded(c.language);
        Add(recorded.editor, { "1", c.mark, "ADMIS", "20/40" });
        recorded.UpdateMarks("", c.rule);
        EXPECT_EQ(recorded.Row(0).m_strMark, c.rounded) << c.language << " rule " << c.rule << " on " << c.mark;
        EXPECT_EQ(recorded.Row(0).m_strVerdict, c.verdict) << c.language << " rule " << c.rule << " on " << c.mark;
    }
}

TEST(UpdateMarks, PointsWinOverTheRoundingChoiceAndDeletedRowsChangeUnlisted)
{
    RecordedEditor recorded;
    Add(recorded.editor, { "1", "12.30", "ADMIS" });
    Add(recorded.editor, { "2", "8.00", "REFUSE" });
    // Deletion takes the row out of the list but leaves it in the table. Table row 1 is then shown
    // as list row 0, which is why the 9.00 is looked for there and list row 1 has no cell.
    recorded.editor.DeleteListRows({ 0 });
    recorded.UpdateMarks("1", 3);
    EXPECT_EQ(recorded.Row(0).m_strMark, "13.30");
    EXPECT_EQ(recorded.Row(1).m_strMark, "9.00");
    EXPECT_EQ(recorded.list.CellAt(0, 4)->text, "9.00");
    EXPECT_EQ(recorded.list.CellAt(1, 4), nullptr);
}

TEST(SortTable, EachColumnSortsByItsKeyInTheQuicksortsOrder)
{
    struct Case {
        bool hasIdentity;
        int listColumn;
        const char* order;
    };
    // Marks sort best first, and the raw mark and verdict columns give the same order as the mark.
    // The first names are all equal, yet column 1 gives the order of the family names. Without
    // identity columns the list starts at the student number, so the same keys sit two columns
    // further left. Rows with equal keys, such as the doubts of column 6, come out as the
    // quicksort leaves them.
    const Case cases[] = {
        { true, 0, "E B C A D" },
        { true, 1, "E B C A D" },
        { true, 2, "A C D E B" },
        { true, 3, "D B A C E" },
        { true, 4, "D B A C E" },
        { true, 5, "D B A C E" },
        { true, 6, "D B A E C" },
        { true, 7, "C D A B E" },
        { true, 8, "C D A B E" },
        { false, 0, "A C D E B" },
        { false, 1, "D B A C E" },
        { false, 5, "C D A B E" },
    };
    for (const auto& c : cases) {
        RecordedEditor recorded;
        Add(recorded.editor, { "A", "12.00", "ADMIS", "", "MARTIN", "non", "0003" });
        Add(recorded.editor, { "B", "15.50", "ADMIS", "", "BERNARD", "oui", "~" });
        Add(recorded.editor, { "C", "8", "REFUSE", "", "DURAND", "", "0001" });
        Add(recorded.editor, { "D", "16", "ADMIS", "", "ZOLA", "oui", "0002" });
        Add(recorded.editor, { "E", "3.00", "REFUSE", "", "ARNAUD", "non", "~" });
        // The student numbers of the key column are texts: "10" sorts before "9".
        const char* numbers[] = { "10", "9", "11", "2", "5" };
        // Only the cases sorted by student number need these texts. In the others the letters stay
        // in the number field and name the rows directly.
        if (c.listColumn == 2 || (!c.hasIdentity && c.listColumn == 0)) {
            for (int i = 0; i < 5; ++i)
                recorded.Row(i).m_strNumber = numbers[i];
        }
        recorded.editor.m_bHasIdentity = c.hasIdentity;
        recorded.editor.SortByColumn(c.listColumn);
        std::string order;
        for (int i = 0; i < 5; ++i) {
            const std::string number = recorded.Row(i).m_strNumber;
            // Turns a student number back into its row letter through its place in the array: "10"
            // becomes A and "5" becomes E. A number that is not found gives index 5 and is already
            // a letter.
            const auto index = std::find(std::begin(numbers), std::end(numbers), number) - std::begin(numbers);
            order += (i ? " " : "") + (index < 5 ? std::string(1, static_cast<char>('A' + index)) : number);
        }
        EXPECT_EQ(order, c.order) << "list column " << c.listColumn << (c.hasIdentity ? " with" : " without") << " identity";
    }
}

// Compared as text, "~" comes after the digits and would send the absent student to the end. Here
// that row keeps the first place while the other three are put in order around it.
TEST(SortTable, ARowWithoutPaperNumberStaysWhereThePivotsLeaveIt)
{
    RecordedEditor recorded;
    Add(recorded.editor, { "absent", "0.00", "DEFAILLANT", "", "X", "", "~" });
    Add(recorded.editor, { "first", "10", "ADMIS", "", "X", "", "0001" });
    Add(recorded.editor, { "third", "10", "ADMIS", "", "X", "", "0003" });
    Add(recorded.editor, { "second", "10", "ADMIS", "", "X", "", "0002" });
    recorded.editor.SortByColumn(kColumnPaper);
    EXPECT_EQ(Numbers(recorded.editor), "absent first second third");
}

// Byte order would put the accented capitals after Z; each language keeps them with their letter,
// and Spanish puts Ñ after N as a letter of its own.
TEST(SortTable, FamilyNamesFollowTheOrderOfTheInterfacesLanguage)
{
    // Accents and capitals only separate names that are otherwise equal, hence BENARD, Bénard,
    // BÉNARD, all before BERNARD. In French and English NUÑA compares like NUNA and comes before
    // NUNZ.
    const std::pair<const char*, const char*> cases[] = {
        { "FR", "ADAM ÅSTRÖM BENARD Bénard BÉNARD BERNARD MARTIN NUÑA NUNZ" },
        { "EN", "ADAM ÅSTRÖM BENARD Bénard BÉNARD BERNARD MARTIN NUÑA NUNZ" },
        { "ES", "ADAM ÅSTRÖM BENARD Bénard BÉNARD BERNARD MARTIN NUNZ NUÑA" },
    };
    for (const auto& [language, order] : cases) {
        RecordedEditor recorded(language);
        for (const char* name : { "MARTIN", "BÉNARD", "NUNZ", "ÅSTRÖM", "BERNARD", "Bénard", "NUÑA", "BENARD", "ADAM" }) {
            // The table holds Windows-1252 text while the literals here are UTF-8. The name is
            // stored as the student number too, so that Numbers() shows the order, and it is
            // converted back for the comparison.
            const std::string windows1252 = cp1252::fromUtf8(name);
            Add(recorded.editor, { windows1252, "10", "ADMIS", "", windows1252 });
        }
        recorded.editor.SortByColumn(0);
        EXPECT_EQ(cp1252::toUtf8(Numbers(recorded.editor)), order) << language;
    }
}

TEST(SortTable, TheReversedDirectionTurnsEachOrderRoundButKeepsTheRowsWithoutValue)
{
    struct Case {
        int listColumn;
        const char* natural;
        const char* reversed;
    };
    // Natural order is best first for marks and ascending for names and papers. ARNAUD has both
    // the unreadable mark and the "~" paper, so the same row checks both kinds of missing value.
    const Case cases[] = {
        { 0, "ARNAUD BERNARD DURAND MARTIN ZOLA", "ZOLA MARTIN DURAND BERNARD ARNAUD" },
        { 2, "ARNAUD BERNARD DURAND MARTIN ZOLA", "ZOLA MARTIN DURAND BERNARD ARNAUD" },
        // A mark that is not a number comes last either way.
        { 4, "ZOLA BERNARD MARTIN DURAND ARNAUD", "DURAND MARTIN BERNARD ZOLA ARNAUD" },
        // The absent paper, first in the table, stays first.
        { 7, "ARNAUD DURAND ZOLA MARTIN BERNARD", "ARNAUD BERNARD MARTIN ZOLA DURAND" },
    };
    for (const Case& c : cases) {
        for (const SortDirection direction : { SortDirection::Natural, SortDirection::Reversed }) {
            // Each direction starts from the unsorted rows. Reversing a table that was already
            // sorted would not test the same path.
            RecordedEditor recorded;
            Add(recorded.editor, { "ARNAUD", "nan", "ADMIS", "", "ARNAUD", "non", "~" });
            Add(recorded.editor, { "MARTIN", "12.00", "ADMIS", "", "MARTIN", "non", "0004" });
            Add(recorded.editor, { "BERNARD", "15.50", "ADMIS", "", "BERNARD", "oui", "0005" });
            Add(recorded.editor, { "DURAND", "8", "REFUSE", "", "DURAND", "non", "0001" });
            Add(recorded.editor, { "ZOLA", "16", "ADMIS", "", "ZOLA", "oui", "0002" });
            recorded.editor.SortByColumn(c.listColumn, direction);
            EXPECT_EQ(Numbers(recorded.editor), direction == SortDirection::Natural ? c.natural : c.reversed)
                << "list column " << c.listColumn;
        }
    }
}

TEST(EndLabelEdit, NamesAndNumbersAreStoredAndTheNameCellsTurnWhite)
{
    RecordedEditor recorded;
    recorded.Read("fr-identite.htm");
    // The table gets the name in capitals, while the list cell keeps the text as typed.
    recorded.EndLabelEdit(0, 0, "lefèvre"_w1252);
    recorded.EndLabelEdit(2, 1, "Anne");
    recorded.EndLabelEdit(1, 2, "21012");
    // These are the read-only columns. An edit reported for one of them must leave both the row
    // and its cells alone.
    for (const int column : { 3, 5, 6, 7, 8 })
        recorded.EndLabelEdit(3, column, "modifié"_w1252);

    EXPECT_EQ(recorded.Row(0).m_strName, "LEFÈVRE"_w1252);
    EXPECT_TRUE(recorded.Row(0).m_bNameTyped);
    EXPECT_EQ(*recorded.list.CellAt(0, 0), (CListCell { 0, std::string("lefèvre"_w1252), E, D, kWhiteBackground }));
    EXPECT_EQ(recorded.Row(2).m_strFirstName, "Anne");
    EXPECT_EQ(*recorded.list.CellAt(2, 1), (CListCell { 1, "Anne", E, D, kWhiteBackground }));
    EXPECT_EQ(recorded.Row(1).m_strNumber, "21012");
    EXPECT_TRUE(recorded.Row(1).m_bNumberTyped);
    EXPECT_EQ(recorded.list.Count(), 2u) << "a number keeps its colours and the read-only columns change nothing";
    EXPECT_EQ(recorded.Row(3).m_strRawMark, "0/40");
    EXPECT_EQ(recorded.Row(3).m_strVerdict, "DEFAILLANT");
}

// Without the two identity columns the number is list column 0, the mark 2 and the verdict 3.
// kColumnMark stands for list column 4 and would miss the mark here.
TEST(EndLabelEdit, WithoutIdentityColumnsTheMarkIsListColumnTwo)
{
    RecordedEditor recorded;
    recorded.Read("fr-sans-identite.htm");
    recorded.EndLabelEdit(1, 2, "11");
    EXPECT_EQ(recorded.Row(1).m_strMark, "11");
    EXPECT_EQ(recorded.Row(1).m_strVerdict, "ADMIS");
    EXPECT_EQ(*recorded.list.CellAt(1, 3), (CListCell { 3, "ADMIS", R, D, kPassBackground }));
    recorded.EndLabelEdit(1, 0, "x");
    EXPECT_EQ(recorded.Row(1).m_strNumber, "x");
}

TEST(DeleteListRows, EditingAfterADeletionChangesTheStudentNowShown)
{
    RecordedEditor recorded;
    for (const char* number : { "1", "2", "3", "4", "5" })
        Add(recorded.editor, { number, "10.00", "ADMIS" });
    EXPECT_EQ(recorded.editor.DeleteListRows({ 1 }), std::vector<int> { 1 });
    // List row 1 is now table row 2, student 3. The deleted student keeps table row 1 and the mark
    // 10.00.
    recorded.EndLabelEdit(1, kColumnMark, "4");
    EXPECT_EQ(recorded.Row(2).m_strMark, "4");
    EXPECT_EQ(recorded.Row(2).m_strVerdict, "REFUSE");
    EXPECT_EQ(recorded.Row(1).m_strMark, "10.00");
    EXPECT_TRUE(recorded.Row(1).m_bDeleted);
}

TEST(DeleteListRows, SeveralSelectedRowsAreDeletedTogetherHighestFirst)
{
    RecordedEditor recorded;
    for (const char* number : { "1", "2", "3", "4", "5" })
        Add(recorded.editor, { number, "10.00", "ADMIS" });
    // The result gives the list rows removed, from the highest down. A caller that removes its own
    // rows in that order keeps the remaining indexes valid: taking 0 out first would turn row 2
    // into row 1.
    EXPECT_EQ(recorded.editor.DeleteListRows({ 0, 2 }), (std::vector<int> { 2, 0 }));
    const auto rows = recorded.editor.ListRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][2].text, "2");
    EXPECT_EQ(rows[1][2].text, "4");
    EXPECT_EQ(rows[2][2].text, "5");
    // An empty selection and a row beyond the end both delete nothing and return an empty result.
    EXPECT_EQ(recorded.editor.DeleteListRows({}), std::vector<int> {});
    EXPECT_EQ(recorded.editor.DeleteListRows({ 7 }), std::vector<int> {});
    EXPECT_EQ(recorded.editor.ListRows().size(), 3u);
}

// Both numbers overflow, and infinity plus minus infinity is NaN, which no comparison with 0 or 20
// would catch. The row must keep its text and raw mark.
TEST(UpdateMarks, AnInfiniteMarkRaisedByMinusInfinityIsLeftAsRead)
{
    RecordedEditor recorded;
    Add(recorded.editor, { "1", "1e999", "ADMIS", "37/40" });
    recorded.UpdateMarks("-1e999", 3);
    EXPECT_EQ(recorded.Row(0).m_strMark, "1e999");
    EXPECT_EQ(recorded.Row(0).m_strRawMark, "37/40");
}
