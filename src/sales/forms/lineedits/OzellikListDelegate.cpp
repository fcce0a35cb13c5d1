#include "sales/forms/lineedits/OzellikListDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {

// Room between the option and its price, in widths of a digit.
constexpr int AraBosluk = 2;

}  // namespace

int OzellikListDelegate::FiyatGenisligi(const QStyleOptionViewItem& Option, const QModelIndex& Index)
{
    const QString fiyat = Index.data(FiyatRole).toString();
    return Option.fontMetrics.horizontalAdvance(fiyat) + AraBosluk * Option.fontMetrics.horizontalAdvance(u'0');
}

void OzellikListDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    QStyleOptionViewItem item(Option);
    initStyleOption(&item, Index);
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    // The selection and the background run under the price too.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, Painter, item.widget);

    const int fiyatGenisligi = FiyatGenisligi(item, Index);
    QStyleOptionViewItem ad(Option);
    ad.rect.setRight(Option.rect.right() - fiyatGenisligi);
    QStyledItemDelegate::paint(Painter, ad, Index);

    const bool secili = item.state & QStyle::State_Selected;
    const QPalette::ColorGroup grup = item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    Painter->save();
    Painter->setFont(item.font);
    Painter->setPen(item.palette.color(grup, secili ? QPalette::HighlightedText : QPalette::Text));
    const QRect fiyat(Option.rect.right() - fiyatGenisligi, Option.rect.top(), fiyatGenisligi, Option.rect.height());
    Painter->drawText(fiyat.adjusted(0, 0, -item.fontMetrics.horizontalAdvance(u'0') / 2, 0),
                      Qt::AlignRight | Qt::AlignVCenter, Index.data(FiyatRole).toString());
    Painter->restore();
}

// As wide as the price alone: the list then never grows wider than its panel, and the option
// is cut short to the room the price leaves.
QSize OzellikListDelegate::sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    QStyleOptionViewItem item(Option);
    initStyleOption(&item, Index);
    return {FiyatGenisligi(item, Index), QStyledItemDelegate::sizeHint(Option, Index).height()};
}
