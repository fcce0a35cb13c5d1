/*
 * Keeps the receipt's row handling. AddRow numbers each row by its list index and picks its list
 * caption, status and display lines through TextsOf's type tests. It then refreshes the list view,
 * the shown amount due and the hold-slot copy, each only when that part is present. TakeOut
 * unlinks a row from the order and from its list item but leaves it alive. Line discounts and
 * surcharges replace the line's earlier row before going through AddRow, and applySubtotal
 * rebuilds the receipt-level rows in a fixed order.
 */
#include "sales/model/receipt/untFis.h"

#include "sales/model/receipt/ReceiptListItems.h"

#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"

#include <QUuid>

namespace {

// What AddRow shows for a row: the status column, the two message lines and the caption
// (empty when the row gets no list item).
struct RowTexts {
    QString Status;
    QString Line1;
    QString Line2;
    QString Caption;
};

// A credit payment is named by its [KREDI] ADI<n> entry (KrediNo 3 reads ADI3); otherwise "TL" is
// cash, and any other currency shows its code and the absolute foreign amount.
QString OdemeAdi(const TOdemeRow& Row)
{
    if (Row.KrediNo() > 0)
        return ReadProgramIniValue("KREDI", "ADI" + QString::number(Row.KrediNo()));
    if (Row.DovizKodu() == "TL")
        return QStringLiteral("NAKİT ÖDEME");
    return Row.DovizKodu() + " " + Para(Row.DovizTutari().abs());
}

// Line2 puts quantity and unit on the left and the line amount on the right within 20 characters;
// status and caption come from helpers that get the screen context.
RowTexts SatisTexts(TSatisRow& Row, IReceiptContext* Context)
{
    return {SatisRowStatus(Row, Context), Row.StokAdi(),
            Doldur(Row.Miktar().toString() + " " + Row.Birim(), Para(Row.GetTutar()), 20), SatisRowCaption(Row)};
}

// An option row shows its sale line: the quantity with the portion in brackets when the portion is
// not 1 (unit then follows with no space), and the line amount plus its options; the empty caption
// means AddRow gives it no list item.
RowTexts OzellikTexts(const TOzellikRow& Row)
{
    const TSatisRow& line = *Row.SatisRow();
    const bool tam = line.Porsiyon() == Currency(1);
    const QString miktar = line.Miktar().toString() + (tam ? QString() : "(" + line.Porsiyon().toString() + ")")
        + (tam ? " " + line.Birim() : line.Birim());
    return {QStringLiteral("OZELK"), line.StokAdi(), Doldur(miktar, Para(line.GetTutar() + line.OzellikTutar()), 20),
            QString()};
}

// A marker row: status, name, and a caption of the name, a gap and the amount padded.
RowTexts MarkerTexts(const char* Status, const QString& Name, const QString& CaptionStart, int AmountWidth,
                     Currency Tutar)
{
    // The same amount is padded to 20 for the display line and to AmountWidth after the label for
    // the caption.
    const QString tutar = Para(Tutar);
    return {QString::fromUtf8(Status), Name, PadLeftSpace(tutar, 20), CaptionStart + PadLeftSpace(tutar, AmountWidth)};
}

// Picks the texts by the row's dynamic type, testing sale lines first; a row matching none of
// these types gets all-empty texts, so no list item and blank display lines.
RowTexts TextsOf(TRow* Row, IReceiptContext* Context)
{
    if (auto* satis = dynamic_cast<TSatisRow*>(Row))
        return SatisTexts(*satis, Context);
    if (auto* ozellik = dynamic_cast<TOzellikRow*>(Row))
        return OzellikTexts(*ozellik);
    if (dynamic_cast<TAraToplamRow*>(Row))
        return MarkerTexts("ARTOP", QStringLiteral("ARA TOPLAM"), QStringLiteral("ARA TOPLAM   "), 19, Row->Tutar());
    if (dynamic_cast<TToplamRow*>(Row))
        return MarkerTexts("TOPLM", QStringLiteral("TOPLAM"), QStringLiteral("TOPLAM   "), 23, Row->Tutar());
    if (dynamic_cast<TKDVToplamRow*>(Row))
        return MarkerTexts("KDVTO", QStringLiteral("TOPKDV"), QStringLiteral("TOPKDV   "), 23, Row->Tutar());
    if (dynamic_cast<TParaUstuRow*>(Row))
        return MarkerTexts("PUSTU", QStringLiteral("PARA ÜSTÜ"), QStringLiteral("PARA ÜSTÜ   "), 20, Row->Tutar());
    if (auto* odeme = dynamic_cast<TOdemeRow*>(Row)) {
        const QString ad = OdemeAdi(*odeme);
        const QString tutar = Para(odeme->Tutar().abs());
        // Payments show their absolute amount; the caption fits name and amount into 32
        // characters.
        return {QStringLiteral("ODEME"), ad, PadLeftSpace(tutar, 20), Doldur(ad, tutar, 32)};
    }
    if (dynamic_cast<TIndirimRow*>(Row)) {
        const QString ad = QStringLiteral("İNDİRİM TUTARI");
        const QString tutar = Para(Row->Tutar());
        return {QStringLiteral("INDRM"), ad, PadLeftSpace(tutar, 20), Doldur(ad, tutar, 32)};
    }
    if (dynamic_cast<TArttirimRow*>(Row)) {
        const QString ad = QStringLiteral("ARTTIRIM TUTARI");
        const QString tutar = Para(Row->Tutar());
        return {QStringLiteral("ARTRM"), ad, PadLeftSpace(tutar, 20), Doldur(ad, tutar, 32)};
    }
    return {};
}

// True only for a discount row whose IsAraToplam flag is set; nullptr or any other row type gives
// false.
bool IsAraToplamIndirimRow(const TRow* Row)
{
    const auto* indirim = dynamic_cast<const TIndirimRow*>(Row);
    return indirim && indirim->IsAraToplam();
}

bool IsAraToplamArttirimRow(const TRow* Row)
{
    const auto* arttirim = dynamic_cast<const TArttirimRow*>(Row);
    return arttirim && arttirim->IsAraToplam();
}

}  // namespace

