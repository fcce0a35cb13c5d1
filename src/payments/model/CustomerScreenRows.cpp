/*
 * Turns receipt list items into customer-screen rows and styles them. Each item's row is
 * classified by dynamic_cast against the receipt row classes. Sale lines carry their void,
 * complimentary, PLU and barcode marks, and option rows take their sale line's void mark.
 * MusteriEkraniStyle then maps the kind of row to its colour, weight, slant, strike-out and point
 * size.
 */
#include "payments/model/CustomerScreenRows.h"

#include "sales/model/receipt/untFisRows.h"

namespace {

constexpr int OzellikPuntosu = 12;

TMusteriEkraniSatiri SatisSatiri(const QString& Caption, const TSatisRow& Satis)
{
    return {Caption, TMusteriSatirTipi::Satis, Satis.IsIptal(), Satis.IsIkram(), Satis.PluNo(), Satis.Barkod()};
}

TMusteriSatirTipi TipOf(const TRow* Row)
{
    // The checks run in order and the first match wins, so a row matching several casts takes the
    // earliest kind.
    if (dynamic_cast<const TAraToplamRow*>(Row))
        return TMusteriSatirTipi::AraToplam;
    if (dynamic_cast<const TOdemeRow*>(Row))
        return TMusteriSatirTipi::Odeme;
    if (dynamic_cast<const TIndirimRow*>(Row))
        return TMusteriSatirTipi::Indirim;
    if (dynamic_cast<const TArttirimRow*>(Row))
        return TMusteriSatirTipi::Arttirim;
    if (dynamic_cast<const TParaUstuRow*>(Row))
        return TMusteriSatirTipi::ParaUstu;
    // Both total and VAT total rows share the Toplam kind.
    if (dynamic_cast<const TToplamRow*>(Row) || dynamic_cast<const TKDVToplamRow*>(Row))
        return TMusteriSatirTipi::Toplam;
    return TMusteriSatirTipi::Diger;
}

TMusteriEkraniSatiri SatiriOf(const TReceiptListItem& Item)
{
    // Sale lines are checked first; only they keep a PLU number and a barcode.
    if (const auto* satis = dynamic_cast<const TSatisRow*>(Item.Row))
        return SatisSatiri(Item.Caption, *satis);
    if (const auto* ozellik = dynamic_cast<const TOzellikRow*>(Item.Row)) {
        // An option with no sale line counts as not voided.
        const bool iptal = ozellik->SatisRow() && ozellik->SatisRow()->IsIptal();
        return {Item.Caption, TMusteriSatirTipi::Ozellik, iptal, false, 0, QString()};
    }
    return {Item.Caption, TipOf(Item.Row), false, false, 0, QString()};
}

// Style fields go in this order: colour, bold, italic, strike-out, then point size, where 0 sets
// no size.
TReceiptItemStyle Bold(const QColor& Color) { return {Color, true, false, false, 0}; }
TReceiptItemStyle BoldItalic(const QColor& Color) { return {Color, true, true, false, 0}; }

TReceiptItemStyle SatisStyle(const TMusteriEkraniSatiri& Satir)
{
    // Voiding outranks the complimentary mark, so a voided complimentary line is red, not orange.
    if (Satir.IsIptal)
        return {QColor(255, 0, 0), true, false, true, 0};
    if (Satir.IsIkram)
        return Bold(QColor(255, 128, 0));
    // A plain sale line gets the default style.
    return {};
}

}  // namespace

QList<TMusteriEkraniSatiri> MusteriEkraniSatirlari(const QList<TReceiptListItem>& Items)
{
    QList<TMusteriEkraniSatiri> satirlar;
    for (const TReceiptListItem& item : Items) {
        // Items with an empty caption are dropped, so an index here need not match the same item's
        // index in the sales list.
        if (!item.Caption.isEmpty())
            satirlar.append(SatiriOf(item));
    }
    return satirlar;
}

TReceiptItemStyle MusteriEkraniStyle(const TMusteriEkraniSatiri& Satir)
{
    switch (Satir.Tip) {
    case TMusteriSatirTipi::Satis: return SatisStyle(Satir);
    case TMusteriSatirTipi::AraToplam: return Bold(QColor(0, 0, 255));
    case TMusteriSatirTipi::Odeme: return Bold(QColor(0, 128, 0));
    case TMusteriSatirTipi::Indirim: return BoldItalic(QColor(128, 0, 128));
    case TMusteriSatirTipi::Arttirim: return BoldItalic(QColor(128, 128, 0));
    case TMusteriSatirTipi::ParaUstu: return Bold(QColor(128, 128, 128));
    case TMusteriSatirTipi::Toplam: return Bold(QColor(128, 0, 0));
    case TMusteriSatirTipi::Ozellik: return {QColor(0, 128, 128), true, true, Satir.IsIptal, OzellikPuntosu};
    // Diger falls through to the default style.
    case TMusteriSatirTipi::Diger: break;
    }
    return {};
}
