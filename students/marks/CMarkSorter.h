#pragma once
// Sorts the marks table by one key with a plain quicksort on the row pointers: the pivot is the first
// row of the range, and a row is moved in front of it only when it strictly goes before it. Equal
// keys are not moved, so the sort is not stable, and a row without paper number ("~") is never moved
// in front of a pivot nor has anything moved in front of it: where absent students land depends on
// the order before the sort. The key of every row is read once, before sorting.

#include "students/marks/CMarkTable.h"

#include <string_view>
#include <vector>

enum class MarkSortKey {
    FamilyName, // ascending, byte order
    StudentNumber, // ascending as text
    Mark, // descending as numbers, marks that are not numbers last
    Doubt, // descending, byte order
    PaperNumber, // ascending as whole numbers, "~" left where it is
};

// The key of a full list column: names sort by family name, marks and verdicts by mark, and the
// paper number and any column after it by paper number.
MarkSortKey SortKeyForColumn(int fullColumn);
// Whether the key puts the rows in ascending order (the marks and the doubts go descending).
bool IsAscending(MarkSortKey key);

class CMarkSorter {
public:
    CMarkSorter(CMarkTable& table, MarkSortKey key);

    void SortTable(int lo, int hi);
    // Puts the rows of lo..hi that go before the pivot (the row at lo) in front of it; returns the
    // pivot's final place.
    int PartitionRows(int lo, int hi);

private:
    struct RowKey {
        std::string_view text;
        double number = 0;
        bool bNoPaper = false;
    };

    bool GoesBefore(const RowKey& row, const RowKey& pivot) const;
    void Swap(int first, int second);

    CMarkTable& m_table;
    MarkSortKey m_key;
    std::vector<RowKey> m_keys;
};
