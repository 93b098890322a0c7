/*
 * Sends sheet answers through the encoder and back, then gives the decoder answers built by hand
 * that each break a rule. The hand-built bytes come from small helpers that do not call the
 * encoder, so the layout itself is pinned and not only the agreement of the two functions. An
 * answer is an opening, a success number, a count, and then either the cells or the reason.
 * Whenever the decoder reports a failure or refuses the bytes, the caller's cells must end up
 * empty.
 */
#include "platform/workbook/SheetAnswer.h"

#include <gtest/gtest.h>

namespace {

// Writes the least significant byte first on any machine: 300 becomes 2C 01 00 00.
std::string number(std::uint32_t value)
{
    return { static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
        static_cast<char>(value >> 24) };
}

std::string cell(std::uint32_t row, std::uint32_t column, std::string_view text)
{
    return number(row) + number(column) + number(static_cast<std::uint32_t>(text.size())) + std::string(text);
}

// The count promises two cells, so a case built on this is well formed only with exactly two cells
// after it.
const std::string kCells = "CEL1" + number(1) + number(2);

} // namespace

TEST(SheetAnswer, CellsAndFailuresComeBackAsTheyWereSent)
{
    SheetCells sent;
    sent.cells[{ 0, 0 }] = "NOM";
    sent.cells[{ 0, 1 }] = "PR\xC9NOM";
    // The explicit length keeps the zero byte in the text, and row 70000 does not fit in two
    // bytes.
    sent.cells[{ 70000, 300 }] = std::string("a\0b", 3);
    SheetCells received;
    const auto status = decodeSheetAnswer(encodeSheetAnswer(WorkbookStatus::success(), sent), received);
    ASSERT_TRUE(status && status->ok());
    EXPECT_EQ(received.cells, sent.cells);

    // received still holds the three cells of the first decoding, so finding it empty below proves
    // that a failure clears it.
    const auto failure = decodeSheetAnswer(encodeSheetAnswer(WorkbookStatus::failure("The file is damaged."), sent), received);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->reason(), "The file is damaged.");
    EXPECT_TRUE(received.cells.empty());
}

TEST(SheetAnswer, AMalformedAnswerIsRefusedWhole)
{
    const std::string good = kCells + cell(0, 0, "A") + cell(0, 1, "B");
    const struct {
        const char* rule;
        std::string bytes;
    } cases[] = {
        { "empty", "" },
        { "wrong opening", "CEL2" + number(1) + number(0) },
        { "neither success nor failure", "CEL1" + number(2) + number(0) },
        { "cut short", good.substr(0, good.size() - 1) },
        { "trailing bytes", good + "x" },
        { "cells out of order", kCells + cell(0, 1, "B") + cell(0, 0, "A") },
        { "a cell twice", kCells + cell(0, 0, "A") + cell(0, 0, "B") },
        { "an empty cell", kCells + cell(0, 0, "") + cell(0, 1, "B") },
        { "a text longer than what is left", kCells + cell(0, 0, "A") + number(0) + number(1) + number(1000) + "B" },
        { "more cells than a sheet may bring", "CEL1" + number(1) + number(SheetCells::kMaxCells + 1) },
        { "a text beyond the text limit", "CEL1" + number(1) + number(1) + number(0) + number(0) + number(SheetCells::kMaxTextBytes + 1) },
        { "a failure without a reason", "CEL1" + number(0) + number(0) },
        { "a reason beyond its limit", "CEL1" + number(0) + number(kLongestAnswerReason + 1) + std::string(kLongestAnswerReason + 1, 'r') },
    };
    for (const auto& c : cases) {
        SheetCells cells;
        // A leftover cell tells a decoder that clears its output from one that merely leaves it
        // alone.
        cells.cells[{ 9, 9 }] = "old";
        EXPECT_FALSE(decodeSheetAnswer(c.bytes, cells)) << c.rule;
        EXPECT_TRUE(cells.cells.empty()) << c.rule;
    }
    SheetCells cells;
    EXPECT_TRUE(decodeSheetAnswer(good, cells)) << "the cases differ from a good answer only by their fault";
}
