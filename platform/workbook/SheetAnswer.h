#pragma once
// The bytes in which a reader running in another process hands back what it read: a failure and
// its reason, or the cells of the sheet. The receiving side trusts nothing in them: every length is
// checked against what is left and against the limits of SheetCells, the cells must come in order
// and hold something, and anything else, trailing bytes included, makes the whole answer malformed.
//
// Layout, numbers as 32-bit little-endian: the 4 bytes "CEL1"; then either 0 and the reason's length
// and bytes (a failure), or 1, the cell count, and for each cell its row, its column, its text's
// length and bytes, in (row, column) order.

#include "platform/workbook/SheetReader.h"

#include <optional>
#include <string>
#include <string_view>

// The longest answer that cells within the limits can give.
inline constexpr std::size_t kLongestSheetAnswer = 16 + SheetCells::kMaxCells * 12 + SheetCells::kMaxTextBytes;
// The longest reason a failure may bring back.
inline constexpr std::size_t kLongestAnswerReason = 4096;

std::string encodeSheetAnswer(const WorkbookStatus& status, const SheetCells& cells);
// The reader's status, with the cells filled on success; nothing when the bytes are malformed, and
// the cells are then empty.
std::optional<WorkbookStatus> decodeSheetAnswer(std::string_view bytes, SheetCells& cells);
