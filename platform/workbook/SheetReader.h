#pragma once
// What every workbook provider does: read the whole sheet that was active when a workbook was saved
// (else its first sheet) into plain cells, and nothing more. Keeping providers to this one step lets
// them run where a crash, a runaway allocation or a hang inside a third-party reader cannot reach the
// program, and lets one class answer the four workbook operations for every kind of file.
//
// The cells are those that hold something: a cell's text is the value as the user's locale shows it,
// in Windows-1252 ("?" for what that code page lacks). Rows and columns count from 0 ("A1" is row 0,
// column 0). A reader keeps within the limits below and fails, saying so, on a sheet beyond them.

#include "platform/workbook/WorkbookAccess.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>

struct SheetCells {
    // The most cells and the most text a sheet of a class list may bring: far beyond any real one,
    // small enough that a hostile file cannot exhaust memory through them.
    static constexpr std::size_t kMaxCells = 1'000'000;
    static constexpr std::size_t kMaxTextBytes = 64u << 20;

    // (row, column) -> text; cells that hold nothing are absent.
    std::map<std::pair<unsigned, unsigned>, std::string> cells;
};

class SheetReader {
public:
    virtual ~SheetReader() = default;

    // Reads the active sheet of the workbook at fullPath (Windows-1252) into cells, which it first
    // empties. On failure the status says why, in English, naming the file, and cells is empty.
    virtual WorkbookStatus readActiveSheet(std::string_view fullPath, SheetCells& cells) = 0;
};
