#include "creator/reader/ClassMarks.h"
#include "platform/text/Cp1252.h"
#include "shared/marksfile/CMarksFileScanner.h"
#include "shared/marksfile/MarksFileReader.h"
#include "shared/marksfile/MarksFileWriter.h"
#include "students/marks/CMarkTable.h"

#include "support/CurrentFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

LanguageCode Language(const char* code)
{
    LanguageCode language;
    language.assign(code);
    return language;
}

// number, family name, first name, raw mark, mark, verdict, doubt, scan link
using RowFields = std::vector<std::string>;

MarksReading ReadBack(const std::string& bytes, const LanguageCode& language, std::vector<RowFields>& rows)
{
    std::ofstream("marks.htm", std::ios::binary) << bytes;
    CMarksFileScanner scanner;
    EXPECT_TRUE(scanner.OpenFile("marks.htm"));
    CMarkTable table;
    const MarksReading reading = ReadMarksFile(scanner, table, language);
    for (int i = 0; i < table.GetCount(); ++i) {
        const CMarkRow& row = *table.GetAt(i);
        rows.push_back({ row.m_strNumber, row.m_strName, row.m_strFirstName, row.m_strRawMark, row.m_strMark,
            row.m_strVerdict, row.m_strDoubt, row.m_strScanLink });
    }
    return reading;
}

std::vector<MarksRow> ClassRows()
{
    MarksRow present { "21001", std::string("LEFÈVRE"_w1252), std::string("Amélie"_w1252), 27, 40, false, false, "scans/a.png" };
    MarksRow doubtful { "21002", "MARTIN", "Jean ", 19, 40, false, true, "scans/b.tif#page=2" };
    MarksRow unknown { "?", "?", "?", 40, 40, false, true, "scans/c.jpg" };
    MarksRow absent { "21004", "MOREAU", "Paul", 0, 40, true, false, "" };
    return { present, doubtful, unknown, absent };
}

} // namespace

TEST(MarksFileRoundTrip, TheEditorsReaderReadsEveryRowInEachLanguageWithAndWithoutIdentity)
{
    struct Case {
        const char* language;
        IdentityColumns identity;
        std::string pass, fail, absent, yes, no;
    };
    const Case cases[] = {
        { "FR", IdentityColumns::With, "ADMIS", "REFUSE", "DEFAILLANT", "oui", "non" },
        { "FR", IdentityColumns::Without, "ADMIS", "REFUSE", "DEFAILLANT", "oui", "non" },
        { "EN", IdentityColumns::With, "ACCEPTED", "FAILED", "NOT PRESENT", "yes", "no" },
        { "EN", IdentityColumns::Without, "ACCEPTED", "FAILED", "NOT PRESENT", "yes", "no" },
        { "ES", IdentityColumns::With, "APROBADO", "SUSPENDIDO", "NO PRESENTADO", std::string("sí"_w1252), "no" },
        { "ES", IdentityColumns::Without, "APROBADO", "SUSPENDIDO", "NO PRESENTADO", std::string("sí"_w1252), "no" },
    };
    for (const Case& c : cases) {
        ScopedCurrentFolder folder;
        const bool with = c.identity == IdentityColumns::With;
        const auto name = [with](std::string_view text) { return with ? std::string(text) : std::string(); };
        std::vector<RowFields> rows;
        const MarksReading reading = ReadBack(MarksFileBytes(ClassRows(), c.identity, Language(c.language)), Language(c.language), rows);

        EXPECT_EQ(reading.bHasIdentity, with) << c.language;
        const std::vector<RowFields> expected = {
            { "21001", name("LEFÈVRE"_w1252), name("Amélie"_w1252), "27/40", "13.50", c.pass, c.no, "\"scans/a.png\"" },
            { "21002", name("MARTIN"), name("Jean "), "19/40", "9.50", c.fail, c.yes, "\"scans/b.tif#page=2\"" },
            { "?", name("?"), name("?"), "40/40", "20.00", c.pass, c.yes, "\"scans/c.jpg\"" },
            { "21004", name("MOREAU"), name("Paul"), "0/40", "0.00", c.absent, c.no, "" },
        };
        EXPECT_EQ(rows, expected) << c.language << (with ? " with identity" : " without identity");
    }
}

TEST(MarksFileRoundTrip, AFileWhoseLinksSpellTheFirstNameWordIsWrittenWithIdentityColumns)
{
    ScopedCurrentFolder folder;
    // The editor would find "Nombre" letter by letter in these links and read the rows wrongly.
    std::vector<MarksRow> rows { { "7", "?", "?", 1, 2, false, false, "Nombre/a.png" } };
    std::vector<RowFields> read;
    const MarksReading reading = ReadBack(MarksFileBytes(rows, IdentityColumns::Without, Language("ES")), Language("ES"), read);

    EXPECT_TRUE(reading.bHasIdentity);
    EXPECT_EQ(read, (std::vector<RowFields> { { "7", "?", "?", "1/2", "10.00", "APROBADO", "no", "\"Nombre/a.png\"" } }));
}

TEST(MarksFileRoundTrip, TheMarkOutOf20HasTwoDecimalsRoundedHalfUp)
{
    const std::pair<std::pair<int, int>, const char*> cases[] = {
        { { 1, 3 }, "6.67" }, { { 2, 3 }, "13.33" }, { { 0, 7 }, "0.00" }, { { 7, 7 }, "20.00" }, { { 1, 8 }, "2.50" },
        { { 1, 400 }, "0.05" }, { { 1, 16 }, "1.25" },
    };
    for (const auto& [fraction, text] : cases)
        EXPECT_EQ(MarkOutOf20(fraction.first, fraction.second), text) << fraction.first << "/" << fraction.second;
}

TEST(ClassMarks, StudentsComeInTheirFileOrderAbsentOnesIncludedAndUnknownPagesLast)
{
    const std::vector<StudentRecord> students { { 10, "Ana", "ROSS" }, { 11, "Ben", "KING" }, { 12, "Cy", "LEE" } };
    const std::vector<MarkedPage> pages { { 12, 5, false, "p1.png" }, { 99, 3, true, "p2.png" }, { std::nullopt, 1, true, "p3.png" },
        { 10, 4, false, "p4.png" } };

    const std::vector<MarksRow> rows = ClassMarks(pages, students, 6);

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
