#pragma once
// The column header of a report grid. Qt forgets a header's size hint whenever it stretches the
// last column to the grid's width, which it does in every round of events that resizes the grid
// or sets its scroll bars, and then measures every caption in the style again: nine times at each
// open of the bill report. The hint does not depend on the columns' widths, so it is kept until
// something it is measured from changes: the captions' data, which columns are shown, the sort
// arrow, the font or the style.

#include <QHeaderView>
#include <QList>
#include <QSize>
#include <QVariant>

#include <optional>
#include <utility>

class TRaporBasligi : public QHeaderView {
    Q_OBJECT
public:
    // A grid's header as a tree view makes its own: movable, its last column stretched, the
    // captions left-aligned.
    explicit TRaporBasligi(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* Event) override;

private:
    // Per column whether it is shown, and a shown column's caption data that Qt measures.
    QList<QVariant> Olculen() const;

    mutable std::optional<std::pair<QList<QVariant>, QSize>> fHint;
};
