/*
 * Builds marks files in memory from rows, saves them in a private folder and reads them back
 * through the scanner and the row reader, so writer and reader are held to the same format. The
 * comparisons are made on the texts the reader delivers, not on the markup. They cover three
 * languages, files with and without name columns, absent students without a scan, and names or
 * links containing markup. The last test checks the mark calculation alone, without a file.
 */
#include "platform/text/Cp1252.h"
#include "shared/marksfile/CMarksFileScanner.h"
#include "shared/marksfile/MarksFileReader.h"
#include "shared/marksfile/MarksFileTexts.h"
#include "shared/marksfile/MarksFileWriter.h"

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

// Whether the file read back has identity columns.
bool ReadBack(const std::string& bytes, const LanguageCode& language, std::vector<RowFields>& rows)
{
    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before the scanner opens the file. The relative name means that the caller must already hold
    // a ScopedCurrentFolder.
    std::ofstream("marks.htm", std::ios::binary) << bytes;
    CMarksFileScanner scanner;
    EXPECT_TRUE(scanner.OpenFile("marks.htm"));
    // Rows are appended in file order and nothing is cleared first, so callers pass an empty
    // vector.
    const IdentityColumns identity = ReadMarksFileRows(scanner, language, [&](MarksFileRow&& row) {
        rows.push_back({ row.number, row.familyName, row.firstName, row.rawMark, row.mark, row.verdict, row.doubt, row.link });
    });
    return identity == IdentityColumns::With;
}

// After the names come the points, the total, the absent flag, the doubt flag and the link. The
// four rows cover a pass, a doubtful fail just under half (19/40), an unidentified student marked
// "?", and an absent one with no link.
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
        // Without identity columns the reader leaves both names empty, even for the row whose
        // names were written as "?".
        const auto name = [with](std::string_view text) { return with ? std::string(text) : std::string(); };
        std::vector<RowFields> rows;
        const bool hasIdentity = ReadBack(MarksFileBytes(ClassRows(), c.identity, Language(c.language)), Language(c.language), rows);

        EXPECT_EQ(hasIdentity, with) << c.language;
        // The mark is scaled to 20: 27/40 gives 27 * 20 / 40 = 13.50. The absent row has its own
        // verdict instead of the failing one, although its mark is 0.00. A link is read together
        // with its surrounding quotes, and the absent row's is empty.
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
    // The call asks for no identity columns, yet the reader must report that it found some: the
    // writer overrides the request when a link would mislead the reader.
    const bool hasIdentity = ReadBack(MarksFileBytes(rows, IdentityColumns::Without, Language("ES")), Language("ES"), read);

    EXPECT_TRUE(hasIdentity);
    // 1/2 gives exactly 10.00, which is already a pass.
    EXPECT_EQ(read, (std::vector<RowFields> { { "7", "?", "?", "1/2", "10.00", "APROBADO", "no", "\"Nombre/a.png\"" } }));
}

TEST(MarksFileRoundTrip, AnAbsentRowsLinkCellIsNotReadSoTheRowsAfterItKeepTheirs)
{
    // The correcting tool writes the students in their file's order, so an absent row may come first.
    const std::vector<MarksRow> rows { { "21004", "MOREAU", "Paul", 0, 40, true, false, "" },
        { "21001", "DUPONT", "Jean", 27, 40, false, false, "scans/a.png" }, { "21005", "PETIT", std::string("Léa"_w1252), 0, 40, true, false, "" },
        { "21002", "MARTIN", "Marie", 12, 40, false, true, "scans/b.png" } };
    for (const IdentityColumns identity : { IdentityColumns::With, IdentityColumns::Without }) {
        ScopedCurrentFolder folder;
        const bool with = identity == IdentityColumns::With;
        const auto name = [with](std::string_view text) { return with ? std::string(text) : std::string(); };
        std::vector<RowFields> read;
        ReadBack(MarksFileBytes(rows, identity, Language("FR")), Language("FR"), read);

        // Absent rows stand first and third, each followed by a row with a scan. If the reader
        // looked for a link in an absent row, it would run on into the next one and "scans/a.png"
        // would land on 21004.
        const std::vector<RowFields> expected = {
            { "21004", name("MOREAU"), name("Paul"), "0/40", "0.00", "DEFAILLANT", "non", "" },
            { "21001", name("DUPONT"), name("Jean"), "27/40", "13.50", "ADMIS", "non", "\"scans/a.png\"" },
            { "21005", name("PETIT"), name("Léa"_w1252), "0/40", "0.00", "DEFAILLANT", "non", "" },
            { "21002", name("MARTIN"), name("Marie"), "12/40", "6.00", "REFUSE", "oui", "\"scans/b.png\"" },
        };
        EXPECT_EQ(read, expected) << (with ? "with identity" : "without identity");
    }
}

