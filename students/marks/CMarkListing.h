#pragma once
// How the marks table appears in the dialog's list. The list shows the rows not deleted, in table
// order: the k-th list row shows the k-th such table row, before and after deletions. With identity
// columns the list has the nine full columns (family name to identity marker); without them it lacks
// the first two, and list column c stands for full column c + 2. This class is the only place that
// knows either mapping, and it gives the cells that filling the list puts in each list row.

#include "students/marks/CListCell.h"
#include "students/marks/CMarkTable.h"

#include <string>
#include <vector>

enum FullColumn {
    kColumnName,
    kColumnFirstName,
    kColumnNumber,
    kColumnRawMark,
    kColumnMark,
    kColumnVerdict,
    kColumnDoubt,
    kColumnPaper,
    kColumnIdentity,
    kFullColumnCount,
};

inline constexpr int kGreyBackground = Rgb(175, 175, 175);
inline constexpr int kWhiteBackground = Rgb(255, 255, 255);
inline constexpr int kRedText = Rgb(255, 0, 0);
inline constexpr int kBlackText = Rgb(0, 0, 0);

class CMarkListing {
public:
    CMarkListing(const CMarkTable& table, bool hasIdentity);

    int ColumnCount() const;
    int FullColumnOf(int listColumn) const;
    // The table index shown by the list row, or -1 when no row shows it.
    int TableIndexOf(int listRow) const;
    // For each table index, the list row that shows it, or -1 for a deleted row.
    std::vector<int> ListRowsByTableIndex() const;

    // A cell of a full column; the full column must be one the list has.
    CListCell Cell(int fullColumn, std::string text, CellKind kind, int textColour, int backgroundColour) const;
    // The cells that filling the list gives a list row showing this table row, in column order.
    std::vector<CListCell> CellsOf(const CMarkRow& row) const;
    // The cells of every list row, in list order.
    std::vector<std::vector<CListCell>> ListRows() const;

private:
    const CMarkTable& m_table;
    bool m_bHasIdentity;
};

// The background of a verdict cell: blue for a pass word, red for a fail word, yellow otherwise.
int VerdictBackground(const std::string& verdict);
