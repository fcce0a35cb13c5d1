/*
 * Reads an online order's header and detail rows through two stored procedures, then turns the raw
 * detail values into checked lines with SiparisSatirlariniOku. The first reason the order cannot
 * be rung up is kept in Red, with no throw. The helpers in the anonymous namespace build those
 * refusal texts for the cashier. The remaining functions read the order id from text, find a
 * product the catalogue lacks, format the price change for the keypad and reduce a phone number to
 * its digits for the caller-ID look-up.
 */
#include "tables/model/PlatformSiparis.h"

#include "tables/model/ArayanNumara.h"

#include "sales/model/keypad/ItemLookup.h"

#include "core/data/untDataModule.h"
#include "platform/db/DbCall.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

int PlatformSiparisNo(const QString& Text)
{
    bool ok = false;
    // " 0042 " trims to "0042" and gives 42; "-5", "0" and "abc" all give 0.
    const int no = Text.trimmed().toInt(&ok);
    return ok && no > 0 ? no : 0;
}

std::optional<TPlatformSiparis> ReadPlatformSiparis(int SiparisID)
{
    db::TDbCall main(dmdPrj->connDB, "SP_SIPARIS_PLATFORM_MAIN_LIST;1");
    const db::TStoredProc& m = main.set("@ID", SiparisID).open();
    if (m.isEmpty())
        return std::nullopt;
    TPlatformSiparis siparis;
    siparis.Telefon = m.fieldByName("CUSTOMERPHONE").asString();
    siparis.MusteriAdi = m.fieldByName("CUSTOMERNAME").asString();
    siparis.Adres = m.fieldByName("ADDRESS").asString();
    siparis.Il = m.fieldByName("CITY").asString();
    siparis.Ilce = m.fieldByName("REGION").asString();
    // Any value in POSFISID counts as sold; only a null leaves it false.
    siparis.Satildi = !m.fieldByName("POSFISID").isNull();
    // Kept as the raw value so that FiyatFarkiRed can quote it when it is not a number or not
    // whole.
    const QVariant fiyatFarki = m.fieldByName("CHANGEINTOTAL").value();
    std::vector<TSiparisSatirDegerleri> satirlar;
    db::TDbCall detay(dmdPrj->connDB, "SP_SIPARIS_PLATFORM_GET_DETAY_LIST;1");
    for (db::TStoredProc& d = detay.set("@SIPARISID", SiparisID).open(); !d.eof(); d.next())
        satirlar.push_back({d.fieldByName("TIP").value(), d.fieldByName("BARKOD").value(),
                            d.fieldByName("MIKTAR").value(), d.fieldByName("TUTAR").value()});
    // The rows are collected raw first, so every check runs in SiparisSatirlariniOku, which needs
    // no database.
    SiparisSatirlariniOku(siparis, SiparisID, fiyatFarki, satirlar);
    return siparis;
}