// Whatever a name or a scan's path holds, the editor reads every row back, each text whole: the name
// itself or its look-alike, the path percent-encoded as a browser follows it.
TEST(MarksFileRoundTrip, HostileNamesAndPathsReadBackAsThemselvesOrTheirStandIns)
{
    struct Case {
        std::string name, nameRead, link, linkRead;
    };
    // The last two arguments of MarksFileLink are a page index from zero and a page count: 1 of 3
    // adds "#page=2", while 0 of 1 adds nothing. Slashes, spaces and accented letters stay as they
    // are in a link. In names only the angle brackets change, so "&amp;" comes back untouched, and
    // an empty name reads as "?".
    const Case cases[] = {
        { "O<NEIL", std::string("O‹NEIL"_w1252), MarksFileLink("copie>2.png", 0, 1), "copie%3E2.png" },
        { "A>B", std::string("A›B"_w1252), MarksFileLink("scans/a<b.tif", 1, 3), "scans/a%3Cb.tif#page=2" },
        { "x</th><th>y", std::string("x‹/th›‹th›y"_w1252), MarksFileLink("q\"uote\".png", 0, 1), "q%22uote%22.png" },
        { "<", std::string("‹"_w1252), MarksFileLink("100%.png", 0, 1), "100%25.png" },
        { "&amp;", "&amp;", MarksFileLink("a#b?.png", 0, 1), "a%23b%3F.png" },
        { std::string("LEFÈVRE"_w1252), std::string("LEFÈVRE"_w1252), MarksFileLink("lot 1/é&\\.png"_w1252, 0, 1), std::string("lot 1/é%26%5C.png"_w1252) },
        { "Jean ", "Jean ", MarksFileLink("tab\t\r\n.png", 0, 1), "tab%09%0D%0A.png" },
        // A link that did not come from MarksFileLink still cannot end early.
        { "", "?", "</a></th></tr><tr width=\"150\">x.png", "%3C/a%3E%3C/th%3E%3C/tr%3E%3Ctr width=%22150%22%3Ex.png" },
    };
    std::vector<MarksRow> rows;
    // The number is taken from the size before the row is added, so the rows count from 1 and
    // match i + 1 in the check below.
    for (const Case& c : cases)
        rows.push_back({ std::to_string(rows.size() + 1), c.name, c.name, 3, 4, false, false, c.link });
    ScopedCurrentFolder folder;
    std::vector<RowFields> read;

    EXPECT_TRUE(ReadBack(MarksFileBytes(rows, IdentityColumns::With, Language("FR")), Language("FR"), read));

    // This must stop the test on a mismatch, because the loop uses the index of a row read to look
    // up its case.
    ASSERT_EQ(read.size(), std::size(cases));
    for (std::size_t i = 0; i < read.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(read[i], (RowFields { std::to_string(i + 1), c.nameRead, c.nameRead, "3/4", "15.00", "ADMIS", "non", "\"" + c.linkRead + "\"" }))
            << c.name;
    }
}

TEST(MarksFileRoundTrip, TheMarkOutOf20HasTwoDecimalsRoundedHalfUp)
{
    // 1/3 is 6.666..., rounded up to 6.67, and 2/3 is 13.333..., rounded down to 13.33. 1/400 is
    // exactly 0.05 and keeps its leading zero.
    const std::pair<std::pair<int, int>, const char*> cases[] = {
        { { 1, 3 }, "6.67" }, { { 2, 3 }, "13.33" }, { { 0, 7 }, "0.00" }, { { 7, 7 }, "20.00" }, { { 1, 8 }, "2.50" },
        { { 1, 400 }, "0.05" }, { { 1, 16 }, "1.25" },
    };
    for (const auto& [fraction, text] : cases)
        EXPECT_EQ(MarkOutOf20(fraction.first, fraction.second), text) << fraction.first << "/" << fraction.second;
}
