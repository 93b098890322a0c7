/*
 * Reads real .xls fixtures through FreeXlSheetReader with SheetWorkbook on top, and checks cell
 * text, the choice of sheet, accented paths and the reasons given on failure. XlsWorkbook joins
 * the two layers: opening a workbook makes the reader load its active sheet, and cellText then
 * answers by cell name. Failures come back as a WorkbookStatus whose reason is matched in part or
 * in full.
 */
#include "platform/workbook/FreeXlSheetReader.h"
#include "platform/workbook/SheetWorkbook.h"

#include "platform/text/Cp1252.h"
#include "platform/text/FileNames.h"
#include "support/CurrentFolder.h"

#include <gtest/gtest.h>

namespace {

// TEST_DATA_DIR is a string literal set by the build, so the slash is joined to it at compile
// time.
std::string fixture(std::string_view name)
{
    return std::string(TEST_DATA_DIR "/") + std::string(name);
}

// FreeXL's reader with the workbook operations over it, in this process.
struct XlsWorkbook {
    explicit XlsWorkbook(std::string decimalSeparator)
        : reader(std::move(decimalSeparator))
    {
    }

    WorkbookStatus start() { return workbook.start(); }
    WorkbookStatus openWorkbook(std::string_view path) { return workbook.openWorkbook(path); }
    WorkbookStatus cellText(std::string_view cell, std::string& text) { return workbook.cellText(cell, text); }
    void quit() { workbook.quit(); }
    unsigned sheetIndex() const { return reader.sheetIndex(); }

    // Must stay above workbook: members are built in order of declaration, and workbook is
    // constructed from this reader.
    FreeXlSheetReader reader;
    SheetWorkbook workbook { reader };
};

std::string cellOf(XlsWorkbook& workbook, std::string_view cell)
{
    // The marker tells a cell that reads as empty from a call that never wrote to text.
    std::string text = "(unchanged)";
    const auto status = workbook.cellText(cell, text);
    EXPECT_TRUE(status.ok()) << cell << ": " << status.reason();
    return text;
}

struct CellCase {
    const char* cell;
    std::string_view expected;
};

} // namespace

