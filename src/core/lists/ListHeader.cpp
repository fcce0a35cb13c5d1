#include "core/lists/ListHeader.h"

#include <QItemSelection>
#include <QModelIndex>
#include <QRegion>

// Clickable as the header a table view makes for itself, without highlighted captions.
ListHeader::ListHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
}

// Only highlighted captions change with the current cell and the chosen rows.
void ListHeader::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (highlightSections())
        QHeaderView::currentChanged(current, previous);
}

QRegion ListHeader::visualRegionForSelection(const QItemSelection& selection) const
{
    return highlightSections() ? QHeaderView::visualRegionForSelection(selection) : QRegion();
}
