#pragma once
// What the marks editor changes in the dialog's list: one cell of one list row at a time. The dialog
// implements it with its editable list control; the editor has already turned a table row into the
// list row that shows it (CMarkListing), so an implementation only forwards the cell.

#include "students/marks/CListCell.h"

class IMarksListCells {
public:
    virtual ~IMarksListCells() = default;
    // Sets the text, the kind and both colours of cell (listRow, cell.column).
    virtual void SetCell(int listRow, const CListCell& cell) = 0;
};
