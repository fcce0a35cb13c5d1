#pragma once
// What a receipt needs of the list it is shown in (the sales form's `lstSatis`): one item per
// shown row with its caption and status text. Kept abstract so that the receipt model works
// and is tested without any widget.

#include <QString>

class TRow;

class IReceiptListView {
public:
    virtual ~IReceiptListView() = default;

    // Appends an item showing the row; returns its index.
    virtual int AddItem(const QString& Caption, const QString& Status, TRow* Row) = 0;
    virtual int ItemCount() const = 0;
    // Scrolls the item into view.
    virtual void MakeVisible(int Index) = 0;
    // Clears the selection and the focused item.
    virtual void ClearSelection() = 0;
    // Deletes the item that shows the row, if there is one.
    virtual void DeleteItemOf(const TRow* Row) = 0;
};
