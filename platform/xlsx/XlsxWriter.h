#pragma once
// Writes a workbook as an .xlsx file with libxlsxwriter: sheets of rows, each cell a text or a
// number (so that a spreadsheet can sum it), plain or highlighted, the first row's texts of each
// sheet in bold as headers, each column as wide as its longest text, and a last sheet holding
// nothing but a column chart of values one sheet's rows give. Texts are Windows-1252 and written as
// UTF-8, each as a reader gets it back, but for a NUL byte, which is left out. Numbers are written
// in the C locale whatever the process's. What the rows mean is the caller's; this file only lays
// them out.

#include "platform/text/FileReading.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A highlighted cell stands out on a coloured fill: a figure the reader should look at first.
enum class CellLook { Plain, Highlighted };

struct WorkbookCell {
    std::string text;
    // A number cell when set; the text is then not written.
    std::optional<double> number;
    CellLook look = CellLook::Plain;
};

using WorkbookRows = std::vector<std::vector<WorkbookCell>>;

struct WorkbookSheet {
    std::string name;
    WorkbookRows rows;
};

// A chart over one column of the rows of the sheet `dataSheet` (0 the first sheet, 1 the first
// of the further ones): categories from one column, values from another, rows firstRow to lastRow
// (from 0), both inclusive. The value axis starts at 0 and steps by valueStep, up to valueMost
// when there is one.
struct ColumnChart {
    std::string sheetName;
    std::string title;
    std::string categoryAxisTitle;
    std::string valueAxisTitle;
    std::size_t firstRow = 0;
    std::size_t lastRow = 0;
    std::size_t categoryColumn = 0;
    std::size_t valueColumn = 1;
    std::size_t dataSheet = 0;
    double valueStep = 1;
    std::optional<double> valueMost {};
};

struct WorkbookContents {
    std::string sheetName;
    WorkbookRows rows;
    // Sheets after the first, in their order, before the chart's.
    std::vector<WorkbookSheet> furtherSheets;
    ColumnChart chart;
};

// The bytes of the .xlsx file to be written as besideFile, which libxlsxwriter writes through
// temporary files beside it, so that the caller writes them under their name as it writes every
// other file. On failure the system's error number when there is one (the folder is full), else EIO.
FileContents xlsxWorkbookBytes(const WorkbookContents& contents, const std::filesystem::path& besideFile);
