/*
 * Translates between table rows and list rows, and between the nine full columns and those the
 * list has, and describes each cell to show. Nothing is stored about the list: the row mappings
 * count the undeleted rows afresh at each call, so they follow deletions and sorts without being
 * told. CellsOf turns one table row into cells through Cell, which applies the column shift, and
 * ListRows does so for each undeleted row. All the row functions must skip the same rows, or edits
 * would reach the wrong student.
 */
#include "students/marks/CMarkListing.h"

#include "shared/marksfile/MarkWords.h"
#include "students/marks/MarkNumbers.h"

#include <utility>

namespace {

// A lone "?" stands for an unknown text; other texts, the empty one included, keep the list's own
// background.
int UnknownTextBackground(const std::string& text)
{
    return text == "?" ? kGreyBackground : kListDefaultColour;
}

// A mark that is not a number is grey like an unknown name, so the teacher finds it to type it.
int MarkBackground(const CMarkRow& row)
{
    return MarkValue(row.m_strMark, row.m_bMarkTyped) ? kListDefaultColour : kGreyBackground;
}

} // namespace

int VerdictBackground(const std::string& verdict)
{
    if (IsPassWord(verdict))
        return Rgb(215, 238, 255);
    if (IsFailWord(verdict))
        return Rgb(255, 155, 155);
    return Rgb(255, 255, 155);
}

CMarkListing::CMarkListing(const CMarkTable& table, bool hasIdentity)
    : m_table(table)
    , m_bHasIdentity(hasIdentity)
{
}

int CMarkListing::ColumnCount() const
{
    return m_bHasIdentity ? kFullColumnCount : kFullColumnCount - 2;
}

// The inverse of the shift in Cell: without identity columns, list column 0 is full column 2, the
// student number.
int CMarkListing::FullColumnOf(int listColumn) const
{
    return m_bHasIdentity ? listColumn : listColumn + 2;
}

// With three table rows of which the middle one is deleted, list row 1 gives table index 2: row 0
// is counted as shown row 0, row 1 is skipped, and row 2 is shown row 1. A list row past the last
// shown one gives -1.
int CMarkListing::TableIndexOf(int listRow) const
{
    if (listRow < 0)
        return -1;
    int shown = 0;
    for (int i = 0; i < m_table.GetCount(); ++i) {
        if (m_table.GetAt(i)->m_bDeleted)
            continue;
        if (shown++ == listRow)
            return i;
    }
    return -1;
}

// Answers for the whole table in one pass, where TableIndexOf scans for a single row. With the
// middle one of three rows deleted the result is 0, -1, 1.
std::vector<int> CMarkListing::ListRowsByTableIndex() const
{
    std::vector<int> listRows(static_cast<std::size_t>(m_table.GetCount()), -1);
    int shown = 0;
    for (int i = 0; i < m_table.GetCount(); ++i) {
        if (!m_table.GetAt(i)->m_bDeleted)
            listRows[static_cast<std::size_t>(i)] = shown++;
    }
    return listRows;
}

CListCell CMarkListing::Cell(int fullColumn, std::string text, CellKind kind, int textColour, int backgroundColour) const
{
    // Without identity columns the two name columns would come out as -2 and -1, which is why
    // CellsOf leaves them out in that case.
    return { m_bHasIdentity ? fullColumn : fullColumn - 2, std::move(text), kind, textColour, backgroundColour };
}

std::vector<CListCell> CMarkListing::CellsOf(const CMarkRow& row) const
{
    std::vector<CListCell> cells;
    cells.reserve(kFullColumnCount);
    if (m_bHasIdentity) {
        cells.push_back(Cell(kColumnName, row.m_strName, CellKind::Editable, kListDefaultColour, UnknownTextBackground(row.m_strName)));
        cells.push_back(Cell(kColumnFirstName, row.m_strFirstName, CellKind::Editable, kListDefaultColour,
            UnknownTextBackground(row.m_strFirstName)));
    }
    // From here on the cells exist in both layouts, and they are pushed in the order of
    // FullColumn.
    cells.push_back(Cell(kColumnNumber, row.m_strNumber, CellKind::Editable, kListDefaultColour, UnknownTextBackground(row.m_strNumber)));
    cells.push_back(Cell(kColumnRawMark, row.m_strRawMark, CellKind::ReadOnly, kListDefaultColour, kListDefaultColour));
    cells.push_back(Cell(kColumnMark, row.m_strMark, CellKind::Editable, kListDefaultColour, MarkBackground(row)));
    cells.push_back(Cell(kColumnVerdict, row.m_strVerdict, CellKind::ReadOnly, kListDefaultColour, VerdictBackground(row.m_strVerdict)));
    cells.push_back(Cell(kColumnDoubt, row.m_strDoubt, CellKind::ReadOnly, IsYesWord(row.m_strDoubt) ? kRedText : kBlackText,
        kListDefaultColour));
    cells.push_back(Cell(kColumnPaper, row.m_strPaper, CellKind::ReadOnly, kListDefaultColour, kListDefaultColour));
    cells.push_back(Cell(kColumnIdentity, row.m_strIdentityFlag, CellKind::ReadOnly,
        row.m_strIdentityFlag == "(*)" ? kRedText : kBlackText, kListDefaultColour));
    return cells;
}

std::vector<std::vector<CListCell>> CMarkListing::ListRows() const
{
    std::vector<std::vector<CListCell>> rows;
    rows.reserve(static_cast<std::size_t>(m_table.GetCount()));
    for (int i = 0; i < m_table.GetCount(); ++i) {
        if (!m_table.GetAt(i)->m_bDeleted)
            rows.push_back(CellsOf(*m_table.GetAt(i)));
    }
    return rows;
}
