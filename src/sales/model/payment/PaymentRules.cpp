/*
 * Pure functions of the payment key that turn the typed text, the amounts and the settings values
 * into decisions. The amount text is chosen first, then split into a paid part and change. The
 * receipt limit and the credit limit are checked, and the fiscal device and the print template are
 * picked from the document type and the device type. None of them read state, so each result
 * depends only on its arguments.
 */
#include "sales/model/payment/PaymentRules.h"

#include <QStringList>

namespace {

// For example "1234567" (7 characters) is refused, while "123456" passes.
constexpr int OdemeTutariEnUzun = 6;
const Currency FisLimitiVarsayilan = Currency(900);

QString Tutar(Currency Value) { return Value.display(2); }

}  // namespace

bool OdemeTutariHatali(const QString& Barkod) { return Barkod.length() > OdemeTutariEnUzun; }

QString OdemeMetni(const QString& Girilen, Currency KrediMenuTutari, Currency Kalan)
{
    // A menu amount wins even over typed text.
    if (!KrediMenuTutari.isZero())
        return KrediMenuTutari.toString();
    return Girilen.isEmpty() ? Kalan.toString() : Girilen;
}

TOdemeBolumu OdemeyiBol(Currency Girilen, Currency Kalan, bool Nakit)
{
    // An amount equal to what is due pays it exactly with no change. For example 80 against 80
    // gives Tutar 80 and ParaUstu 0.
    if (Girilen <= Kalan)
        return {true, Girilen, Currency()};
    // A non-cash overpayment returns the default record with Ok false, so for example a card of
    // 100 against 80 due is refused.
    if (!Nakit)
        return {};
    // Cash of 100 against 80 due gives Tutar 80 and ParaUstu 20.
    return {true, Kalan, Girilen - Kalan};
}

bool OdemeBos(Currency Tutar, Currency Kalan) { return Tutar == Currency() && Kalan != Currency(); }

Currency FisLimiti(const QString& IniValue)
{
    Currency limit;
    // The trimmed text is parsed. A failed parse (empty, or letters) falls back to 900.
    return Currency::tryParse(IniValue.trimmed(), limit) ? limit : FisLimitiVarsayilan;
}

bool FisLimitiAsildi(int BelgeTipi, Currency ToplamTutar, Currency Limit)
{
    // A total equal to the limit passes. Only a strictly larger total on a receipt (type 0) is
    // refused.
    return BelgeTipi == 0 && ToplamTutar > Limit;
}

QString FisLimitiMesaji(Currency ToplamTutar, Currency Limit)
{
    return QStringLiteral("FİŞ LİMİTİ AŞILDI, BELGE KAYDEDİLEMEZ.\nBelge tutarı %1, fiş limiti %2.\nLimit, ayarların "
                          "\"Ayarlar - 1\" sayfasındaki \"Fiş Limiti\" ayarıdır; limiti aşan satış fatura ile "
                          "yapılır.")
        .arg(ToplamTutar.display(2), Limit.display(2));
}

bool IsVknPlaceholder(const QString& VKN)
{
    static const QStringList placeholders = {
        QStringLiteral("11111111111"), QStringLiteral("22222222222"), QStringLiteral("11111111112"),
        QStringLiteral("11111111113"), QStringLiteral("11111111114"),
    };
    // The length test comes first, so a 9-character number counts as a placeholder whatever its
    // digits. A 10- or 11-character number counts only when it is in the list.
    return (VKN.length() != 10 && VKN.length() != 11) || placeholders.contains(VKN);
}

bool YazarKasayaGonderilir(const TYazarKasaDurumu& Durum)
{
    // No device type set: nothing goes to a device.
    if (Durum.KasaTip == 0)
        return false;
    // Types 2 and 3 register only document types 0 and 1.
    if ((Durum.KasaTip == 2 || Durum.KasaTip == 3) && Durum.BelgeTipi >= 2)
        return false;
    // An open-account sale reaches the device only when VERESIYEYAZARKASA allows it.
    if (Durum.IsAcikOdeme && !Durum.VeresiyeYazarKasa)
        return false;
    // On device types 1 and 4 a return (type 2) stays off the device when the return option is
    // set. Everything else goes to the device.
    return !((Durum.KasaTip == 1 || Durum.KasaTip == 4) && Durum.IngenicoIade && Durum.BelgeTipi == 2);
}

