#include "sales/model/lineedits/LineEditRules.h"

#include "sales/model/receipt/ReceiptListItems.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untTextHelpers.h"

#include <memory>
#include <vector>

namespace {

constexpr int64_t KurusRaw = 100;
constexpr int MesajGenisligi = 20;
constexpr int IptalAdGenisligi = 16;

// A manual discount's promotion amount: a line's amount discount ("04") keeps the discount's
// negative amount, every other type its absolute amount.
Currency ManuelPromosyonTutari(const QString& Tipi, Currency Indirim)
{
    return Tipi == QLatin1String(PromosyonManuelTutar) ? Indirim : Indirim.abs();
}

void TakeOut(TFis& Fis, TRow* Row)
{
    Fis.Rows().Remove(Row);
    if (Fis.View())
        Fis.View()->DeleteItemOf(Row);
}

bool IsAraToplamZamaniSatiri(const TRow* Row)
{
    if (const auto* indirim = dynamic_cast<const TIndirimRow*>(Row))
        return indirim->IsAraToplam();
    return dynamic_cast<const TKDVToplamRow*>(Row) || dynamic_cast<const TToplamRow*>(Row)
        || dynamic_cast<const TAraToplamRow*>(Row) || dynamic_cast<const TParaUstuRow*>(Row);
}

// Whether the row is the line itself or one of the rows that exist only for it.
bool IsSatirinSatiri(const TRow* Row, const TSatisRow* Line)
{
    if (Row == Line)
        return true;
    if (const auto* ozellik = dynamic_cast<const TOzellikRow*>(Row))
        return ozellik->SatisRow() == Line;
    if (const auto* indirim = dynamic_cast<const TIndirimRow*>(Row))
        return indirim->SatisRow() == Line || indirim->PromosyonSatisRow() == Line;
    if (const auto* arttirim = dynamic_cast<const TArttirimRow*>(Row))
        return arttirim->SatisRow() == Line;
    return false;
}

// The line's own discount to kuruş, a percentage one taken again of the line's amount. An
// amount discount never exceeds what the line now costs: a line made cheaper keeps a price of
// 0 at the least, never a negative one. A percentage surcharge is taken again of the same
// amount, as the key worked it out: 10 % of one piece is not 10 % of two.
void SatirIndiriminiYenile(TSatisRow& Line)
{
    TIndirimRow* indirim = Line.IndirimRow();
    const Currency taban = Line.GetTutar() + Line.OzellikTutar();
    if (TArttirimRow* arttirim = Line.ArttirimRow(); arttirim->Yuzde() > 0)
        arttirim->SetTutar(KurusYuvarla(taban * Currency(arttirim->Yuzde()) / Currency(100)));
    if (indirim->Yuzde() > 0) {
        indirim->SetTutar(-KurusYuvarla(taban * Currency(indirim->Yuzde()) / Currency(100)));
        return;
    }
    Currency tutar = KurusYuvarla(indirim->Tutar().abs());
    if (tutar > taban)
        tutar = taban > Currency() ? taban : Currency();
    indirim->SetTutar(-tutar);
}

bool IsYuzde(TIndirimTusu Tus) { return Tus == TIndirimTusu::IndirimYuzde || Tus == TIndirimTusu::ArttirimYuzde; }

bool IsIndirim(TIndirimTusu Tus) { return Tus == TIndirimTusu::IndirimYuzde || Tus == TIndirimTusu::IndirimTutar; }

std::optional<TMesajCifti> YuzdeRed(TIndirimTusu Tus, Currency Deger)
{
    const bool indirim = IsIndirim(Tus);
    if (Deger.raw() % Currency(1).raw() != 0)
        return TMesajCifti {indirim ? QStringLiteral(" YÜZDESEL İNDİRİMDE ") : QStringLiteral(" YÜZDESEL ARTTIRIMDA"),
                            QStringLiteral("!ONDALIK  GİRİLEMEZ!")};
    if (Deger > Currency(100))
        return TMesajCifti {indirim ? QStringLiteral("!  İNDİRİM  ORANI  !") : QStringLiteral("! ARTTIRIM  ORANI  !"),
                            QStringLiteral("100'DEN FAZLA OLAMAZ")};
    return std::nullopt;
}

std::optional<TMesajCifti> TutarRed(TIndirimTusu Tus, Currency Deger, Currency Taban)
{
    if (Deger <= Taban)
        return std::nullopt;
    return TMesajCifti {IsIndirim(Tus) ? QStringLiteral("!  İNDİRİM  TUTARI !")
                                       : QStringLiteral("!  ARTIRIM  TUTARI !"),
                        QStringLiteral("TUTARDN FAZLA OLAMAZ")};
}

const char* IndirimTipi(TIndirimTusu Tus, bool AraToplam)
{
    if (Tus == TIndirimTusu::IndirimYuzde)
        return AraToplam ? PromosyonAraToplamYuzde : PromosyonManuelYuzde;
    return AraToplam ? PromosyonAraToplamTutar : PromosyonManuelTutar;
}

bool ArttirimEkle(TFis& Fis, TSatisRow* Line, const TIndirimHesabi& Hesap, const QString& KasiyerKodu,
                  const QString& KasiyerAdi)
{
    auto row = std::make_unique<TArttirimRow>(0, Line == nullptr, Hesap.Yuzde, Hesap.Tutar);
    row->SetKasiyerKodu(KasiyerKodu);
    row->SetKasiyerAdi(KasiyerAdi);
    const bool added = Line ? Fis.addLineSurcharge(Line, row.get()) : Fis.AddRow(row.get());
    if (added)
        row.release();
    return added;
}

}  // namespace

