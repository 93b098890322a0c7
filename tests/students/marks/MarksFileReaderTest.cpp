#include "MarksRecorders.h"

#include "students/marks/CMarkListing.h"

#include "support/CurrentFolder.h"
#include "support/FileContents.h"

#include <gtest/gtest.h>

namespace {

// number, name, first name, raw mark, mark, verdict, doubt, identity marker, scan link, paper number
using RowFields = std::vector<std::string>;

// Flattens a row so that a failed comparison prints all its text at once. m_bDeleted is not among
// the fields, so a row marked deleted compares equal to the same row unmarked.
RowFields FieldsOf(const CMarkRow& row)
{
    return { row.m_strNumber, row.m_strName, row.m_strFirstName, row.m_strRawMark, row.m_strMark, row.m_strVerdict,
        row.m_strDoubt, row.m_strIdentityFlag, row.m_strScanLink, row.m_strPaper };
}

std::vector<RowFields> TableFields(const CMarksEditor& editor)
{
    std::vector<RowFields> rows;
    for (int i = 0; i < editor.m_table.GetCount(); ++i)
        rows.push_back(FieldsOf(*editor.m_table.GetAt(i)));
    return rows;
}

// The table expected from fr-identite.htm, in file order. Paper numbers follow the order of the
// scan links, not of the rows: "a.jpg" is 0001 although its student comes second. The student
// without a scan has an empty link and "~" as paper number. The space after "Jean" is part of the
// value read.
const std::vector<RowFields> kFrenchWithIdentity = {
    { "21001", "DUPONT", "Jean ", "27/40", "13.50", "ADMIS", "non", "(*)", "\"b.jpg\"", "0002" },
    { "21002", "?", "Marie", "12/40", "6.00", "REFUSE", "oui", "", "\"a.jpg\"", "0001" },
    { "21003", "LEROY", "?", "36/40", "18.00", "ADMIS", "non", "", "\"c.jpg\"", "0003" },
    { "21004", "MOREAU", "Paul", "0/40", "0.00", "DEFAILLANT", "non", "", "", "~" },
};

struct ReadCase {
    const char* fixture;
    const char* language;
    bool hasIdentity;
    std::vector<RowFields> rows;
};

// Keeps the bytes up to and including the first occurrence of the given text. The text must occur:
// otherwise find returns npos, and adding the length wraps round to a meaningless small count.
std::string Cut(const std::string& bytes, const char* after)
{
    return bytes.substr(0, bytes.find(after) + std::string_view(after).size());
}

// Builds a row without name cells, in the order number, raw mark, mark, verdict, doubt, scan link;
// index 7 gives number 7 and link "copie7.jpg". It begins by closing the row before it and leaves
// its own open, so rows can simply be joined, provided the caller closes the last one.
std::string GeneratedRow(int index)
{
    const std::string number = std::to_string(index);
    return "</tr><tr width=\"150\" height=\"25\"><th><align=\"CENTER\">" + number
        + "</th><th><align=\"CENTER\">15/20</th><th><align=\"CENTER\">15.00</th><th><align=\"CENTER\"><b>ADMIS</b></th>"
          "<th><align=\"CENTER\"><i>non</i></th><th><align=\"CENTER\"><a href=\"copie"
        + number + ".jpg\">";
}

} // namespace

