#include "platform/workbook/ContentSheetReader.h"

#include "platform/text/Cp1252.h"
#include "platform/workbook/SheetWorkbook.h"
#include "platform/xlsx/XlsxWriter.h"
#include "support/CurrentFolder.h"
#include "support/FileContents.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::string sheetPath(std::string_view name)
{
    return TEST_DATA_DIR "/sheets/" + std::string(name);
}

// The .xls reader is another's; here it only says that the file came to it.
class XlsReaderStandIn final : public SheetReader {
public:
    // Success with no cells is enough here, since the recorded path shows where the file was sent.
    WorkbookStatus readActiveSheet(std::string_view fullPath, SheetCells& cells) override
    {
        cells.cells.clear();
        paths.emplace_back(fullPath);
        return WorkbookStatus::success();
    }

    std::vector<std::string> paths;
};

struct Reading {
    WorkbookStatus status = WorkbookStatus::success();
    SheetCells cells;
};

// With the default "." the file goes through ContentSheetReader, so the choice of format is tested
// too. Any other separator bypasses that choice and picks the reader by the file's extension:
// .xlsx, or else ODS. A CSV file must therefore be read with the default.
Reading readSheet(const std::string& path, std::string decimalSeparator = ".")
{
    XlsReaderStandIn xls;
    ContentSheetReader reader(xls);
    Reading reading;
    // The readers' separator is given through the kinds that show numbers.
    if (decimalSeparator == ".") {
        reading.status = reader.readActiveSheet(path, reading.cells);
    } else if (path.ends_with(".xlsx")) {
        reading.status = XlsxSheetReader(decimalSeparator).readActiveSheet(path, reading.cells);
    } else {
        reading.status = OdsSheetReader(decimalSeparator).readActiveSheet(path, reading.cells);
    }
    return reading;
}

// Gives an empty string for a cell that has no entry. It searches instead of indexing, so asking
// for a cell does not add one and spoil a later count.
std::string cell(const Reading& reading, unsigned row, unsigned column)
{
    const auto found = reading.cells.cells.find({ row, column });
    return found == reading.cells.cells.end() ? std::string() : found->second;
}

} // namespace

TEST(SheetReaders, ValuesOfEveryKindReadAsTheXlsProviderShowsThem)
{
    for (const char* file : { "values.xlsx", "values.ods" }) {
        const Reading reading = readSheet(sheetPath(file), ",");
        ASSERT_TRUE(reading.status.ok()) << file << ": " << reading.status.reason();
        // The comma passed to readSheet shows up in "1,25". Texts are expected in code page 1252,
        // hence the literal suffix.
        const std::vector<std::string> row1 { "1,25", "1", "2024-09-02 08:30:15", "13:45:00", std::string("Señor"_w1252),
            "7" };
        for (unsigned column = 0; column < row1.size(); ++column)
            EXPECT_EQ(cell(reading, 0, column), row1[column]) << file << " column " << column;
        EXPECT_EQ(cell(reading, 2, 0), "fusion") << file;
        // Six cells in the first row and "fusion" make seven. A cell swallowed by the merge must
        // have no entry at all, not even an empty one.
        EXPECT_EQ(reading.cells.cells.size(), row1.size() + 1) << file << ": a merged-away cell is empty";
    }
}

TEST(SheetReaders, TheActiveSheetsCellsAreRead)
{
    // The school system's export has its columns in another order than the office suites'.
    const struct {
        const char* file;
        // The workbooks give the date in ISO form, while the two CSV files keep the text they
        // hold, month first in one and day first in the other.
        const char* date;
        unsigned dateColumn;
        unsigned nameColumn;
        unsigned remarkColumn;
    } cases[] = {
        { "openpyxl.xlsx", "2008-03-14", 2, 3, 4 },
        { "libreoffice.xlsx", "2008-03-14", 2, 3, 4 },
        { "odfpy.ods", "2008-03-14", 2, 3, 4 },
        { "libreoffice_semicolon_utf8.csv", "03/14/2008", 2, 3, 4 },
        { "school_export_bom.csv", "14/03/2008", 4, 1, 5 },
    };
    for (const auto& c : cases) {
        const Reading reading = readSheet(TEST_DATA_DIR "/../../students/tools/class_lists/" + std::string(c.file));
        ASSERT_TRUE(reading.status.ok()) << c.file << ": " << reading.status.reason();
        EXPECT_EQ(cell(reading, 1, c.dateColumn), c.date) << c.file;
        EXPECT_EQ(cell(reading, 2, c.nameColumn), "Lukasiewicz") << c.file;
        EXPECT_EQ(cell(reading, 2, c.remarkColumn), "") << c.file;
        // Quotes and a line break belong to the cell's text: a CSV reader that split records at
        // every line feed would break this row in two.
        EXPECT_EQ(cell(reading, 3, c.remarkColumn), "dit \"Jeff\"\nredoublant") << c.file;
    }
}