TFis::TFis(IReceiptListView* AView, ReceiptScreen AScreen)
    : fView(AView)
    , fScreen(AScreen)
    , fRows(this)
    , fAskiKimligi(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper())
{
    bool ok = false;
    // A missing or non-numeric FIYATTIPID1 fails toInt and leaves price type 2, while "0" parses
    // and is kept.
    const int fiyatTipi = ReadIniValue("SETTINGS", "FIYATTIPID1").trimmed().toInt(&ok);
    fFiyatTipID = ok ? fiyatTipi : 2;
}

bool TFis::SendToPOSRow(TRow*)
{
    // An unreadable KASATIP reads as 0 and so leaves PosSending as it is; no row is ever refused
    // here.
    const int kasaTipi = ReadIniValue("SETTINGS", "KASATIP").trimmed().toInt();
    if (kasaTipi != 0 && kasaTipi != 1)
        fPosSending = false;
    return true;
}

bool TFis::AddRow(TRow* ARow)
{
    // The row is made for this receipt: the device hook may number a line before it is in.
    ARow->SetReceipt(this);
    if (!SendToPOSRow(ARow))
        return false;
    // The row is numbered by its index at append time, 0 for the first row; rows taken out later
    // do not renumber the rest.
    ARow->SetSatirNo(fRows.Add(ARow));

    const RowTexts texts = TextsOf(ARow, fScreen.Context);
    if (fView) {
        // shown stays 0 for a row without a caption, so the view then scrolls to its first item;
        // MakeVisible is skipped while the view is empty.
        int shown = 0;
        if (!texts.Caption.isEmpty())
            shown = fView->AddItem(texts.Caption, texts.Status, ARow);
        if (fView->ItemCount() > 0)
            fView->MakeVisible(shown);
        fView->ClearSelection();
    }
    // The amount due is read after the append, so it already includes this row.
    if (fScreen.Display)
        fScreen.Display->ShowToplamTutar(AraToplam());
    if (fScreen.LiveCopy)
        fScreen.LiveCopy->SaveAski(false);
    if (fScreen.Display) {
        fScreen.Display->ShowMyMessage(texts.Line1, texts.Line2);
        fScreen.Display->ResetBarkod();
    }
    return true;
}

TSatisRow* TFis::FindSatisRow(int PluNo, Currency Miktar) const
{
    // Searches from the end so the most recent match wins; the quantity must match exactly, so 2
    // and 2.5 of the same PLU are different lines.
    for (int i = fRows.Count() - 1; i >= 0; --i) {
        auto* satis = dynamic_cast<TSatisRow*>(fRows[i]);
        if (satis && satis->PluNo() == PluNo && satis->Miktar() == Miktar)
            return satis;
    }
    return nullptr;
}

void TFis::TakeOut(TRow* Row)
{
    // A false from Remove for a row not in the list is ignored; the view is still asked to drop
    // its item.
    fRows.Remove(Row);
    if (fView)
        fView->DeleteItemOf(Row);
}

void TFis::ClearOdemeRows()
{
    // Walks backwards so a removal at i leaves the indexes still to visit unchanged.
    for (int i = fRows.Count() - 1; i >= 0; --i) {
        if (dynamic_cast<TOdemeRow*>(fRows[i]))
            fRows.Remove(fRows[i]);
    }
}

void TFis::DeleteAraToplamIndirim()
{
    // Every such row goes, whether or not the list still shows it: a receipt-level discount
    // left in the row list after a list rebuild would otherwise keep counting unseen.
    for (int i = fRows.Count() - 1; i >= 0; --i) {
        TRow* row = fRows[i];
        const bool indirim = IsAraToplamIndirimRow(row);
        if (indirim || IsAraToplamArttirimRow(row) || dynamic_cast<TKDVToplamRow*>(row)
            || dynamic_cast<TToplamRow*>(row) || dynamic_cast<TParaUstuRow*>(row)) {
            TakeOut(row);
            // Only a receipt-level discount clears the meal-ticket amount, so CalculatePromosyon
            // stops adding that ticket discount again.
            if (indirim)
                fTicketTutar = Currency();
        }
    }
}

