#pragma once
// Sorts the marks table by one key with a plain quicksort on the row pointers: the pivot is the first
// row of the range, and a row is moved in front of it only when it strictly goes before it. Equal
// keys are not moved, so the sort is not stable, and a row without paper number ("~") is never moved
// in front of a pivot nor has anything moved in front of it: where absent students land depends on
// the order before the sort. The key of every row is read once, before sorting; family names are
// compared in the order of the interface's language (NameCollation), the other texts byte by byte.
// The reversed direction turns every order round, but marks that are not numbers stay last and
// absent papers stay where they are.

#include "students/marks/CMarkTable.h"

#include <string>
#include <vector>

class NameCollation;

enum class MarkSortKey {
    FamilyName, // ascending, in the language's order of names
    StudentNumber, // ascending as text
    Mark, // descending as numbers, marks that are not numbers last
    Doubt, // descending, byte order
    PaperNumber, // ascending as whole numbers, "~" left where it is
};

enum class SortDirection {
    Natural, // the key's own direction, as above
    Reversed,
};

// The key of a full list column: names sort by family name, marks and verdicts by mark, and the
// paper number and any column after it by paper number.
MarkSortKey SortKeyForColumn(int fullColumn);
// Whether the key in that direction puts the rows in ascending order (the marks and the doubts go
// descending in their natural direction).
bool IsAscending(MarkSortKey key, SortDirection direction = SortDirection::Natural);

class CMarkSorter {
public:
    CMarkSorter(CMarkTable& table, MarkSortKey key, const NameCollation& names,
        SortDirection direction = SortDirection::Natural);

    void SortTable(int lo, int hi);
    // Puts the rows of lo..hi that go before the pivot (the row at lo) in front of it; returns the
    // pivot's final place.
    int PartitionRows(int lo, int hi);

private:
    struct RowKey {
        std::string text;
        double number = 0;
        bool bNoPaper = false;
    };

    bool GoesBefore(const RowKey& row, const RowKey& pivot) const;
    bool GoesBeforeReversed(const RowKey& row, const RowKey& pivot) const;
    void Swap(int first, int second);

    CMarkTable& m_table;
    MarkSortKey m_key;
    SortDirection m_direction;
    std::vector<RowKey> m_keys;
};
