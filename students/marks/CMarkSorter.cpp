/*
 * Copies one sort key per row out of the table, then sorts keys and rows together in place. The
 * constructor fills m_keys so that m_keys[i] belongs to table row i, and Swap keeps the two in
 * step. SortTable splits a range with PartitionRows, which asks GoesBefore, and that hands over to
 * GoesBeforeReversed for the reversed direction. The keys date from construction, so a row changed
 * or added afterwards would not be seen by the sort.
 */
#include "students/marks/CMarkSorter.h"

#include "platform/collation/NameCollation.h"
#include "students/marks/CMarkListing.h"
#include "students/marks/MarkNumbers.h"

#include <limits>
#include <utility>

MarkSortKey SortKeyForColumn(int fullColumn)
{
    switch (fullColumn) {
    case kColumnName:
    case kColumnFirstName:
        return MarkSortKey::FamilyName;
    case kColumnNumber:
        return MarkSortKey::StudentNumber;
    case kColumnRawMark:
    case kColumnMark:
    case kColumnVerdict:
        return MarkSortKey::Mark;
    case kColumnDoubt:
        return MarkSortKey::Doubt;
    default:
        return MarkSortKey::PaperNumber;
    }
}

namespace {

// The lowest finite double puts such rows last in the natural descending order without a special
// test; the reversed order has to test for it.
constexpr double kNotANumber = std::numeric_limits<double>::lowest();

} // namespace

bool IsAscending(MarkSortKey key, SortDirection direction)
{
    const bool naturallyAscending = key != MarkSortKey::Mark && key != MarkSortKey::Doubt;
    // For marks, which naturally descend, Natural gives false and Reversed gives true.
    return naturallyAscending == (direction == SortDirection::Natural);
}

// The collation is needed just here, to turn family names into keys that compare as plain strings;
// no reference to it is kept.
CMarkSorter::CMarkSorter(CMarkTable& table, MarkSortKey key, const NameCollation& names, SortDirection direction)
    : m_table(table)
    , m_key(key)
    , m_direction(direction)
{
    m_keys.reserve(static_cast<std::size_t>(table.GetCount()));
    for (int i = 0; i < table.GetCount(); ++i) {
        const CMarkRow& row = *table.GetAt(i);
        switch (key) {
        case MarkSortKey::FamilyName:
            m_keys.push_back({ names.sortKey(row.m_strName) });
            break;
        case MarkSortKey::StudentNumber:
            m_keys.push_back({ row.m_strNumber });
            break;
        case MarkSortKey::Mark:
            // A mark that is not a number goes after every mark.
            m_keys.push_back({ {}, MarkValue(row.m_strMark, row.m_bMarkTyped).value_or(kNotANumber) });
            break;
        case MarkSortKey::Doubt:
            m_keys.push_back({ row.m_strDoubt });
            break;
        case MarkSortKey::PaperNumber:
            m_keys.push_back({ {}, static_cast<double>(ReadWholeNumber(row.m_strPaper)), row.m_strPaper == "~" });
            break;
        }
    }
}

// Both bounds are inclusive, so a whole table is 0 to count - 1, and an empty one gives hi = -1
// and returns at once. When the pivot ends at an edge of the range, one side is empty and the
// depth grows by one row, up to the number of rows.
void CMarkSorter::SortTable(int lo, int hi)
{
    if (hi < lo)
        return;
    const int p = PartitionRows(lo, hi);
    SortTable(lo, p - 1);
    SortTable(p + 1, hi);
}

// During the loop the pivot stays at lo, and the rows from lo + 1 to p are those found to go
// before it. Paper numbers 5, 8, 3 become 5, 3, 8 in the loop; the last swap gives 3, 5, 8 and the
// function returns place 1.
int CMarkSorter::PartitionRows(int lo, int hi)
{
    int p = lo;
    for (int q = lo + 1; q <= hi; ++q) {
        if (GoesBefore(m_keys[static_cast<std::size_t>(q)], m_keys[static_cast<std::size_t>(lo)]))
            Swap(++p, q);
    }
    Swap(lo, p);
    return p;
}

bool CMarkSorter::GoesBefore(const RowKey& row, const RowKey& pivot) const
{
    if (m_direction == SortDirection::Reversed)
        return GoesBeforeReversed(row, pivot);
    switch (m_key) {
    case MarkSortKey::FamilyName:
    case MarkSortKey::StudentNumber:
        return row.text < pivot.text;
    case MarkSortKey::Mark:
        return pivot.number < row.number;
    case MarkSortKey::Doubt:
        return row.text > pivot.text;
    case MarkSortKey::PaperNumber:
        return !row.bNoPaper && row.number < pivot.number;
    }
    return false;
}

bool CMarkSorter::GoesBeforeReversed(const RowKey& row, const RowKey& pivot) const
{
    switch (m_key) {
    case MarkSortKey::FamilyName:
    case MarkSortKey::StudentNumber:
        return row.text > pivot.text;
    case MarkSortKey::Mark:
        // A mark that is not a number never goes forward, and a number goes before such a pivot;
        // two numbers compare ascending. Comparing the numbers alone would bring the lowest double
        // to the front.
        return row.number != kNotANumber && (pivot.number == kNotANumber || row.number < pivot.number);
    case MarkSortKey::Doubt:
        return row.text < pivot.text;
    case MarkSortKey::PaperNumber:
        return !row.bNoPaper && !pivot.bNoPaper && row.number > pivot.number;
    }
    return false;
}

// Rows and keys must move together, because later comparisons look at the keys alone.
void CMarkSorter::Swap(int first, int second)
{
    m_table.Swap(first, second);
    std::swap(m_keys[static_cast<std::size_t>(first)], m_keys[static_cast<std::size_t>(second)]);
}
