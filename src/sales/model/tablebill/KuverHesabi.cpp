/*
 * Prices a receipt's cover lines and its table-fee line in place, in whole kuruş with halves
 * rounded away from zero, and decides whether a customer pays either. KuverHesapla first totals
 * the tip and table-fee lines, then prices every cover line as a percentage of the receipt total
 * less those, and finally sets the first live table-fee line to whatever the receipt falls short
 * of the spending limit. All arithmetic runs on raw Currency values widened to 128 bits.
 */
#include "sales/model/tablebill/KuverHesabi.h"

#include "sales/model/receipt/untFis.h"
#include "sales/model/tablebill/AdisyonData.h"
#include "sales/model/till/TillData.h"

namespace {

// Raw units per kuruş: with four decimals Scale is 10000, so 100 raw units make one kuruş.
constexpr int64_t RawPerKurus = Currency::Scale / 100;
// Products of two four-decimal values need more than 64 bits before they are divided down.
__extension__ typedef __int128 Wide;

// Numerator / Denominator to whole units of the denominator's scale, halves away from zero.
int64_t DivideAwayFromZero(Wide Numerator, Wide Denominator)
{
    const bool negative = (Numerator < 0) != (Denominator < 0);
    const Wide n = Numerator < 0 ? -Numerator : Numerator;
    const Wide d = Denominator < 0 ? -Denominator : Denominator;
    // Rounds the magnitude half up, then restores the sign: 25 / 10 gives (50 + 10) / 20 = 3, 24 /
    // 10 gives 2, and -25 / 10 gives -3.
    const Wide q = (2 * n + d) / (2 * d);
    return int64_t(negative ? -q : q);
}

Currency FromKurus(int64_t Kurus) { return Currency::fromRaw(Kurus * RawPerKurus); }

Currency SatirToplami(const TFis& Fis, const QString& Barkod)
{
    Currency toplam;
    // An empty stock code in the definition matches nothing and counts as 0.
    if (Barkod.isEmpty())
        return toplam;
    for (const TSatisRow* line : Fis.SatisRows()) {
        if (line->Barkod() == Barkod)
            toplam += line->Tutar();
    }
    return toplam;
}

void Fiyatla(TSatisRow& Line, Currency Fiyat, Currency Tutar)
{
    Line.SetFiyat(Fiyat);
    Line.SetTutar(Tutar);
}

bool KuverSatirlari(TFis& Fis, const TKuverTanim& Tanim, int KisiSayisi, Currency Bahsis, Currency MasaBedeli)
{
    bool changed = false;
    for (TRow* row : Fis.Rows()) {
        auto* line = dynamic_cast<TSatisRow*>(row);
        if (!line || Tanim.StokKodu.isEmpty() || line->Barkod() != Tanim.StokKodu)
            continue;
        // The cover line is zeroed before the base is read, so an earlier cover price does not
        // feed into its own base.
        Fiyatla(*line, Currency(), Currency());
        // The discount is added back so the cover is taken on the receipt before discount, and the
        // tip and table fee are kept out of it.
        const Currency base = Fis.IndirimTutar().abs() + Fis.ToplamTutar() - Bahsis - MasaBedeli;
        // TUTARORAN x base / 100 in kuruş: both carry four decimals.
        const int64_t kurus
            = DivideAwayFromZero(Wide(Tanim.TutarOran.raw()) * base.raw(), Wide(100) * Currency::Scale * RawPerKurus);
        // The price is per person while the amount stays the whole cover: 2500 kuruş for 3 people
        // gives 833 kuruş, 8.33 each, with Tutar 25.00.
        const int64_t kisiBasi = KisiSayisi > 1 ? DivideAwayFromZero(kurus, KisiSayisi) : kurus;
        Fiyatla(*line, FromKurus(kisiBasi), FromKurus(kurus));
        changed = true;
    }
    return changed;
}

bool MasaBedeliSatiri(TFis& Fis, const TKuverTanim& Tanim, int KisiSayisi, Currency HarcamaLimiti)
{
    if (Tanim.MasaBedeliStokKodu.isEmpty())
        return false;
    // The fee lines' own amounts are taken out of the base so an earlier fee does not count
    // towards the limit.
    const Currency base = Fis.IndirimTutar().abs() + Fis.ToplamTutar() - SatirToplami(Fis, Tanim.MasaBedeliStokKodu);
    // A person count of 0 or less counts as 1: a limit of 100.00 for 4 people is 400.00.
    const Currency limit = HarcamaLimiti * Currency(KisiSayisi > 0 ? KisiSayisi : 1);
    if (limit <= Currency())
        return false;
    // The fee goes on the first line that counts: a voided one keeps what was taken off.
    for (TRow* row : Fis.Rows()) {
        auto* line = dynamic_cast<TSatisRow*>(row);
        if (!line || line->IsIptal() || line->Barkod() != Tanim.MasaBedeliStokKodu)
            continue;
        // A base of 320.00 under a 400.00 limit gives a fee of 80.00; at or above the limit the
        // fee is 0.
        const Currency bedel = base < limit ? limit - base : Currency();
        Fiyatla(*line, bedel, bedel);
        return true;
    }
    return false;
}

}  // namespace

// Example: 12.345 is raw 123450, which gives 1235 kuruş, so 12.35.
Currency KurusaYuvarla(Currency Value) { return FromKurus(DivideAwayFromZero(Value.raw(), RawPerKurus)); }

bool KuverHesapla(TFis& Fis, const TKuverTanim& Tanim, int KisiSayisi, Currency HarcamaLimiti)
{
    // The sums are taken before any line is repriced; the fee is then priced after the covers, so
    // its base includes the new cover amounts.
    const Currency bahsis = SatirToplami(Fis, Tanim.BahsisStokKodu);
    const Currency masaBedeli = SatirToplami(Fis, Tanim.MasaBedeliStokKodu);
    const bool kuver = KuverSatirlari(Fis, Tanim, KisiSayisi, bahsis, masaBedeli);
    const bool bedel = MasaBedeliSatiri(Fis, Tanim, KisiSayisi, HarcamaLimiti);
    return kuver || bedel;
}

bool IsKuver(const QString& MusteriKodu)
{
    // A cover needs a definition with a cover stock code and a customer who pays it.
    const std::optional<TKuverTanim> tanim = ReadKuverTanim();
    return tanim && !tanim->StokKodu.isEmpty() && CariIsKuver(MusteriKodu);
}

bool IsHarcamaLimitiMasaBedeli(const QString& MusteriKodu, Currency HarcamaLimiti)
{
    return HarcamaLimiti > Currency() && CariIsHarcamaLimiti(MusteriKodu);
}
