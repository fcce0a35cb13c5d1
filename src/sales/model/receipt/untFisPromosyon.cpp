// Promotions of TFis: the receipt-level recomputation, the promotion total, the round-down
// and the item promotion of one line.

#include "sales/model/receipt/untFis.h"

#include "core/data/untDataModule.h"
#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "platform/db/DbCall.h"

#include <memory>

namespace {

bool IsSatirTipi(const QString& Tipi) { return Tipi == "01" || Tipi == "02" || Tipi == "03" || Tipi == "04"; }

// The types CalculatePromosyon keeps; every other one it computes again.
bool IsKalici(const QString& Tipi)
{
    return IsSatirTipi(Tipi) || Tipi == PromosyonAraToplamYuzde || Tipi == PromosyonAraToplamTutar
        || Tipi == PromosyonYuvarlama;
}

QString CariTipi(const QString& MusteriKodu)
{
    return MusteriKodu.isEmpty() ? QStringLiteral("H") : QStringLiteral("M");
}

struct SavedPromosyon {
    QString Tipi;
    Currency Yuzde;
    Currency Tutar;
    QString Aciklama;
};

}  // namespace

void TFis::CalculatePromosyon()
{
    fPromosyonList.RemoveIf([](const TPromosyon& p) { return !IsKalici(p.PromosyonTipi()); });

    if (fScreen.LiveCopy && fScreen.LiveCopy->SavePosBekletmeMain())
        fScreen.LiveCopy->SavePosBekletmeDetay();

    if (!fMusteriKodu.isEmpty()) {
        db::TDbCall cariCall(dmdPrj->connDB, "SP_CARI_MAIN_LIST;1");
        const db::TStoredProc& cari = cariCall.set("@CARIKODU", fMusteriKodu.left(20)).set("@AKTIF", true).open();
        if (!cari.isEmpty()) {
            const Currency yuzde = cari.fieldByName("INDIRIM").asCurrency();
            const Currency araToplam = AraToplam();
            if (yuzde > Currency() && araToplam > Currency()) {
                const Currency tutar = RoundMoney(araToplam * yuzde / Currency(100), 2);
                fPromosyonList.AddPromosyon(PromosyonMusteri, yuzde, tutar, QStringLiteral("MUSTERI INDIRIMI"),
                                            nullptr);
            }
        }
    }

    db::TDbCall promosyonCall(dmdPrj->connDB, "SP_POS_PROMOSYON_TUTAR_KONTROL;1");
    promosyonCall.set("@CARITIPI", CariTipi(fMusteriKodu)).set("@ARATOPLAM", AraToplam());
    const int kisiSayisi = fScreen.Context ? fScreen.Context->AdisyonKisiSayisi() : 0;
    if (kisiSayisi >= 1)
        promosyonCall.set("@KISISAYISI", kisiSayisi);
    db::TStoredProc& promosyon = promosyonCall.open();
    for (; !promosyon.eof(); promosyon.next()) {
        fPromosyonList.AddPromosyon(
            promosyon.fieldByName("PROMOSYONTIPI").asString(), promosyon.fieldByName("INDYUZDE").asCurrency(),
            promosyon.fieldByName("INDTUTAR").asCurrency(), promosyon.fieldByName("ACIKLAMA").asString(), nullptr);
    }

    if (!fTicketTutar.isZero()) {
        const Currency ticket = fTicketTutar.abs();
        fPromosyonList.AddPromosyon(PromosyonTicket, Currency(), -ticket, "Y.IND. TUTARI " + ticket.display(2),
                                    nullptr);
    }
}

Currency TFis::PromosyonTutar() const
{
    // Promotions are stored with either sign ("77" positive, "00" and "97" negative); each is
    // a discount, so their sizes add up. Summing the signs would let a rounding cancel part of
    // a customer discount and bring the receipt back above the rounded amount.
    Currency sum;
    for (int i = 0; i < fPromosyonList.Count(); ++i) {
        const TPromosyon* p = fPromosyonList[i];
        if (!IsSatirTipi(p->PromosyonTipi()))
            sum += RoundMoney(p->IndTutar(), 2).abs();
    }
    return sum;
}