Currency OzellikliBirimFiyat(const TSatisRow& Line, Currency OzellikFiyatlari)
{
    const Currency satir = Line.PorsiyonFiyati() > Currency() ? Line.Fiyat() : Line.Fiyat() * Line.Porsiyon();
    return satir + OzellikFiyatlari * Line.Porsiyon();
}

Currency KurusYuvarla(Currency Value)
{
    const int64_t raw = Value.raw();
    int64_t kurus = raw / KurusRaw;
    const int64_t kalan = raw % KurusRaw;
    if (kalan >= KurusRaw / 2)
        ++kurus;
    else if (kalan <= -KurusRaw / 2)
        --kurus;
    return Currency::fromRaw(kurus * KurusRaw);
}

void SetSatirMiktari(TSatisRow& Line, Currency Miktar)
{
    Line.SetMiktar(Miktar);
    Line.SetTutar(KurusYuvarla(Line.Tutar()));
    SatirIndiriminiYenile(Line);
}

void SetSatirTutari(TSatisRow& Line, Currency Tutar)
{
    const Currency tutar = KurusYuvarla(Tutar);
    const Currency bolen = Line.PorsiyonFiyati() > Currency() ? Line.Miktar() : Line.NetMiktar();
    if (bolen > Currency())
        Line.SetFiyat(KurusYuvarla(tutar / bolen));
    Line.SetTutar(tutar);
    SatirIndiriminiYenile(Line);
}

QString ManuelIndirimAciklamasi(Currency Indirim) { return "MANUEL İNDİRİM " + Para(Indirim.abs()); }

void SatirPromosyonlariniYenile(TFis& Fis)
{
    const TPromosyonList& list = Fis.PromosyonList();
    for (int i = 0; i < list.Count(); ++i) {
        TPromosyon& promosyon = *list[i];
        const bool yuzde = promosyon.PromosyonTipi() == QLatin1String(PromosyonManuelYuzde);
        const bool tutar = promosyon.PromosyonTipi() == QLatin1String(PromosyonManuelTutar);
        if (!promosyon.SatisRow() || !(yuzde || tutar))
            continue;
        const Currency indirim = promosyon.SatisRow()->IndirimRow()->Tutar();
        promosyon.SetIndTutar(ManuelPromosyonTutari(promosyon.PromosyonTipi(), indirim));
        promosyon.SetAciklama(ManuelIndirimAciklamasi(indirim));
    }
}

void DeleteAraToplamRows(TFis& Fis)
{
    for (int i = Fis.Rows().Count() - 1; i >= 0; --i) {
        TRow* row = Fis.Rows()[i];
        if (IsAraToplamZamaniSatiri(row))
            TakeOut(Fis, row);
    }
}

void ResetAraToplam(TFis& Fis)
{
    Fis.DeleteAraToplamIndirim();
    Fis.SetIndirimYuzde(0);
    Fis.SetIndirimTutar(Currency());
    Fis.PromosyonList().RemoveAraToplamPromosyonlari();
    DeleteAraToplamRows(Fis);
}