namespace {

// A value as the cashier reads it in a refusal: its text, or "BOŞ", never longer than a line.
QString DegerMetni(const QVariant& Deger)
{
    // simplified() turns line breaks and runs of spaces into single spaces, so a value cannot
    // break the refusal's layout.
    const QString metin = Deger.isNull() ? QStringLiteral("BOŞ") : Deger.toString().simplified();
    // A 25-character value becomes its first 20 characters plus "…", 21 in all.
    return metin.size() > 20 ? metin.left(20) + u'…' : metin;
}

// The reason a product line is not a sale; empty when it is. A line of amount 0 is not rung up,
// whatever its quantity.
QString UrunSatiriRed(const TSiparisSatirDegerleri& Degerler, const std::optional<Currency>& Miktar,
                      const std::optional<Currency>& Tutar)
{
    // A missing, unreadable or negative amount is refused first. The quantity is checked only for
    // a nonzero amount, so quantity 0 at amount 0 passes.
    if (!Tutar || *Tutar < Currency())
        return QStringLiteral("TUTAR GEÇERSİZ : ") + DegerMetni(Degerler.Tutar);
    if (!Tutar->isZero() && (!Miktar || *Miktar <= Currency()))
        return QStringLiteral("MİKTAR GEÇERSİZ : ") + DegerMetni(Degerler.Miktar);
    return QString();
}

QString SatirRed(int SiparisID, std::size_t No, const QString& Barkod, const QString& Neden)
{
    return QStringLiteral("SİPARİŞ SATIRI SATIŞ DEĞİL : %1\r\n%2. SATIR (%3) %4")
        .arg(SiparisID)
        .arg(No)
        .arg(DegerMetni(Barkod), Neden);
}

// The discount in hundredths against the total of the lines rung up; the reason it cannot be
// given, empty when it can.
QString FiyatFarkiRed(int SiparisID, const QVariant& Deger, const std::vector<TSiparisSatiri>& Satirlar,
                      int& FiyatFarki)
{
    const std::optional<Currency> fark = db::CurrencyOf(Deger);
    // The value must be a whole number, because it is hundredths, and must fit an int before the
    // cast below.
    if (!fark || fark->raw() % Currency::Scale != 0 || fark->abs() > Currency(std::numeric_limits<int>::max()))
        return QStringLiteral("SİPARİŞ FİYAT FARKI GEÇERSİZ : %1\r\n%2").arg(SiparisID).arg(DegerMetni(Deger));
    FiyatFarki = int(fark->trunc());
    Currency toplam;
    for (const TSiparisSatiri& satir : Satirlar)
        toplam += satir.IsUrun() ? satir.Tutar : Currency();
    // Only a negative change is a discount: -250 gives 2.50 against the total, while a surcharge
    // of 300 gives 0 and is never refused.
    const Currency indirim = Currency(-std::min(FiyatFarki, 0)) / Currency(100);
    if (indirim > toplam)
        return QStringLiteral("SİPARİŞ İNDİRİMİ TOPLAMDAN BÜYÜK : %1\r\nİNDİRİM %2 / TOPLAM %3")
            .arg(SiparisID)
            .arg(indirim.display(2), toplam.display(2));
    return QString();
}

}  // namespace

void SiparisSatirlariniOku(TPlatformSiparis& Siparis, int SiparisID, const QVariant& FiyatFarki,
                           const std::vector<TSiparisSatirDegerleri>& Satirlar)
{
    for (std::size_t i = 0; i < Satirlar.size(); ++i) {
        const TSiparisSatirDegerleri& degerler = Satirlar[i];
        // Quantity and amount start at zero and are set only after the product checks.
        TSiparisSatiri satir {degerler.Tip.toString().trimmed(), degerler.Barkod.toString(), Currency(), Currency()};
        const std::optional<Currency> miktar = db::CurrencyOf(degerler.Miktar);
        const std::optional<Currency> tutar = db::CurrencyOf(degerler.Tutar);
        // Option lines are not checked; an unreadable value on one becomes 0.
        if (satir.IsUrun()) {
            if (const QString neden = UrunSatiriRed(degerler, miktar, tutar); !neden.isEmpty()) {
                Siparis.Red = SatirRed(SiparisID, i + 1, satir.Barkod, neden);
                // Lines read before this one stay in Satirlar, and the price change is neither
                // checked nor set.
                return;
            }
        }
        satir.Miktar = miktar.value_or(Currency());
        satir.Tutar = tutar.value_or(Currency());
        Siparis.Satirlar.push_back(satir);
    }
    // A std::overflow_error raised inside FiyatFarkiRed becomes a refusal of the whole order
    // instead of leaving this function.
    try {
        Siparis.Red = FiyatFarkiRed(SiparisID, FiyatFarki, Siparis.Satirlar, Siparis.FiyatFarki);
    } catch (const std::overflow_error&) {
        Siparis.Red = QStringLiteral("SİPARİŞ TOPLAMI GEÇERSİZ : %1").arg(SiparisID);
    }
}

QString BilinmeyenSiparisUrunu(const TPlatformSiparis& Siparis, int FiyatTipID)
{
    for (const TSiparisSatiri& satir : Siparis.Satirlar) {
        // A product of amount 0 is not rung up, so it need not be in the catalogue.
        if (satir.IsUrun() && !satir.Tutar.isZero() && !FindStok(satir.Barkod, FiyatTipID))
            return satir.Barkod;
    }
    return QString();
}

// The sign is dropped: -750 and 750 both give the text of 7.5.
QString FiyatFarkiMetni(int FiyatFarki) { return (Currency(qAbs(FiyatFarki)) / Currency(100)).toString(); }

std::optional<QString> SiparisTelefonu(const QString& Telefon)
{
    QString rakamlar;
    // "+90 (532) 123 45 67" gives "905321234567", which ArananTelefon then accepts or rejects.
    for (const QChar c : Telefon) {
        if (c.isDigit())
            rakamlar += c;
    }
    return ArananTelefon(rakamlar);
}
