#pragma once
// Paints one card of a card grid: a framed box in the row's colour with its lines centred.

#include <QFont>
#include <QSize>
#include <QStyledItemDelegate>

class KartDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit KartDelegate(QObject* parent = nullptr);

    void SetKartBoyutu(const QSize& Boyut) { fBoyut = Boyut; }
    QSize KartBoyutu() const { return fBoyut; }
    void SetFont(const QFont& Font) { fFont = Font; }
    const QFont& Font() const { return fFont; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QSize fBoyut {300, 180};
    QFont fFont;
};