TEST(MarksFileReader, ReadsEachLanguageWithOrWithoutIdentityColumns)
{
    const ReadCase cases[] = {
        { "fr-identite.htm", "FR", true, kFrenchWithIdentity },
        { "fr-entete-disperse.htm", "FR", true,
            { { "21001", "DUPONT", "Jean", "27/40", "13.50", "ADMIS", "non", "", "\"b.jpg\"", "0002" },
                { "21002", "MARTIN", "Marie", "12/40", "6.00", "REFUSE", "oui", "", "\"a.jpg\"", "0001" } } },
        { "fr-sans-identite.htm", "FR", false,
            { { "1001", "", "", "31/40", "15.50", "ADMIS", "non", "",
                  "\"D:\\Enseignement\\Lycee Jules Ferry\\Annee 2024-2025\\Seconde 4\\Controle 3 - Chimie organique\\"
                  "Copies scannees\\copie_0001.jpg\"",
                  "0001" },
                { "1002", "", "", "15/40", "7.50", "REFUSE", "oui", "", "\"D:\\Scans\\copie_0002.jpg\"", "0002" },
                { "1003", "", "", "0/40", "0.00", "DEFAILLANT", "non", "", "", "~" } } },
        { "en-identity.htm", "EN", true,
            { { "3001", "SMITH", "Anna", "30/40", "15.00", "ACCEPTED", "no", "", "\"scans/p1.jpg\"", "0001" },
                { "3002", "BROWN", "Tom ", "14/40", "7.00", "FAILED", "yes", "(*)", "\"scans/p2.jpg\"", "0002" },
                { "3003", "TAYLOR", "Emma", "0/40", "0.00", "NOT PRESENT", "no", "", "", "~" } } },
        { "es-sin-identidad.htm", "ES", false,
            { { "5001", "", "", "32/40", "16.00", "APROBADO", "no", "", "\"hojas/h1.jpg\"", "0001" },
                { "5002", "", "", "18/40", "9.00", "SUSPENDIDO", std::string("sí"_w1252), "", "\"hojas/h2.jpg\"", "0002" },
                { "5003", "", "", "0/40", "0.00", "NO PRESENTADO", "no", "", "", "~" } } },
    };
    for (const auto& c : cases) {
        // A new editor for each case, since rows read into the same one would pile up.
        RecordedEditor recorded(c.language);
        EXPECT_EQ(recorded.Read(c.fixture), static_cast<int>(c.rows.size())) << c.fixture;
        EXPECT_EQ(recorded.editor.m_bHasIdentity, c.hasIdentity) << c.fixture;
        // The name and first name columns make the difference between nine and seven.
        EXPECT_EQ(recorded.editor.ColumnCount(), c.hasIdentity ? 9 : 7) << c.fixture;
        EXPECT_EQ(TableFields(recorded.editor), c.rows) << c.fixture;
        EXPECT_TRUE(recorded.messages.shown.empty()) << c.fixture;
    }
}

TEST(MarksFileReader, ARowCutByTheEndOfTheFileIsDropped)
{
    ScopedCurrentFolder folder;
    WriteBytes("cut.htm", Cut(ReadBytes(MarksFixture("fr-identite.htm")), "LEROY"));
    RecordedEditor recorded;
    ASSERT_TRUE(recorded.editor.OpenMarksFile(folder.path() / "cut.htm"));
    EXPECT_EQ(recorded.editor.ReadOpenedFileIntoTable(), 2);
    EXPECT_EQ(TableFields(recorded.editor), std::vector<RowFields>(kFrenchWithIdentity.begin(), kFrenchWithIdentity.begin() + 2));
}

// The count returned is that of the whole table, 4 + 4 = 8, not of the rows just read.
TEST(MarksFileReader, ReadingTheSameFileTwiceAppendsItsRowsWithTheSamePaperNumbers)
{
    RecordedEditor recorded;
    recorded.Read("fr-identite.htm");
    EXPECT_EQ(recorded.Read("fr-identite.htm"), 8);
    // A paper number is one more than the count of scans whose link sorts before it, and equal
    // links share a number. With each link present twice, "a.jpg" stays 0001, "b.jpg" has two
    // before it and becomes 0003, and "c.jpg" has four and becomes 0005. The copies in rows 4 to 7
    // get the same numbers as rows 0 to 3.
    const char* papers[] = { "0003", "0001", "0005", "~" };
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(recorded.Row(i).m_strNumber, kFrenchWithIdentity[i % 4][0]);
        EXPECT_EQ(recorded.Row(i).m_strPaper, papers[i % 4]) << "row " << i;
    }
}

TEST(MarksFileReader, AFileThatCannotBeOpenedIsNamedWithTheReasonAndChangesNothing)
{
    RecordedEditor recorded;
    // A first successful read gives the failed opening something to damage: both the rows and the
    // open file must survive it.
    recorded.Read("fr-identite.htm");
    const auto missing = MarksFixture("absent.htm");
    EXPECT_FALSE(recorded.editor.OpenMarksFile(missing));
    const ShownMessage expected { "Impossible d'ouvrir le fichier \"" + missing.string()
            + "\" : le fichier ou son dossier n'existe pas.",
        "Tarvel", MessageIcon::Error };
    EXPECT_EQ(recorded.messages.shown, std::vector<ShownMessage> { expected });
    EXPECT_EQ(TableFields(recorded.editor), kFrenchWithIdentity);
    EXPECT_TRUE(recorded.editor.m_scanner.m_bOpen);
}

