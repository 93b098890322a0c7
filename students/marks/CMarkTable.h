#pragma once
// The rows of the marks editor in table order, at most kCapacity of them. The table owns its rows:
// RemoveAll and the destructor delete them. Rows are only appended; a row removed from the list stays
// here with m_bDeleted set. Reordering (the sort) swaps rows and touches nothing else.

#include "students/marks/CMarkRow.h"

#include <array>
#include <memory>

class CMarkTable {
public:
    static constexpr int kCapacity = 2048;

    // Appends the row; false when the table is full, and the row is then dropped.
    bool Add(std::unique_ptr<CMarkRow> row);
    // The row at the index, or null when the index is negative or not below the count.
    CMarkRow* GetAt(int index) const;
    int GetCount() const { return m_nCount; }
    void RemoveAll();
    void Swap(int first, int second);

private:
    std::array<std::unique_ptr<CMarkRow>, kCapacity> m_rows;
    int m_nCount = 0;
};
