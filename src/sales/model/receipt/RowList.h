#pragma once
// The ordered row list of a receipt. Appending a row hands it to the list (unless a sale line
// already owns it as its own discount, surcharge or option) and tells the row its receipt;
// taking a row out only removes it from the order: the row stays alive until the list is
// destroyed, because list items and callers still hold pointers to it.

#include "sales/model/receipt/untFisRows.h"

#include <vector>

class TRowList {
public:
    // The list of AReceipt's rows.
    explicit TRowList(TFis* AReceipt)
        : m_receipt(AReceipt)
    {
    }
    TRowList(const TRowList&) = delete;
    TRowList& operator=(const TRowList&) = delete;

    // Appends and returns the index the row got.
    int Add(TRow* ARow);
    // Takes the row out of the order; false when it is not in the list.
    bool Remove(TRow* ARow);
    int IndexOf(const TRow* ARow) const;
    bool Contains(const TRow* ARow) const { return IndexOf(ARow) >= 0; }

    int Count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    TRow* operator[](int Index) const { return m_items.at(size_t(Index)); }
    TRow* Last() const { return m_items.empty() ? nullptr : m_items.back(); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    TFis* m_receipt;
    std::vector<TRow*> m_items;
    RowOwnership m_owned;
};
