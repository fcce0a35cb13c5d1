#pragma once
// Draws an item of the option list in two columns: the option, cut short when it must be, and
// its price right-aligned at the item's right edge, both in the item's own colour and font. The
// price always shows whole, however narrow the option panel is.

#include <QStyledItemDelegate>

class OzellikListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The price as the list shows it ("12,50"), on each item.
    static constexpr int FiyatRole = Qt::UserRole + 2;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;

private:
    static int FiyatGenisligi(const QStyleOptionViewItem& Option, const QModelIndex& Index);
};