// The texts are written as Excel escapes them; the reader shows what they stand for.
TEST(SheetReaders, EscapedCharactersOfAnXlsxTextAreDecoded)
{
    const Reading reading = readSheet(sheetPath("escapes.xlsx"));
    ASSERT_TRUE(reading.status.ok()) << reading.status.reason();
    // The first literal is split because "\x10an" would take the "a" as a further hex digit.
    // "_x000D_" is expected as plain text, not as a carriage return, and the last text shows that
    // an incomplete escape is left alone.
    const std::string shown[] = { "Je\x10" "an", "Ligne 1\r\nLigne 2", "_x000D_", std::string("été"_w1252), "?",
        "_x0041 and x0041_" };
    for (unsigned row = 0; row < std::size(shown); ++row)
        EXPECT_EQ(cell(reading, row, 0), shown[row]) << "row " << row + 1;
}

// Our own marks workbook read back as a class list: libxlsxwriter escapes the control characters,
// and what it cannot take, a NUL, is left out without the rest of the text.
TEST(SheetReaders, TextsWrittenAsAnXlsxWorkbookReadBackAsTheyWere)
{
    ScopedCurrentFolder folder;
    const struct {
        std::string written;
        std::string read;
    } texts[] = {
        { "Je\x10" "an", "Je\x10" "an" },
        { std::string("Jean\0Pierre", 11), "JeanPierre" },
        { "a_x0041_b", "a_x0041_b" },
        { "_x005F_", "_x005F_" },
        { "Ligne 1\r\nLigne 2", "Ligne 1\r\nLigne 2" },
        { std::string("Hélène"_w1252), std::string("Hélène"_w1252) },
    };
    WorkbookContents contents;
    contents.sheetName = "Notes";
    // The heading takes row 0, so text number 0 is read from row 1 below and reported as row 2,
    // the number a spreadsheet shows.
    contents.rows.push_back({ { "Nom", std::nullopt } });
    for (const auto& text : texts)
        contents.rows.push_back({ { text.written, std::nullopt } });
    contents.chart = { "Graphique", "Titre", "Note", "Nombre", 1, 1, 0, 0 };
    const FileContents bytes = xlsxWorkbookBytes(contents, "marks.xlsx");
    ASSERT_EQ(bytes.errorNumber, 0);
    WriteBytes("marks.xlsx", bytes.bytes);

    const Reading reading = readSheet((folder.path() / "marks.xlsx").string());
    ASSERT_TRUE(reading.status.ok()) << reading.status.reason();
    for (unsigned row = 0; row < std::size(texts); ++row)
        EXPECT_EQ(cell(reading, row + 1, 0), texts[row].read) << "row " << row + 2;
}

TEST(SheetReaders, CsvRecordsAreRowsAndAnEmptyLineIsAnEmptyRow)
{
    ScopedCurrentFolder folder;
    const struct {
        const char* bytes;
        std::vector<std::pair<std::pair<unsigned, unsigned>, std::string>> cells;
    } cases[] = {
        { "NOM;PRENOM\r\n\r\nDupont; Jean \r\n", { { { 0, 0 }, "NOM" }, { { 0, 1 }, "PRENOM" }, { { 2, 0 }, "Dupont" },
                                                      { { 2, 1 }, " Jean " } } },
        { "a\tb,c\td\n\"x\ty\"\tz", { { { 0, 0 }, "a" }, { { 0, 1 }, "b,c" }, { { 0, 2 }, "d" }, { { 1, 0 }, "x\ty" },
                                             { { 1, 1 }, "z" } } },
        { "Cl\xE9ment,\"\"\"Jo\"\"\"\r\n", { { { 0, 0 }, "Cl\xE9ment" }, { { 0, 1 }, "\"Jo\"" } } },
        { "only one column\n", { { { 0, 0 }, "only one column" } } },
    };
    for (const auto& c : cases) {
        const auto path = folder.path() / "list.csv";
        WriteBytes(path, c.bytes);
        const Reading reading = readSheet(path.string());
        ASSERT_TRUE(reading.status.ok()) << c.bytes << ": " << reading.status.reason();
        // The whole maps are compared, so an extra cell fails the test just as a missing one does.
        EXPECT_EQ(reading.cells.cells, (std::map<std::pair<unsigned, unsigned>, std::string>(c.cells.begin(), c.cells.end())))
            << c.bytes;
    }
}

