/*
 * Keeps the row order in a vector beside an ownership record: Add adopts the row, tells it its
 * receipt and appends it, while Remove only unlinks it from the order.
 */
#include "sales/model/receipt/RowList.h"

#include <algorithm>

int TRowList::Add(TRow* ARow)
{
    m_owned.Adopt(ARow);
    ARow->SetReceipt(m_receipt);
    m_items.push_back(ARow);
    return int(m_items.size()) - 1;
}

bool TRowList::Remove(TRow* ARow)
{
    const auto it = std::find(m_items.begin(), m_items.end(), ARow);
    if (it == m_items.end())
        return false;
    m_items.erase(it);
    return true;
}

int TRowList::IndexOf(const TRow* ARow) const
{
    const auto it = std::find(m_items.begin(), m_items.end(), ARow);
    return it == m_items.end() ? -1 : int(it - m_items.begin());
}
