/*
 * Draws each card as a rounded frame filled from the item's background role, with its display text
 * centred and wrapped in the delegate's font; every item reports one fixed size.
 */
#include "tables/forms/KartDelegate.h"

#include <QPainter>

KartDelegate::KartDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
    fFont.setPointSize(12);
    fFont.setBold(true);
}

void KartDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    // Kept one pixel inside the item rect so that neighbouring frames don't touch.
    const QRect kart = option.rect.adjusted(1, 1, -1, -1);
    const QVariant renk = index.data(Qt::BackgroundRole);
    painter->setBrush(renk.isValid() ? renk.value<QColor>() : QColor(Qt::white));
    const bool secili = option.state & QStyle::State_Selected;
    // A selected card gets a 4-pixel frame in its own colour; the others get a 1-pixel one.
    painter->setPen(QPen(secili ? QColor(0x1565c0) : QColor(0x607d8b), secili ? 4 : 1));
    painter->drawRoundedRect(kart, 6, 6);
    const QVariant yazi = index.data(Qt::ForegroundRole);
    painter->setPen(yazi.isValid() ? yazi.value<QColor>() : QColor(Qt::black));
    painter->setFont(fFont);
    painter->drawText(kart.adjusted(6, 4, -6, -4), Qt::AlignCenter | Qt::TextWordWrap, index.data().toString());
    painter->restore();
}

QSize KartDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return fBoyut; }
