/*
 * Checks the answers file byte for byte in both directions: a table becomes comma-separated UTF-8
 * text, and such text is read back into a table or refused with a rule and a line number. Writing
 * takes a language but reading does not, so the reader has to recognise the header of any
 * supported language from the bytes alone. The round trips compare whole tables, so a field
 * dropped or altered on either side makes them fail.
 */
#include "creator/answers/AnswersFile.h"

#include "platform/text/Cp1252.h"
#include "shared/Languages.h"

#include <gtest/gtest.h>

namespace {

LanguageCode Language(const char* code)
{
    LanguageCode language;
    language.assign(code);
    return language;
}

AnswersTable TwoPages()
{
    AnswersTable table;
    table.questionCount = 3;
    // The comma and the quotes in the name force a quoted field with its inner quotes doubled. The
    // name is held in Windows-1252, where é is one byte; the file must show it as the two bytes C3
    // A9.
    table.pages.push_back({ "scans/lot 1.tif", 2, "0000001?", std::string("Dupré, \"Zoé\""_w1252), { "A", "", "B?D" },
        1.5, "", { "", "", "" } });
    // The line break in the scan name must stay inside its quotes instead of ending the row. The
    // points, a whole 2, are written without a decimal part.
    table.pages.push_back({ "a\nb.png", 1, "", "", { "ABCDE", "?", "C" }, 2, "00000042", { "", "AB", "-" } });
    return table;
}

TEST(AnswersFileTest, WritesTheHeaderAndRowsInTheLanguage)
{
    const std::string expected = "\xEF\xBB\xBF"
                                 "Scan,Page,Number,Name,Q1,Q2,Q3,Points,Settled number,Settled Q1,Settled Q2,Settled Q3\r\n"
                                 "scans/lot 1.tif,2,0000001?,\"Dupr\xC3\xA9, \"\"Zo\xC3\xA9\"\"\",A,,B?D,1.5,,,,\r\n"
                                 "\"a\nb.png\",1,,,ABCDE,?,C,2,00000042,,AB,-\r\n";
    EXPECT_EQ(AnswersFile::bytes(TwoPages(), Language("EN")), expected);
}

TEST(AnswersFileTest, NamesAndHeaderWordsFollowTheLanguage)
{
    const struct {
        const char* code;
        std::string_view suffix;
        std::string_view header;
    } cases[] = {
        { "FR", " - réponses.csv"_w1252,
            "Scan,Page,Numéro,Nom,Q1,Points,Numéro corrigé,Corrigé Q1\r\n" },
        { "EN", " - answers.csv", "Scan,Page,Number,Name,Q1,Points,Settled number,Settled Q1\r\n" },
        { "ES", " - respuestas.csv", "Escaneo,Página,Número,Nombre,P1,Puntos,Número corregido,Corregido P1\r\n" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnswersFile::suffix(Language(c.code)), c.suffix) << c.code;
        // A table with one question and no pages still gives the byte order mark and a full
        // header, so the header can be compared alone. Spanish also changes the question prefix,
        // from Q1 to P1.
        EXPECT_EQ(AnswersFile::bytes({ 1, {} }, Language(c.code)), "\xEF\xBB\xBF" + std::string(c.header)) << c.code;
    }
}

TEST(AnswersFileTest, ReadsBackWhatItWroteInEveryLanguage)
{
    for (const LanguageRow& row : kLanguages) {
        const std::string code(row.code);
        AnswersFileProblem problem;
        const std::optional<AnswersTable> table = AnswersFile::read(AnswersFile::bytes(TwoPages(), Language(code.c_str())), problem);
        // Stops here when reading failed, since the next line dereferences the optional; the
        // problem is printed because it tells which rule refused the text.
        ASSERT_TRUE(table) << code << ": rule " << static_cast<int>(problem.rule) << " line " << problem.line;
        EXPECT_EQ(*table, TwoPages()) << code;
    }
}

TEST(AnswersFileTest, ReadsLineFeedsAloneWithoutByteOrderMark)
{
    AnswersFileProblem problem;
    // The empty line at the end must not count as a row, which is why exactly one page is
    // expected.
    const auto table = AnswersFile::read("Scan,Page,Number,Name,Q1,Points,Settled number,Settled Q1\n"
                                         "s.png,1,12,,A,1,,\n\n",
        problem);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->pages.size(), 1u);
    EXPECT_EQ(table->pages[0].number, "12");
    EXPECT_EQ(table->pages[0].answers, std::vector<std::string> { "A" });
}

