#include "sales/model/receipt/ReceiptListItems.h"

#include "sales/model/receipt/untFis.h"

#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"

QString Para(Currency Value) { return Value.display(2); }

QString Doldur(const QString& Start, const QString& Text, int Width)
{
    // Width counts Start as well: Doldur("TOPLAM", "12,50", 20) pads "12,50" to 14 characters.
    return Start + PadLeftSpace(Text, Width - int(Start.size()));
}

namespace {

using TPair = std::pair<QString, QString>;

// The list names a payment by its type; a foreign-currency payment is cash.
QString ListOdemeAdi(const TOdemeRow& Row)
{
    // A card payment is named by the ADI<n> key of the [KREDI] section of the program's ini, so
    // KrediNo 2 reads ADI2. Any other payment shows as cash.
    if (Row.KrediNo() > 0)
        return ReadProgramIniValue("KREDI", "ADI" + QString::number(Row.KrediNo()));
    return QStringLiteral("NAKİT ÖDEME");
}

// Discounts always show with a minus, whatever sign they are stored with.
QString NegatifPara(Currency Value) { return Para(-Value.abs()); }

void AddSatisItems(QList<TReceiptListItem>& Items, TSatisRow& Line, IReceiptContext* Context)
{
    // The note item has no status and a null row, which the list model styles as a note.
    Items.append({SatisRowCaption(Line), SatisRowStatus(Line, Context), &Line});
    if (!Line.Aciklama().isEmpty())
        Items.append({Line.Aciklama(), QString(), nullptr});
    // An option caption is 5 spaces, the name cut or padded to 15, and the amount padded to 12,
    // which fills 32 characters.
    for (TOzellikRow* ozellik : Line.Ozellikler()) {
        const QString caption = QString(5, ' ') + PadRightSpace(ozellik->Aciklama().left(15), 15)
            + PadLeftSpace(Para(ozellik->Tutar()), 12);
        Items.append({caption, QStringLiteral("OZELK"), ozellik});
    }
    // Every sale line is taken to have its discount and surcharge rows; only a nonzero amount gets
    // an item.
    if (TIndirimRow* indirim = Line.IndirimRow(); !indirim->Tutar().isZero())
        Items.append({Doldur(QStringLiteral("İNDİRİM TUTARI"), NegatifPara(indirim->Tutar()), 32),
                      QStringLiteral("INDRM"), indirim});
    if (TArttirimRow* arttirim = Line.ArttirimRow(); !arttirim->Tutar().isZero())
        Items.append({Doldur(QStringLiteral("ARTTIRIM TUTARI"), Para(arttirim->Tutar()), 32), QStringLiteral("ARTRM"),
                      arttirim});
}

// The item of a receipt-level row; none for the rows shown under their line or not at all.
std::optional<TReceiptListItem> MarkerItem(TRow* Row)
{
    const QString tutar = Para(Row->Tutar());
    // Each marker caption fills 32 characters: "ARA TOPLAM   " is 13 characters plus 19, "TOPLAM
    // " is 9 plus 23. The VAT-total item carries no status text.
    if (dynamic_cast<TAraToplamRow*>(Row))
        return TReceiptListItem {"ARA TOPLAM   " + PadLeftSpace(tutar, 19), QStringLiteral("ARTOP"), Row};
    if (dynamic_cast<TToplamRow*>(Row))
        return TReceiptListItem {"TOPLAM   " + PadLeftSpace(tutar, 23), QStringLiteral("TOPLM"), Row};
    if (dynamic_cast<TKDVToplamRow*>(Row))
        return TReceiptListItem {"TOPKDV   " + PadLeftSpace(tutar, 23), QString(), Row};
    // A payment shows its amount without sign, whatever sign it is stored with.
    if (auto* odeme = dynamic_cast<TOdemeRow*>(Row))
        return TReceiptListItem {Doldur(ListOdemeAdi(*odeme), Para(odeme->Tutar().abs()), 32), QStringLiteral("ODEME"),
                                 Row};
    if (dynamic_cast<TParaUstuRow*>(Row))
        return TReceiptListItem {QStringLiteral("PARA ÜSTÜ   ") + PadLeftSpace(tutar, 20), QStringLiteral("PUSTU"),
                                 Row};
    return std::nullopt;
}

QString MiktarBirim(const TSatisRow& Line)
{
    // At portion 1 the unit follows after a space. Any other portion is shown in brackets, glued
    // to the unit: quantity, then "(" portion ")", then the unit.
    const bool tam = Line.Porsiyon() == Currency(1);
    return Line.Miktar().toString() + (tam ? QString() : "(" + Line.Porsiyon().toString() + ")")
        + (tam ? " " + Line.Birim() : Line.Birim());
}

std::optional<TPair> SatisMessage(const TSatisRow& Line)
{
    // Later checks override earlier ones: a nonzero discount replaces the line's own message, and
    // a nonzero surcharge replaces both.
    TPair pair {Line.StokAdi(), Doldur(Line.Miktar().toString() + " " + Line.Birim(), Para(Line.GetTutar()), 20)};
    if (const Currency indirim = Line.IndirimRow()->Tutar(); !indirim.isZero())
        pair = {QStringLiteral("İNDİRİM TUTARI"), PadLeftSpace(NegatifPara(indirim), 20)};
    if (const Currency arttirim = Line.ArttirimRow()->Tutar(); !arttirim.isZero())
        pair = {QStringLiteral("ARTTIRIM TUTARI"), PadLeftSpace(Para(arttirim), 20)};
    return pair;
}

std::optional<TPair> MessageOf(TRow* Row)
{
    if (auto* satis = dynamic_cast<TSatisRow*>(Row))
        return SatisMessage(*satis);
    if (auto* ozellik = dynamic_cast<TOzellikRow*>(Row)) {
        const TSatisRow& line = *ozellik->SatisRow();
        // An option row shows its parent line, with the line amount plus the total of the line's
        // options.
        return TPair {line.StokAdi(), Doldur(MiktarBirim(line), Para(line.GetTutar() + line.OzellikTutar()), 20)};
    }
    const QString tutar = PadLeftSpace(Para(Row->Tutar()), 20);
    if (dynamic_cast<TAraToplamRow*>(Row))
        return TPair {QStringLiteral("ARA TOPLAM"), tutar};
    if (dynamic_cast<TToplamRow*>(Row))
        return TPair {QStringLiteral("TOPLAM"), tutar};
    if (dynamic_cast<TKDVToplamRow*>(Row))
        return TPair {QStringLiteral("TOPKDV"), tutar};
    if (auto* odeme = dynamic_cast<TOdemeRow*>(Row))
        return TPair {ListOdemeAdi(*odeme), PadLeftSpace(Para(odeme->Tutar().abs()), 20)};
    if (dynamic_cast<TParaUstuRow*>(Row))
        return TPair {QStringLiteral("PARA ÜSTÜ"), tutar};
    return std::nullopt;
}

}  // namespace