TEST(MarksFileReader, WithoutEitherHeaderWordNoRowIsReadAndTheListLosesTheNameColumns)
{
    RecordedEditor recorded;
    recorded.Read("fr-identite.htm");
    // The 4 is the number of rows kept from the first file; this one adds none. Only the identity
    // flag changes, and the list follows the flag, not the rows.
    EXPECT_EQ(recorded.Read("sans-entete.htm"), 4);
    EXPECT_FALSE(recorded.editor.m_bHasIdentity);
    EXPECT_EQ(TableFields(recorded.editor), kFrenchWithIdentity);
    const auto rows = recorded.editor.ListRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].size(), 7u);
    // The names are still in the table but no longer listed, so the student number moves from
    // column 2 to column 0.
    EXPECT_EQ(rows[0][0].text, "21001");
}

TEST(MarksFileReader, RowsBeyondTheTableCapacityAreLeftOutAndCounted)
{
    ScopedCurrentFolder folder;
    std::string bytes = "<html><table><tr><th>Verdict</th>";
    for (int i = 1; i <= CMarkTable::kCapacity + 2; ++i)
        bytes += GeneratedRow(i);
    WriteBytes("big.htm", bytes + "</tr></table></html>");
    RecordedEditor recorded;
    ASSERT_TRUE(recorded.editor.OpenMarksFile(folder.path() / "big.htm"));
    EXPECT_EQ(recorded.editor.ReadOpenedFileIntoTable(), CMarkTable::kCapacity);
    EXPECT_EQ(recorded.Row(CMarkTable::kCapacity - 1).m_strNumber, std::to_string(CMarkTable::kCapacity));
    const ShownMessage expected { std::string("Le tableau de notes contient au plus 2048 étudiants : 2 étudiant(s) du "
                                              "fichier n'ont pas été lus. ordalon-correct --out peut écrire un fichier de notes par "
                                              "classe."_w1252),
        "Tarvel", MessageIcon::Warning };
    EXPECT_EQ(recorded.messages.shown, std::vector<ShownMessage> { expected });
}

TEST(MarksFileReader, MarksThatAreNotFiniteNumbersAreKeptAsReadAndNamed)
{
    ScopedCurrentFolder folder;
    std::string bytes = ReadBytes(MarksFixture("fr-identite.htm"));
    for (const auto& [written, replacement] : { std::pair { ">13.50<", ">inf<" }, { ">6.00<", ">1e999<" }, { ">18.00<", ">nan<" } })
        bytes.replace(bytes.find(written), std::string_view(written).size(), replacement);
    WriteBytes("infinies.htm", bytes);
    RecordedEditor recorded;
    ASSERT_TRUE(recorded.editor.OpenMarksFile(folder.path() / "infinies.htm"));
    EXPECT_EQ(recorded.editor.ReadOpenedFileIntoTable(), 4);
    EXPECT_EQ(recorded.Row(0).m_strMark, "inf");
    EXPECT_EQ(recorded.Row(1).m_strMark, "1e999");
    const ShownMessage expected { std::string("Ces notes du fichier ne sont pas des nombres ; elles ne comptent dans aucun "
                                              "calcul tant que vous ne les avez pas corrigées dans la liste : 21001 (inf), "
                                              "21002 (1e999), 21003 (nan)."_w1252),
        "Tarvel", MessageIcon::Warning };
    EXPECT_EQ(recorded.messages.shown, std::vector<ShownMessage> { expected });
    const auto rows = recorded.editor.ListRows();
    EXPECT_EQ(rows[0][4].backgroundColour, kGreyBackground) << "to be typed again";
    EXPECT_EQ(rows[3][4].backgroundColour, kListDefaultColour);
}

