/*
 * Decides, from a TKeypadModes snapshot and the typed buffer, whether another digit is let in,
 * what the two message lines read, and what quantity the X key takes. Nothing here keeps state:
 * the form passes the modes, the buffer and the current quantity on every call. The staged modes
 * are read by step, so IsKasaGiris 1 prompts for a reason and 2 for an amount.
 */
#include "sales/model/keypad/KeypadInput.h"

#include "core/data/untTextHelpers.h"
#include "platform/TurkishLocale.h"

namespace {

constexpr int DateLength = 8;
constexpr int FaturaNoLength = 6;
constexpr int QuantityDecimals = 3;
constexpr int MoneyDecimals = 2;

// Money allows two decimals. It covers cash in and out at any step, but collection and payment
// only at their step 2.
bool moneyContext(const TKeypadModes& m)
{
    return m.OdemeVar || m.IsTutarliSatis || m.IsFiyatliSatis || m.IsKasaGiris > 0 || m.IsTahsilat == 2
        || m.IsOdeme == 2 || m.IsKasaCikis > 0;
}

// Quantity applies only when every mode checked here is off. A collection or payment at step 1 is
// neither quantity nor money, so once the separator is typed KeypadAcceptsDigit refuses further
// digits there.
bool quantityContext(const TKeypadModes& m)
{
    return !m.OdemeVar && !m.IsTutarliSatis && !m.IsFiyatliSatis && m.IsKasaGiris == 0 && m.IsTahsilat == 0
        && m.IsOdeme == 0 && m.IsKasaCikis == 0;
}

// Characters from the decimal separator to the end, the separator included.
qsizetype decimalPart(const QString& barkod)
{
    const qsizetype at = barkod.indexOf(DecimalSeparator);
    return barkod.mid(at).trimmed().size();
}

QString withCursor(const QString& barkod) { return barkod + u'_'; }

QString amountLine(const QString& barkod) { return PadLeftSpace(withCursor(barkod), 20); }

std::optional<std::pair<QString, QString>> customerLines(const TKeypadModes& m, const QString& barkod)
{
    if (!m.IsMusteriGor)
        return std::nullopt;
    switch (m.MusteriStep) {
    case 3:
    case 6: return std::pair {QStringLiteral("    MÜŞTERİ  ADI    "), withCursor(barkod)};
    case 1: return std::pair {QStringLiteral("VERGİ / TC KİMLİK NO"), withCursor(barkod)};
    case 2: return std::pair {QStringLiteral("    MÜŞTERİ KODU    "), withCursor(barkod)};
    default: return std::pair {withCursor(barkod), withCursor(barkod)};
    }
}

}  // namespace

bool KeypadAcceptsDigit(const TKeypadModes& m, const QString& barkod)
{
    // The order sets precedence. A date step caps at 8 characters even with a '*' in the buffer.
    // The 21-character cap comes only after the e-mail, tax-office and '*' cases, which have no
    // limit.
    if (m.HareketDosyaOlusturma > 0 || m.EArsivDosyaOlusturma > 0)
        return barkod.size() < DateLength;
    if (m.IsFaturaNo)
        return barkod.size() < FaturaNoLength;
    if (m.IsEMailGirisi || m.IsVergiDairesiGirisi || barkod.contains(u'*'))
        return true;
    if (barkod.size() >= KeypadMaxLength)
        return false;
    if (!barkod.contains(DecimalSeparator))
        return true;
    // The check runs before the digit is appended, and decimalPart counts the separator too. With
    // two decimals typed the count is 3, so a quantity takes a third decimal (3 <= 3) and refuses
    // a fourth (4 > 3), while money stops at two (3 > 2).
    if (quantityContext(m))
        return decimalPart(barkod) <= QuantityDecimals;
    if (moneyContext(m))
        return decimalPart(barkod) <= MoneyDecimals;
    return false;
}

bool AnyKeypadMode(const TKeypadModes& m)
{
    return m.IsKisi || m.IsKrediMenu || m.IsTutarliSatis || m.IsFiyatliSatis || m.IsMusteriGor || m.IsShowMenu
        || m.IsKasaGiris > 0 || m.IsTahsilat > 0 || m.IsOdeme > 0 || m.IsKasaCikis > 0 || m.IsShowRapor || m.IsXRaporu
        || m.IsZRaporu || m.IsFaturaNo || m.IsEMailGirisi || m.HareketDosyaOlusturma > 0 || m.EArsivDosyaOlusturma > 0
        || m.IsVergiDairesiGirisi;
}

std::pair<QString, QString> KeypadLines(const TKeypadModes& m, const QString& barkod, Currency miktar)
{
    // Customer steps 3 and 6 outrank the date prompts. The other customer steps are only reached
    // after the date checks, through customerLines.
    if (m.IsMusteriGor && (m.MusteriStep == 3 || m.MusteriStep == 6))
        return *customerLines(m, barkod);
    const int dateStep = std::max(m.HareketDosyaOlusturma, m.EArsivDosyaOlusturma);
    if (dateStep == 1)
        return {QStringLiteral("İLK  TARİHİ  GİRİNİZ"), withCursor(barkod)};
    if (dateStep == 2)
        return {QStringLiteral("SON  TARİHİ  GİRİNİZ"), withCursor(barkod)};
    if (const auto lines = customerLines(m, barkod))
        return *lines;
    if (m.IsVergiDairesiGirisi)
        return {QStringLiteral("   VERGİ  DAİRESİ   "), withCursor(barkod)};
    if (m.IsEMailGirisi)
        return {QStringLiteral("   E-POSTA ADRESİ   "), withCursor(barkod).right(20)};
    if (m.IsFaturaNo)
        return {QStringLiteral("FATURA  NOYU GİRİNİZ"), withCursor(barkod)};
    if (m.IsKasaGiris == 1 || m.IsKasaCikis == 1)
        return {QStringLiteral(" AÇIKLAMAYI GİRİNİZ "), withCursor(barkod)};
    if (m.IsKasaGiris == 2)
        return {QStringLiteral(" KASA  GİRİŞ  TUTAR "), amountLine(barkod)};
    if (m.IsTahsilat == 2)
        return {QStringLiteral("  TAHSİLAT  TUTARI  "), amountLine(barkod)};
    if (m.IsOdeme == 2)
        return {QStringLiteral("    ÖDEME TUTARI    "), amountLine(barkod)};
    if (m.IsKasaCikis == 2)
        return {QStringLiteral(" KASA  ÇIKIŞ  TUTAR "), amountLine(barkod)};
    if (m.IsKisi)
        return {QStringLiteral("KİŞİ SAYISINI GİRİNZ"), amountLine(barkod)};
    if (m.OdemeVar || m.IsTutarliSatis || m.IsFiyatliSatis || m.IsKrediMenu || m.IsShowMenu || m.IsShowRapor)
        return {withCursor(barkod), QString()};
    // A quantity with a fractional part, such as 1,5, is labelled KG; a whole one, such as 2, is
    // labelled ADET.
    const bool fraction = miktar.raw() % Currency::Scale != 0;
    return {withCursor(barkod), miktar.toString() + (fraction ? QStringLiteral(" KG ") : QStringLiteral(" ADET "))};
}

std::optional<Currency> KeypadXMiktar(const QString& barkod)
{
    Currency miktar(1);
    // A failed parse falls back to 1 whatever tryParse left in miktar, so an empty or non-numeric
    // buffer takes 1.
    if (!Currency::tryParse(barkod, miktar))
        miktar = Currency(1);
    if (miktar > KeypadMaxMiktar)
        return std::nullopt;
    return miktar;
}