QString SatisRowCaption(const TSatisRow& Row)
{
    const QString porsiyon
        = Row.Porsiyon() == Currency(1) ? QStringLiteral(" X ") : "(" + Row.Porsiyon().toString() + ")X";
    return Doldur(Row.Miktar().toString() + porsiyon + PadRightSpace(Row.StokAdi().left(16), 16), Para(Row.GetTutar()),
                  32);
}

QString SatisRowStatus(const TSatisRow& Row, IReceiptContext* Context)
{
    if (Row.IsIptal())
        return QStringLiteral("İPTAL");
    // With daily stock tracking the status is the stock left, shown with up to 15 significant
    // digits and a comma as the decimal separator.
    if (Context && Context->IsDepoGiris())
        return QString::number(Context->GetStokKalan(Row.PluNo()), 'g', 15).replace('.', ',');
    return Row.IsIkram() ? QStringLiteral("İKRAM") : QStringLiteral("SATIŞ");
}

QList<TReceiptListItem> BuildReceiptListItems(const TFis& Fis, IReceiptContext* Context)
{
    QList<TReceiptListItem> items;
    // Option, discount and surcharge rows in the row list fall through to MarkerItem, which gives
    // them no item.
    for (TRow* row : Fis.Rows()) {
        if (auto* satis = dynamic_cast<TSatisRow*>(row))
            AddSatisItems(items, *satis, Context);
        else if (std::optional<TReceiptListItem> item = MarkerItem(row))
            items.append(*item);
    }
    return items;
}

std::optional<std::pair<QString, QString>> RefreshMessagePair(const TFis& Fis)
{
    std::optional<TPair> pair;
    // Each later row with a message replaces the earlier one, so the last one wins.
    for (TRow* row : Fis.Rows()) {
        if (std::optional<TPair> message = MessageOf(row))
            pair = message;
    }
    // Only the last message is checked: if both of its lines are empty the result is none, not an
    // earlier message.
    if (pair && pair->first.isEmpty() && pair->second.isEmpty())
        return std::nullopt;
    return pair;
}
