/*
 * Fills a list widget with one item for each line that AdisyonSatirListesi builds from a receipt,
 * styles options and discounts, and keeps each line's receipt row in its item so that Row can
 * return it. Kopyala clones another list's items, stored rows included.
 */
#include "tables/forms/AdisyonListesi.h"

#include "tables/forms/KartListesi.h"
#include "tables/model/AdisyonSatirListesi.h"

namespace {

// Options and discounts stand out from the lines they belong to.
void Boya(QListWidgetItem* Item, TListeSatiriTuru Tur, const QFont& Font)
{
    // Sale lines keep the list's own font and colour.
    if (Tur == TListeSatiriTuru::Satis)
        return;
    QFont font = Font;
    font.setBold(true);
    font.setItalic(true);
    // Options also get a 16-pixel font, while discounts keep the list's size.
    if (Tur == TListeSatiriTuru::Ozellik)
        font.setPixelSize(16);
    Item->setFont(font);
    Item->setForeground(TillRengi(Tur == TListeSatiriTuru::Ozellik ? 0x808000 : 0x800080));
}

}  // namespace

AdisyonListesi::AdisyonListesi(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(false);
}

void AdisyonListesi::Doldur(const TFis& Fis)
{
    clear();
    for (const TListeSatiri& satir : AdisyonSatirListesi(Fis)) {
        auto* item = new QListWidgetItem(satir.Metin, this);
        // The row is stored as an untyped pointer under UserRole, and Row casts it back, so it
        // points into the receipt the list was filled from.
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(satir.Row)));
        Boya(item, satir.Tur, font());
    }
    // Setting -1 leaves no current item, so a move needs an explicit pick.
    setCurrentRow(-1);
}

void AdisyonListesi::Kopyala(const AdisyonListesi& Kaynak)
{
    clear();
    for (int i = 0; i < Kaynak.count(); ++i)
        addItem(Kaynak.item(i)->clone());
}

TRow* AdisyonListesi::Row(int Index) const
{
    const QListWidgetItem* it = item(Index);
    // An index out of range has no item, so it gives nullptr.
    return it ? static_cast<TRow*>(it->data(Qt::UserRole).value<void*>()) : nullptr;
}