TEST(AnswersFileTest, EachBrokenRuleIsNamedWithItsLine)
{
    const std::string header = "Scan,Page,Number,Name,Q1,Points,Settled number,Settled Q1\r\n";
    std::string hundredAndOne = "Scan,Page,Number,Name";
    // Builds a header that is well formed apart from its 101 questions, with as many settled
    // columns, so the refusal can only come from the count.
    for (int q = 1; q <= 101; ++q)
        hundredAndOne += ",Q" + std::to_string(q);
    hundredAndOne += ",Points,Settled number";
    for (int q = 1; q <= 101; ++q)
        hundredAndOne += ",Settled Q" + std::to_string(q);
    const struct {
        std::string bytes;
        AnswersFileRule rule;
        int line;
    } cases[] = {
        { "", AnswersFileRule::NoHeader, 1 },
        { "\xEF\xBB\xBF\r\n", AnswersFileRule::NoHeader, 1 },
        { "Scan,Page,Number,Name,Q1,Points\r\n", AnswersFileRule::BadHeader, 1 },
        { "Scan,Page,Number,Name,Q2,Points,Settled number,Settled Q2\r\n", AnswersFileRule::BadHeader, 1 },
        { "Scan,Page,Numéro,Name,Q1,Points,Settled number,Settled Q1\r\n", AnswersFileRule::BadHeader, 1 },
        { hundredAndOne + "\r\n", AnswersFileRule::TooManyQuestions, 1 },
        { header + "s.png,1,,,A,1,,\r\n\"s.png,2,,,A,1,,\r\n", AnswersFileRule::UnclosedQuote, 3 },
        { header + "\"s\"x.png,1,,,A,1,,\r\n", AnswersFileRule::TextAfterQuote, 2 },
        { header + "s.png,1,,,A,1,\r\n", AnswersFileRule::WrongFieldCount, 2 },
        { header + "s.png,1,,,A,1,,,\r\n", AnswersFileRule::WrongFieldCount, 2 },
        { header + "s.png,0,,,A,1,,\r\n", AnswersFileRule::BadPage, 2 },
        { header + "s.png,x,,,A,1,,\r\n", AnswersFileRule::BadPage, 2 },
        { header + "s.png,1,12a,,A,1,,\r\n", AnswersFileRule::BadNumber, 2 },
        { header + "s.png,1,,,A,1,-3,\r\n", AnswersFileRule::BadNumber, 2 },
        { header + "s.png,1,,,a,1,,\r\n", AnswersFileRule::BadAnswer, 2 },
        { header + "s.png,1,,,A,1,,F\r\n", AnswersFileRule::BadAnswer, 2 },
        { header + "s.png,1,,,A,1,,?\r\n", AnswersFileRule::BadAnswer, 2 },
        { header + "s.png,1,,,A,,,\r\n", AnswersFileRule::BadPoints, 2 },
        { header + "s.png,1,,,A,\"1,5\",,\r\n", AnswersFileRule::BadPoints, 2 },
    };
    for (const auto& c : cases) {
        // Declared afresh for each case, so a rule or line left by the previous one cannot satisfy
        // the checks.
        AnswersFileProblem problem;
        EXPECT_FALSE(AnswersFile::read(c.bytes, problem)) << c.bytes;
        EXPECT_EQ(problem.rule, c.rule) << c.bytes;
        EXPECT_EQ(problem.line, c.line) << c.bytes;
    }
}

TEST(AnswersFileTest, ProblemTextNamesFileLineAndReason)
{
    EXPECT_EQ(AnswersFile::problemText(Language("EN"), "Exam - answers.csv", { AnswersFileRule::BadPoints, 7 }),
        "The answers file Exam - answers.csv cannot be read: line 7, the points are not a number");
    EXPECT_EQ(AnswersFile::problemText(Language("FR"), "x.csv", { AnswersFileRule::NoHeader, 1 }),
        "Le fichier des réponses x.csv est illisible : ligne 1, le fichier est vide"_w1252);
}

} // namespace

TEST(AnswersFileTest, PointsOfAnySizeComeBackAsWritten)
{
    LanguageCode english;
    english.assign("EN");
    // Covers a huge value, the smallest positive double and a negative one. The comparison is
    // exact, so the written text must keep enough digits to give back the same double.
    for (const double points : { 0.0, 12.5, 1e300, 5e-324, -3.25 }) {
        const AnswersTable table { 1, { { "s.png", 1, "", "", { "A" }, points, "", { "" } } } };
        AnswersFileProblem problem;
        const std::optional<AnswersTable> read = AnswersFile::read(AnswersFile::bytes(table, english), problem);
        ASSERT_TRUE(read) << points;
        EXPECT_EQ(*read, table) << points;
    }
}