TEST(SheetReaders, FilesThatHoldNoReadableSheetAreRefusedNamingTheFile)
{
    ScopedCurrentFolder folder;
    WriteBytes(folder.path() / "empty.csv", "");
    // The explicit length keeps the NUL and the byte after it in the file.
    WriteBytes(folder.path() / "binary.dat", std::string("\x01\x02\0\x03", 4));
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        { sheetPath("bomb.xlsx"), "is too large to be a class list." },
        { sheetPath("two_million_filled_rows.ods"), "is too large to be a class list." },
        { sheetPath("truncated.xlsx"), "is not a workbook or class list that can be read." },
        { sheetPath("not_a_workbook.zip"), "is not a workbook or class list that can be read." },
        { sheetPath("no_sheet.xlsx"), "holds no sheet." },
        { (folder.path() / "empty.csv").string(), "holds no sheet." },
        { (folder.path() / "binary.dat").string(), "is not a workbook or class list that can be read." },
        { (folder.path() / "missing.xlsx").string(), "does not exist or cannot be read." },
    };
    for (const auto& c : cases) {
        const Reading reading = readSheet(c.path);
        EXPECT_FALSE(reading.status.ok()) << c.path;
        // The reason must quote the full path, and the next check ties its ending to the kind of
        // failure.
        EXPECT_NE(reading.status.reason().find("\"" + c.path + "\""), std::string::npos) << reading.status.reason();
        EXPECT_TRUE(reading.status.reason().ends_with(c.reason)) << reading.status.reason();
        // A failed read hands back no cells, so a caller cannot take part of a list for the whole.
        EXPECT_TRUE(reading.cells.cells.empty()) << c.path;
    }
}

// Size alone is no reason to refuse a file: empty cells and rows out of reach leave nothing to
// store, and a single long field is legitimate content.
TEST(SheetReaders, AMillionEmptyCellsRepeatsBeyondTheSheetAndATenMegabyteLineAreReadInBoundedMemory)
{
    const Reading empty = readSheet(sheetPath("million_empty_cells.xlsx"));
    EXPECT_TRUE(empty.status.ok()) << empty.status.reason();
    EXPECT_TRUE(empty.cells.cells.empty());
    // Four billion filled rows, all past the last row a cell name reaches, are passed over unread.
    const Reading beyond = readSheet(sheetPath("repeated_beyond_names.ods"));
    EXPECT_TRUE(beyond.status.ok()) << beyond.status.reason();
    EXPECT_EQ(beyond.cells.cells, (std::map<std::pair<unsigned, unsigned>, std::string> { { { 0, 0 }, "NOM" } }));

    ScopedCurrentFolder folder;
    // 10 << 20 is 10,485,760 characters, all in one field, followed by a second field that shows
    // the record goes on correctly after it.
    const std::string longName(10u << 20, 'x');
    WriteBytes(folder.path() / "long.csv", "NOM;PRENOM\n" + longName + ";Jean\n");
    const Reading csv = readSheet((folder.path() / "long.csv").string());
    ASSERT_TRUE(csv.status.ok()) << csv.status.reason();
    EXPECT_EQ(cell(csv, 1, 0), longName);
    EXPECT_EQ(cell(csv, 1, 1), "Jean");
}

TEST(SheetReaders, AnXlsWorkbookGoesToTheOwnersReader)
{
    XlsReaderStandIn xls;
    ContentSheetReader reader(xls);
    SheetCells cells;
    const std::string path = TEST_DATA_DIR "/cells.xls";
    EXPECT_TRUE(reader.readActiveSheet(path, cells).ok());
    // Exactly one call with the unchanged path is expected, so the file is neither read twice nor
    // passed under another name.
    EXPECT_EQ(xls.paths, std::vector { path });
}

TEST(SheetWorkbook, CellsAreFoundByNameAndAFailedOpenLeavesNothingToRead)
{
    XlsReaderStandIn xls;
    ContentSheetReader reader(xls);
    SheetWorkbook workbook(reader);
    ASSERT_TRUE(workbook.start().ok());
    // The workbook is started first, then opened, and only then asked for cells.
    ASSERT_TRUE(workbook.openWorkbook(sheetPath("values.xlsx")).ok());
    std::string text;
    // Names ignore case: "e1" is row 0, column 4, the same "Señor" that the first test finds
    // there.
    EXPECT_TRUE(workbook.cellText("e1", text).ok());
    EXPECT_EQ(text, "Se\xF1or");
    // A well-formed name far outside the filled cells is an empty cell and not an error.
    EXPECT_TRUE(workbook.cellText("ZZZ9999999", text).ok());
    EXPECT_EQ(text, "");
    // Rows in cell names count from 1, so "A0" names no cell and the call fails.
    EXPECT_FALSE(workbook.cellText("A0", text).ok());

    // The failed open also drops the workbook that was open before, so E1, readable a moment ago,
    // must now fail instead of giving the old file's text.
    EXPECT_FALSE(workbook.openWorkbook(sheetPath("truncated.xlsx")).ok());
    EXPECT_FALSE(workbook.cellText("E1", text).ok());
    EXPECT_EQ(text, "");
}
