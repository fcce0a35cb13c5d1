/*
 * The cache key is the list from `Olculen`. Font and style are not in that list, so `changeEvent`
 * drops the cache when either changes.
 */
#include "tables/forms/RaporBasligi.h"

#include <QAbstractItemModel>
#include <QEvent>

TRaporBasligi::TRaporBasligi(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsMovable(true);
    setStretchLastSection(true);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QSize TRaporBasligi::sizeHint() const
{
    // Polishing may give the header its font, which changes the hint.
    ensurePolished();
    // Any difference in the list measures again through `QHeaderView` and stores the new pair.
    QList<QVariant> olculen = Olculen();
    if (!fHint || fHint->first != olculen)
        fHint.emplace(std::move(olculen), QHeaderView::sizeHint());
    return fHint->second;
}

void TRaporBasligi::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::FontChange || Event->type() == QEvent::StyleChange)
        fHint.reset();
    QHeaderView::changeEvent(Event);
}

QList<QVariant> TRaporBasligi::Olculen() const
{
    // The sort arrow comes first, then per column its hidden flag and, for a shown column with a
    // model, four roles. Three columns with the second hidden give 1 + 5 + 1 + 5 = 12 entries.
    QList<QVariant> olculen {isSortIndicatorShown()};
    const QAbstractItemModel* source = model();
    for (int s = 0; s < count(); ++s) {
        olculen << isSectionHidden(s);
        if (isSectionHidden(s) || !source)
            continue;
        for (const int role : {Qt::SizeHintRole, Qt::FontRole, Qt::DisplayRole, Qt::DecorationRole})
            olculen << source->headerData(s, orientation(), role);
    }
    return olculen;
}
