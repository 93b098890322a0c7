/*
 * Keeps the filled slots packed at the front of a fixed array, with m_nCount both the number of
 * rows and the next free slot.
 */
#include "students/marks/CMarkTable.h"

#include <utility>

bool CMarkTable::Add(std::unique_ptr<CMarkRow> row)
{
    if (m_nCount >= kCapacity)
        return false;
    m_rows[m_nCount++] = std::move(row);
    return true;
}

CMarkRow* CMarkTable::GetAt(int index) const
{
    return index >= 0 && index < m_nCount ? m_rows[index].get() : nullptr;
}

void CMarkTable::RemoveAll()
{
    for (int i = 0; i < m_nCount; ++i)
        m_rows[i].reset();
    m_nCount = 0;
}

void CMarkTable::Swap(int first, int second)
{
    std::swap(m_rows[first], m_rows[second]);
}