TEST(FreeXlSheetReader, CellsReadAsTheLocaleShowsThem)
{
    XlsWorkbook workbook(",");
    ASSERT_TRUE(workbook.start().ok());
    ASSERT_TRUE(workbook.openWorkbook(fixture("cells.xls")).ok());
    // The separator passed above shows in C1, where two and a half reads "2,5". I1 shows a third
    // with fifteen digits, and J1 switches to exponent form. Column letters may be lower case, and
    // spaces around a text are kept. A cell with nothing in it, even one as far out as Z999, is a
    // success with empty text and not an error.
    const CellCase cases[] = {
        { "A1", "Numéro"_w1252 },
        { "B1", "12345" },
        { "b1", "12345" },
        { "C1", "2,5" },
        { "D1", "2147483648" },
        { "E1", "" },
        { "F1", "  texte  " },
        { "G1", "€ ?"_w1252 },
        { "H1", "-0,125" },
        { "I1", "0,333333333333333" },
        { "J1", "1E+20" },
        { "A2", "" },
        { "Z999", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellOf(workbook, c.cell), c.expected) << c.cell;
}

TEST(FreeXlSheetReader, TakesTheSheetThatWasActiveWhenSaved)
{
    const struct {
        const char* file;
        unsigned sheet;
        const char* a1;
    } cases[] = {
        { "second_sheet_active.xls", 1, "second" },
        { "no_window_record.xls", 0, "premier" },
        { "cells.xls", 0, "Num\xE9ro" },
    };
    // One object opens all the files in turn, so each opening must replace the sheet index of the
    // one before: it goes from 1 back to 0.
    XlsWorkbook workbook(".");
    for (const auto& c : cases) {
        ASSERT_TRUE(workbook.openWorkbook(fixture(c.file)).ok()) << c.file;
        EXPECT_EQ(workbook.sheetIndex(), c.sheet) << c.file;
        EXPECT_EQ(cellOf(workbook, "A1"), c.a1) << c.file;
    }
}

TEST(FreeXlSheetReader, OpensAPathWithAnAccent)
{
    ScopedCurrentFolder folder;
    // The path is built in Windows-1252, the form openWorkbook takes, and is converted with
    // nativePath only for the direct file system calls.
    const std::string classFolder = filenames::windows1252Name(folder.path()) + std::string("/Élèves"_w1252);
    std::filesystem::create_directory(filenames::nativePath(classFolder));
    const std::string path = classFolder + "/classe.xls";
    std::filesystem::copy_file(fixture("second_sheet_active.xls"), filenames::nativePath(path));
    XlsWorkbook workbook(".");
    ASSERT_TRUE(workbook.openWorkbook(path).ok());
    EXPECT_EQ(cellOf(workbook, "A1"), "second");
}

TEST(FreeXlSheetReader, AFileThatIsNoReadableWorkbookIsNamedInTheReason)
{
    // Each reason is only a part of the message, and the path must appear in it as well. The last
    // case passes the data folder itself, a path that exists but is no file.
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        { fixture("missing.xls"), "does not exist" },
        { fixture("not_a_workbook.xls"), "is not an Excel workbook" },
        { fixture("corrupt.xls"), "is damaged" },
        // Made by the fuzzer from a fixture: its sheet claims 447848928 rows, which took seconds to walk.
        { fixture("huge_dimensions.xls"), "is damaged (its sheet claims 447848928 rows" },
        { TEST_DATA_DIR, "is not an Excel workbook" },
    };
    for (const auto& c : cases) {
        XlsWorkbook workbook(".");
        // A good workbook is opened first, so that the failing call has something to give up.
        ASSERT_TRUE(workbook.openWorkbook(fixture("cells.xls")).ok());
        const auto status = workbook.openWorkbook(c.path);
        ASSERT_FALSE(status.ok()) << c.path;
        EXPECT_NE(status.reason().find(c.reason), std::string::npos) << status.reason();
        EXPECT_NE(status.reason().find(c.path), std::string::npos) << status.reason();
        std::string text;
        EXPECT_FALSE(workbook.cellText("A1", text).ok()) << "the earlier workbook is given up";
    }
}

TEST(FreeXlSheetReader, ACellNameThatIsNoneIsRefused)
{
    XlsWorkbook workbook(".");
    ASSERT_TRUE(workbook.openWorkbook(fixture("cells.xls")).ok());
    // In turn: empty, no column, no row, row 0 (rows count from 1), too many letters, a letter
    // after the row, too many digits, and two characters that are not A to Z. The bracket comes
    // directly after Z in ASCII, so it catches a range check that is off by one. The last literal
    // is split because the 1 would otherwise be read as part of the hex escape.
    for (const char* name : { "", "1", "B", "A0", "AAAA1", "A1B", "A12345678", "[1", "\xC9" "1" }) {
        // Starts with text so that the last check proves a refusal clears it.
        std::string text = "old";
        const auto status = workbook.cellText(name, text);
        EXPECT_FALSE(status.ok()) << name;
        EXPECT_NE(status.reason().find(std::string("\"") + name + "\""), std::string::npos) << status.reason();
        EXPECT_EQ(text, "");
    }
}

TEST(FreeXlSheetReader, NothingIsReadAfterQuit)
{
    XlsWorkbook workbook(".");
    std::string text;
    EXPECT_EQ(workbook.cellText("A1", text).reason(), "No workbook is open.");
    ASSERT_TRUE(workbook.openWorkbook(fixture("cells.xls")).ok());
    workbook.quit();
    // Quitting twice must do no harm.
    workbook.quit();
    EXPECT_FALSE(workbook.cellText("A1", text).ok());
}