QString YazarKasaProgram(int KasaTip)
{
    switch (KasaTip) {
    case 1: return QStringLiteral("KelvoraIWE280.exe");
    case 2:
    case 3: return QStringLiteral("FP300Service.exe");
    case 4: return QStringLiteral("InposArabirim.exe");
    default: return QString();
    }
}

QString KrediLimitYazi(Currency KrediLimiti, Currency Bakiye)
{
    const QString bakiye = QStringLiteral("BKY.:") + Tutar(Bakiye);
    // The first figure is the remaining credit. For example limit 1000 and balance 250 show 750
    // followed by the balance 250.
    if (KrediLimiti > Currency())
        return QStringLiteral("KRD.LİM.:") + Tutar(KrediLimiti - Bakiye) + QLatin1Char(' ') + bakiye;
    return bakiye;
}

bool KrediLimitiYeterli(Currency KrediLimiti, Currency Bakiye, Currency Tutar)
{
    // With limit 1000 and balance 250, an amount of 750 leaves exactly 0 and passes, while 751 is
    // refused. A limit of 0 or below returns true before any sum.
    return KrediLimiti <= Currency() || KrediLimiti - (Tutar + Bakiye) >= Currency();
}

TBelgeSablonu BelgeSablonu(const TYazdirmaDurumu& Durum)
{
    // An e-document needs XML saving, a business tax number and a positive total. With a fiscal
    // device set, only an invoice (type 1) qualifies.
    const bool eBelge = Durum.IsSaveToXML && Durum.EArsivVkn && Durum.ToplamTutar > Currency()
        && (Durum.KasaTip == 0 || Durum.BelgeTipi == 1);
    // For e-documents, receipts and invoices share the e-archive template and returns get their
    // own. Any other type falls through to the paper templates.
    if (eBelge && (Durum.BelgeTipi == 0 || Durum.BelgeTipi == 1))
        return TBelgeSablonu::EArsiv;
    if (eBelge && Durum.BelgeTipi == 2)
        return TBelgeSablonu::EIade;
    switch (Durum.BelgeTipi) {
    case 0: return TBelgeSablonu::Fis;
    // A batch-print invoice gets its own value but the same template file and printer as a plain
    // invoice.
    case 1: return Durum.TopluPrint ? TBelgeSablonu::FaturaSorusu : TBelgeSablonu::Fatura;
    case 2: return TBelgeSablonu::Iade;
    default: return TBelgeSablonu::Yok;
    }
}

QString SablonDosyasi(TBelgeSablonu Sablon)
{
    switch (Sablon) {
    case TBelgeSablonu::EArsiv: return QStringLiteral("EARSIV.FR3");
    case TBelgeSablonu::EIade:
    // An e-return prints with the paper return template and the return printer.
    case TBelgeSablonu::Iade: return QStringLiteral("IADE.FR3");
    case TBelgeSablonu::Fis: return QStringLiteral("FIS.FR3");
    case TBelgeSablonu::Fatura:
    case TBelgeSablonu::FaturaSorusu: return QStringLiteral("FATURA.FR3");
    case TBelgeSablonu::Yok: break;
    }
    // Yok, and any value outside the enum, gives an empty name.
    return QString();
}

QString SablonYazicisi(TBelgeSablonu Sablon)
{
    switch (Sablon) {
    case TBelgeSablonu::EArsiv:
    case TBelgeSablonu::Fis: return QStringLiteral("DEFAULTPRINTERINDEX");
    case TBelgeSablonu::EIade:
    case TBelgeSablonu::Iade: return QStringLiteral("IADEPRINTERINDEX");
    case TBelgeSablonu::Fatura:
    case TBelgeSablonu::FaturaSorusu: return QStringLiteral("FATURAPRINTERINDEX");
    case TBelgeSablonu::Yok: break;
    }
    return QString();
}