bool TFis::CalculateYuvarlama(Currency Hedef)
{
    std::vector<SavedPromosyon> eskiYuvarlama;
    for (int i = 0; i < fPromosyonList.Count(); ++i) {
        const TPromosyon* p = fPromosyonList[i];
        if (p->PromosyonTipi() == PromosyonYuvarlama)
            eskiYuvarlama.push_back({p->PromosyonTipi(), p->IndYuzde(), p->IndTutar(), p->Aciklama()});
    }
    // The cashier's own subtotal discounts stay: the rounding comes on top of them.
    fPromosyonList.RemoveIf([](const TPromosyon& p) {
        return p.PromosyonTipi() == PromosyonYuvarlama
            || (p.SatisRow() == nullptr && p.PromosyonTipi() != PromosyonAraToplamYuzde
                && p.PromosyonTipi() != PromosyonAraToplamTutar);
    });
    fIndirimYuzde = 0;
    fIndirimTutar = Currency();
    applySubtotal();

    const Currency fark = ToplamTutar() - Hedef;
    if (fark <= Currency())
        return true;
    const Currency sinir = StrToCurrNoGroup(ReadIniValue("SETTINGS", "MAXYUVARLAMATUTARI").trimmed(), Currency());
    if (fark > sinir) {
        // The earlier promotions were already recomputed by the subtotal key; only the
        // earlier rounding has to come back.
        for (const SavedPromosyon& p : eskiYuvarlama)
            fPromosyonList.AddPromosyon(p.Tipi, p.Yuzde, p.Tutar, p.Aciklama, nullptr);
        applySubtotal();
        return false;
    }

    auto row = std::make_unique<TIndirimRow>(nullptr, PromosyonYuvarlama, true, 0, -fark);
    TPromosyon* promosyon
        = fPromosyonList.AddPromosyon(PromosyonYuvarlama, Currency(), -fark, "YUVARLAMA " + fark.display(2), nullptr);
    if (!AddRow(row.get())) {
        fPromosyonList.Remove(promosyon);
        return false;
    }
    row.release();
    return true;
}

void TFis::RemoveUrunPromosyonRow(TSatisRow* SatisRow)
{
    for (int i = fRows.Count() - 1; i >= 0; --i) {
        auto* indirim = dynamic_cast<TIndirimRow*>(fRows[i]);
        if (!indirim || indirim->PromosyonSatisRow() != SatisRow)
            continue;
        TakeOut(indirim);
        TIndirimRow* kendi = SatisRow->IndirimRow();
        if (!fRows.Contains(kendi)) {
            kendi->SetYuzde(0);
            kendi->SetTutar(Currency());
        }
    }
}

bool TFis::AddUrunPromosyonRow(TSatisRow* SatisRow, const QString& Tipi, int Yuzde, Currency Tutar)
{
    auto row = std::make_unique<TIndirimRow>(nullptr, Tipi, false, Yuzde, Tutar);
    row->SetPromosyonSatisRow(SatisRow);
    if (!AddRow(row.get()))
        return false;
    row.release();
    // The line's own discount row carries the promotion for its display and shares, unless
    // it is a discount of its own in the row list, which must keep counting as it is.
    TIndirimRow* kendi = SatisRow->IndirimRow();
    if (!fRows.Contains(kendi)) {
        kendi->SetYuzde(Yuzde);
        kendi->SetTutar(RoundMoney(Tutar, 2));
        kendi->SetSatisRow(SatisRow);
    }
    return true;
}

bool TFis::UrunPromosyonKontrol(TSatisRow* SatisRow)
{
    const int tip = fBelgeTipi;
    if (tip != 0 && tip != 1 && tip != 2 && tip != 9)
        return false;
    if (SatisRow->IndirimsizTutar().isZero() || SatisRow->NetMiktar().isZero())
        return false;

    db::TDbCall call(dmdPrj->connDB, "SP_ZENTORIA_PROMOSYON_URUN_KONTROL;1");
    const db::TStoredProc& sp = call.set("@CARITIPI", CariTipi(fMusteriKodu))
                                    .set("@PLUNO", SatisRow->PluNo())
                                    .set("@MIKTAR", SatisRow->NetMiktar())
                                    .set("@TUTAR", SatisRow->IndirimsizTutar())
                                    .set("@CARIKODU", fMusteriKodu.left(20))
                                    .open();

    // The line is checked again when its options change: the earlier promotion gives way to
    // the new answer instead of adding up with it.
    RemoveUrunPromosyonRow(SatisRow);
    if (sp.isEmpty())
        return false;
    const int yuzde = sp.fieldByName("INDYUZDE").asInteger();
    const Currency tutar = sp.fieldByName("INDTUTAR").asCurrency().abs();
    if (yuzde < 1 && tutar.isZero())
        return false;
    return AddUrunPromosyonRow(SatisRow, sp.fieldByName("PROMOSYONTIPI").asString(), yuzde, -tutar);
}
