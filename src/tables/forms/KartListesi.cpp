/*
 * A wrapping list view shows a standard item model's rows as fixed-size cards painted by
 * KartDelegate. Each item holds its joined lines as display text, its click value under
 * Qt::UserRole, and optional colours in the background and foreground roles. Size and font changes
 * go to the delegate and force a relayout.
 */
#include "tables/forms/KartListesi.h"

#include "tables/forms/KartDelegate.h"

#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>

// The low byte is red: 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF.
QColor TillRengi(unsigned Bgr) { return QColor(int(Bgr & 0xFF), int((Bgr >> 8) & 0xFF), int((Bgr >> 16) & 0xFF)); }

KartListesi::KartListesi(bool Horizontal, QWidget* parent)
    : QListView(parent)
    , fKartlar(new QStandardItemModel(this))
    , fDelegate(new KartDelegate(this))
{
    setModel(fKartlar);
    setItemDelegate(fDelegate);
    setViewMode(QListView::ListMode);
    // Top-to-bottom flow with wrapping fills a column, then starts the next one to its right.
    setFlow(Horizontal ? QListView::TopToBottom : QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    // Uniform sizes let the view take every card's size from the delegate's single size.
    setUniformItemSizes(true);
    setSpacing(5);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void KartListesi::AddKart(const QStringList& Satirlar, const QVariant& Deger, std::optional<unsigned> Renk,
                          bool BeyazYazi)
{
    auto* item = new QStandardItem(Satirlar.join(u'\n'));
    item->setData(Deger, Qt::UserRole);
    if (Renk)
        item->setData(TillRengi(*Renk), Qt::BackgroundRole);
    if (BeyazYazi)
        item->setData(QColor(Qt::white), Qt::ForegroundRole);
    fKartlar->appendRow(item);
}

void KartListesi::Clear() { fKartlar->clear(); }

void KartListesi::SetKartBoyutu(const QSize& Boyut)
{
    fDelegate->SetKartBoyutu(Boyut);
    // The view caches item sizes, so the layout is redone after the delegate's size changes.
    doItemsLayout();
}

QSize KartListesi::KartBoyutu() const { return fDelegate->KartBoyutu(); }

void KartListesi::SetKartFontSize(int Size)
{
    QFont f = font();
    f.setPointSize(Size);
    fDelegate->SetFont(f);
    doItemsLayout();
}

int KartListesi::KartFontSize() const { return fDelegate->Font().pointSize(); }

QVariant KartListesi::Deger(int Row) const { return fKartlar->index(Row, 0).data(Qt::UserRole); }

void KartListesi::SayfaGeri() { Sayfa(false); }
void KartListesi::SayfaIleri() { Sayfa(true); }

void KartListesi::Sayfa(bool Ileri)
{
    QScrollBar* bar = flow() == QListView::TopToBottom ? horizontalScrollBar() : verticalScrollBar();
    bar->triggerAction(Ileri ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
    // A point just past the spacing margin falls in the top-left card now in view.
    const QModelIndex first = indexAt(QPoint(spacing() + 1, spacing() + 1));
    if (first.isValid())
        setCurrentIndex(first);
}

void KartListesi::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    // The text is drawn only over an empty model, and only when one was set.
    if (fKartlar->rowCount() > 0 || fBosMetin.isEmpty())
        return;
    QPainter painter(viewport());
    painter.drawText(viewport()->rect(), Qt::AlignCenter, fBosMetin);
}
