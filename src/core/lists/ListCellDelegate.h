#pragma once
// Paints the cells of a pick list's grid and of a report window's. A search or a report
// repaints every cell on the screen, and the style's own item painting lays each cell's text out
// five times over (three times to place the parts a cell might have, once to find whether it
// must be cut short, once to draw it): a cell of one line of text that fits, without a tick, an
// icon or the focus frame, is laid out once here and drawn as the style draws it (its background
// by the style, the text in the same place and colours). Any other cell is left to the style.

#include <QStyledItemDelegate>

class ListCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Draws a plain cell; false when the cell is not one (nothing is drawn then).
    bool paintPlain(QPainter* painter, const QStyleOptionViewItem& option) const;
};
