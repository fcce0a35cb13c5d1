#pragma once
// The receipt list of the sales form (`lstSatis`) as an item model: two columns (the caption
// and the status text), each item holding the row it shows. The receipt appends to it through
// IReceiptListView as rows are rung up; the form replaces all items when it rebuilds the list.
// A view shows it; what only a view can do (scrolling, selection) is asked of the view by
// signal, so the model works without one.

#include "sales/model/receipt/ReceiptListItems.h"
#include "sales/model/receipt/ReceiptListView.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>

// The look of one item; an invalid colour and a size of 0 keep the list's own.
struct TReceiptItemStyle {
    QColor Color;
    bool Bold = false;
    bool Italic = false;
    bool StrikeOut = false;
    int PointSize = 0;
};

// By row kind: voided lines red and struck out, complimentary lines orange, subtotals blue,
// payments green, discounts purple (struck out with a voided line), surcharges olive, change
// grey, totals maroon, options teal at size 11 (struck out with a voided line), notes brown at
// size 9.
TReceiptItemStyle ReceiptItemStyle(const TReceiptListItem& Item);

class TReceiptListModel : public QAbstractTableModel, public IReceiptListView {
    Q_OBJECT
public:
    static constexpr int CaptionColumn = 0;
    static constexpr int StatusColumn = 1;

    explicit TReceiptListModel(QObject* parent = nullptr);

    // IReceiptListView
    int AddItem(const QString& Caption, const QString& Status, TRow* Row) override;
    int ItemCount() const override { return int(fItems.size()); }
    void MakeVisible(int Index) override { emit makeVisibleRequested(Index); }
    void ClearSelection() override { emit selectionClearRequested(); }
    void DeleteItemOf(const TRow* Row) override;

    // Replaces every item (the list rebuilt); an empty list empties the view.
    void SetItems(QList<TReceiptListItem> Items);
    const TReceiptListItem& Item(int Index) const { return fItems.at(Index); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

signals:
    void makeVisibleRequested(int Index);
    void selectionClearRequested();

private:
    QList<TReceiptListItem> fItems;
};