void RemoveSatir(TFis& Fis, TSatisRow& Line)
{
    for (int i = Fis.Rows().Count() - 1; i >= 0; --i) {
        TRow* row = Fis.Rows()[i];
        if (IsSatirinSatiri(row, &Line))
            TakeOut(Fis, row);
    }
    Fis.PromosyonList().RemoveIf([&Line](const TPromosyon& p) { return p.SatisRow() == &Line; });
}

TSatisRow* SplitSatir(TFis& Fis, TSatisRow& Line, Currency Miktar)
{
    auto yeni = std::make_unique<TSatisRow>(Line.Barkod(), Line.StokAdi(), Line.Birim(), Miktar, Line.Fiyat(),
                                            Currency(), Line.KDV(), Line.PluNo(), Line.Departman(), Line.PlasiyerKodu(),
                                            Line.PlasiyerAdi(), Line.BarkodType());
    yeni->SetPorsiyonFiyati(Line.PorsiyonFiyati());
    yeni->SetPorsiyon(Line.Porsiyon());
    yeni->SetAciklama(Line.Aciklama());
    for (const TOzellikRow* ozellik : Line.Ozellikler()) {
        yeni->AddOzellik(new TOzellikRow(yeni.get(), ozellik->OzellikID(), ozellik->Aciklama(), ozellik->Fiyat(),
                                         ozellik->Fiyat(), ozellik->IsGenel()));
    }
    SetSatirMiktari(*yeni, Miktar);
    SetSatirMiktari(Line, Line.Miktar() - Miktar);
    TSatisRow* eklenen = yeni.release();
    Fis.Rows().Add(eklenen);
    return eklenen;
}

TMesajCifti IptalMesaji(const TSatisRow& Line)
{
    const QString satir1 = PadRightSpace(Line.StokAdi().left(IptalAdGenisligi), IptalAdGenisligi) + " IPT";
    const QString miktar = "-" + Line.Miktar().toString() + " " + Line.Birim();
    const QString tutar = "-" + Para(Line.GetTutar());
    return {satir1, miktar + PadLeftSpace(tutar, MesajGenisligi - int(miktar.size()))};
}

TIndirimHesabi IndirimHesapla(TIndirimTusu Tus, Currency Deger, Currency Taban)
{
    TIndirimHesabi hesap;
    if (Deger <= Currency()) {
        hesap.Red = TMesajCifti {QStringLiteral("ÖNCELİK  YÜZDE/TUTAR"), QStringLiteral("!   GİRMELİSİNİZ   !")};
        return hesap;
    }
    hesap.Red = IsYuzde(Tus) ? YuzdeRed(Tus, Deger) : TutarRed(Tus, Deger, Taban);
    if (hesap.Red)
        return hesap;
    Currency tutar;
    if (IsYuzde(Tus)) {
        hesap.Yuzde = int(Deger.trunc());
        tutar = KurusYuvarla(Deger * Taban / Currency(100));
    } else {
        tutar = KurusYuvarla(Deger);
    }
    hesap.Tutar = IsIndirim(Tus) ? -tutar : tutar;
    return hesap;
}

bool IndirimEkle(TFis& Fis, TIndirimTusu Tus, TSatisRow* Line, const TIndirimHesabi& Hesap, const QString& KasiyerKodu,
                 const QString& KasiyerAdi)
{
    if (!IsIndirim(Tus))
        return ArttirimEkle(Fis, Line, Hesap, KasiyerKodu, KasiyerAdi);
    const bool araToplam = Line == nullptr;
    const QString tipi = QString::fromLatin1(IndirimTipi(Tus, araToplam));
    auto row = std::make_unique<TIndirimRow>(Line, tipi, araToplam, Hesap.Yuzde, Hesap.Tutar);
    row->SetKasiyerKodu(KasiyerKodu);
    row->SetKasiyerAdi(KasiyerAdi);
    const bool added = Line ? Fis.addLineDiscount(Line, row.get()) : Fis.AddRow(row.get());
    if (!added)
        return false;
    row.release();
    if (araToplam && Fis.IndirimKasiyerKodu().isEmpty() && Fis.IndirimKasiyerAdi().isEmpty()) {
        Fis.SetIndirimKasiyerKodu(KasiyerKodu);
        Fis.SetIndirimKasiyerAdi(KasiyerAdi);
    }
    Fis.PromosyonList().AddPromosyon(tipi, Currency(Hesap.Yuzde), ManuelPromosyonTutari(tipi, Hesap.Tutar),
                                     ManuelIndirimAciklamasi(Hesap.Tutar), Line);
    return true;
}