bool TFis::IsOdeme() const
{
    for (TRow* row : fRows) {
        if (dynamic_cast<TOdemeRow*>(row))
            return true;
    }
    return false;
}

bool TFis::IsAraToplamIndirim() const
{
    for (TRow* row : fRows) {
        if (IsAraToplamIndirimRow(row) || IsAraToplamArttirimRow(row))
            return true;
    }
    return false;
}

// Counts only unvoided sale lines, building the list to count it.
int TFis::SatisRowCount() const { return int(SatisRows().size()); }

QList<TSatisRow*> TFis::SatisRows() const
{
    QList<TSatisRow*> lines;
    for (TRow* row : fRows) {
        auto* satis = dynamic_cast<TSatisRow*>(row);
        if (satis && !satis->IsIptal())
            lines.append(satis);
    }
    return lines;
}

QList<TOdemeRow*> TFis::OdemeRows() const
{
    QList<TOdemeRow*> odemeler;
    for (TRow* row : fRows) {
        if (auto* odeme = dynamic_cast<TOdemeRow*>(row))
            odemeler.append(odeme);
    }
    return odemeler;
}

// Returns a copy with every dot turned into a comma, e.g. "12.50" becomes "12,50".
QString TFis::NoktaVirgulReplace(const QString& Value) { return QString(Value).replace('.', ','); }

bool TFis::addLineDiscount(TSatisRow* Line, TIndirimRow* Row)
{
    if (!SendToPOSRow(Row))
        return false;
    // The line's earlier discount is taken out only when it is a different row and is still in the
    // row list.
    TIndirimRow* eski = Line->IndirimRow();
    if (eski != Row && fRows.Contains(eski))
        TakeOut(eski);
    // Manual percent and amount promotions tied to this line go, so the new discount is not
    // counted beside them.
    fPromosyonList.RemoveIf([Line](const TPromosyon& p) {
        return p.SatisRow() == Line
            && (p.PromosyonTipi() == PromosyonManuelYuzde || p.PromosyonTipi() == PromosyonManuelTutar);
    });
    if (!AddRow(Row))
        return false;
    // The line takes the row as its own only once AddRow has accepted it.
    Line->SetIndirimRow(Row);
    return true;
}

bool TFis::addLineSurcharge(TSatisRow* Line, TArttirimRow* Row)
{
    if (!SendToPOSRow(Row))
        return false;
    TArttirimRow* eski = Line->ArttirimRow();
    if (eski != Row && fRows.Contains(eski))
        TakeOut(eski);
    if (!AddRow(Row))
        return false;
    Line->SetArttirimRow(Row);
    return true;
}

// On success the row list has adopted the row, so the unique_ptr lets go; on refusal it frees the
// row.
bool TFis::AddNewRow(std::unique_ptr<TRow> Row)
{
    if (!AddRow(Row.get()))
        return false;
    Row.release();
    return true;
}

void TFis::applySubtotal()
{
    if (fRows.isEmpty())
        return;
    // The receipt-level rows go first, so that a subtotal they were added under is the last
    // row again and is replaced rather than repeated: pressing the key twice leaves one
    // subtotal and one discount row. One pass takes every such row out.
    if (!IndirimTutar().isZero())
        DeleteAraToplamIndirim();
    // Only a subtotal that is the very last row is replaced; one with rows after it stays.
    if (TRow* last = fRows.Last(); dynamic_cast<TAraToplamRow*>(last))
        TakeOut(last);
    // The new subtotal carries the amount due at this moment, before the promotions are
    // recomputed.
    AddNewRow(std::make_unique<TAraToplamRow>(AraToplam()));
    CalculatePromosyon();
    const Currency promosyon = PromosyonTutar();
    // All non-line promotions collapse into one receipt-level discount row stored as negative:
    // promotions of 5 and 3 give a row of −8.
    if (!promosyon.isZero())
        AddNewRow(std::make_unique<TIndirimRow>(nullptr, QString(), true, 0, -promosyon.abs()));
}

void TFis::SetMusteriKodu(const QString& Value)
{
    fMusteriKodu = Value;
    if (fScreen.Display)
        fScreen.Display->SetCariBakiye();
}

void TFis::SetBelgeTipi(int Value)
{
    fBelgeTipi = Value;
    // Index 8 has no caption, so type 8 and types outside 0 to 9 leave the display caption
    // unchanged, though the type itself is stored in every case.
    static const char* const Captions[]
        = {"FİŞ", "FATURA", "İADE", "İPTAL", "KASA GİRİŞ", "KASA ÇIKIŞ", "TAHSİLAT", "ÖDEME", nullptr, "ADİSYON"};
    if (Value < 0 || Value > 9 || !Captions[Value] || !fScreen.Display)
        return;
    fScreen.Display->SetBelgeTipiCaption(QString::fromUtf8(Captions[Value]));
}