TEST(MarksList, CellsShowTheRowsWithTheirKindsAndColours)
{
    constexpr auto E = CellKind::Editable;
    constexpr auto R = CellKind::ReadOnly;
    constexpr int D = kListDefaultColour;
    RecordedEditor recorded;
    recorded.Read("fr-identite.htm");
    const auto rows = recorded.editor.ListRows();
    ASSERT_EQ(rows.size(), 4u);
    // Each cell is given as column, text, kind, text colour and background. Names, number and mark
    // can be edited; the raw mark, verdict, doubt, paper number and identity marker cannot. The
    // verdict is coloured by its background, the doubt and the identity marker by their text.
    EXPECT_EQ(rows[0],
        (std::vector<CListCell> { { 0, "DUPONT", E, D, D }, { 1, "Jean ", E, D, D }, { 2, "21001", E, D, D },
            { 3, "27/40", R, D, D }, { 4, "13.50", E, D, D }, { 5, "ADMIS", R, D, Rgb(215, 238, 255) },
            { 6, "non", R, kBlackText, D }, { 7, "0002", R, D, D }, { 8, "(*)", R, kRedText, D } }));
    EXPECT_EQ(rows[1][0], (CListCell { 0, "?", E, D, kGreyBackground }));
    EXPECT_EQ(rows[1][5], (CListCell { 5, "REFUSE", R, D, Rgb(255, 155, 155) }));
    EXPECT_EQ(rows[1][6], (CListCell { 6, "oui", R, kRedText, D }));
    EXPECT_EQ(rows[1][8], (CListCell { 8, "", R, kBlackText, D }));
    EXPECT_EQ(rows[2][1], (CListCell { 1, "?", E, D, kGreyBackground }));
    EXPECT_EQ(rows[3][5], (CListCell { 5, "DEFAILLANT", R, D, Rgb(255, 255, 155) }));
    EXPECT_EQ(rows[3][7], (CListCell { 7, "~", R, D, D }));
}

TEST(MarksList, WithoutIdentityColumnsTheCellsMoveTwoColumnsLeft)
{
    constexpr auto E = CellKind::Editable;
    constexpr auto R = CellKind::ReadOnly;
    constexpr int D = kListDefaultColour;
    RecordedEditor recorded("ES");
    recorded.Read("es-sin-identidad.htm");
    const auto rows = recorded.editor.ListRows();
    ASSERT_EQ(rows.size(), 3u);
    // The mark, for instance, is at column 2 here instead of 4. The colours follow the meaning of
    // the cell and not its position or language: the Spanish "yes" is red just as "oui" is.
    EXPECT_EQ(rows[1],
        (std::vector<CListCell> { { 0, "5002", E, D, D }, { 1, "18/40", R, D, D }, { 2, "9.00", E, D, D },
            { 3, "SUSPENDIDO", R, D, Rgb(255, 155, 155) }, { 4, std::string("sí"_w1252), R, kRedText, D },
            { 5, "0002", R, D, D }, { 6, "", R, kBlackText, D } }));
}

TEST(MarksList, AnUnknownStudentNumberIsGreyAndDeletedRowsAreNotListed)
{
    RecordedEditor recorded;
    recorded.Read("fr-identite.htm");
    recorded.Row(0).m_strNumber = "?";
    // Marking the row leaves it in the table, so from here on list rows and table rows no longer
    // share indexes: list row 1 is table row 2, LEROY.
    recorded.Row(1).m_bDeleted = true;
    const auto rows = recorded.editor.ListRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][2], (CListCell { 2, "?", CellKind::Editable, kListDefaultColour, kGreyBackground }));
    EXPECT_EQ(rows[1][0].text, "LEROY");
}

TEST(MarksList, TheClassFileReadsWhole)
{
    RecordedEditor recorded;
    EXPECT_EQ(recorded.Read("classe-1re-s2.htm"), 30);
    EXPECT_TRUE(recorded.editor.m_bHasIdentity);
    int absent = 0;
    for (int i = 0; i < 30; ++i) {
        absent += recorded.Row(i).m_strPaper == "~";
        // Each row either has no paper or carries a link longer than 63 characters, which shows
        // that long links are read without being shortened.
        EXPECT_TRUE(recorded.Row(i).m_strPaper == "~" || recorded.Row(i).m_strScanLink.size() > 63) << i;
    }
    EXPECT_EQ(absent, 3);
    EXPECT_EQ(recorded.Row(29).m_strName, "?");
    EXPECT_EQ(recorded.Row(23).m_strIdentityFlag, "(*)");
}
