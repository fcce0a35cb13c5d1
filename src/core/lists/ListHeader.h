#pragma once
// The column captions of a pick list's grid. They do not show which row is current or chosen,
// so a change of either leaves them as they are: Qt's header repainted every caption a row
// selection spans and the captions of the current cell's column, at each search and arrow key.

#include <QHeaderView>

class ListHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit ListHeader(QWidget* parent);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
};
