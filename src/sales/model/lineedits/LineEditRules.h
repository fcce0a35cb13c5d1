#pragma once
// The receipt side of the line edits: the amounts a changed, split or discounted line gets,
// the rows a void or a subtotal-time reset takes out, and the discount and surcharge rows
// with their promotions. No widgets: the sales form's line edits call these and show the
// outcome.

#include "platform/Currency.h"

#include <QString>

#include <optional>

class TFis;
class TSatisRow;

// The two 20-character message lines of the sales screen.
struct TMesajCifti {
    QString Satir1;
    QString Satir2;
};

// Money to whole kuruş, halves away from zero: an amount on screen is always one a card can
// pay exactly.
Currency KurusYuvarla(Currency Value);

// Sets the line's quantity (its options, its own discount and a percentage surcharge follow,
// an amount discount up to the line's new amount) and rounds the line amount, that discount
// and that surcharge to kuruş. A line with a portion price costs quantity × price, any other
// quantity × portion × price.
void SetSatirMiktari(TSatisRow& Line, Currency Miktar);

// What one piece of the line costs with options of these prices (their sum): its own amount
// for a piece (its portion price, or its price for its portion) and each option's price for
// the portion, as the receipt counts an option: price × quantity × portion.
Currency OzellikliBirimFiyat(const TSatisRow& Line, Currency OzellikFiyatlari);

// The amount change: the line costs the amount given, to kuruş, and its unit price becomes
// that amount per piece, to kuruş: per piece and portion, or per piece alone for a line priced
// by its portion (so that a later quantity change prices it as before). A percentage discount
// or surcharge follows the new amount; an amount discount stays, up to the new amount.
void SetSatirTutari(TSatisRow& Line, Currency Tutar);

// The text of a manual discount's promotion: "MANUEL İNDİRİM " and the absolute amount.
QString ManuelIndirimAciklamasi(Currency Indirim);

// The promotions of the lines' manual discounts ("02", "04") take their line's discount as it
// is now, amount and text: a quantity, price, amount or option change recomputes the discount,
// and the promotion stored and printed with the receipt must say the same.
void SatirPromosyonlariniYenile(TFis& Fis);

// `DeleteAraToplamRows`: the subtotal, total, VAT-total, receipt-level discount and change
// rows out of the receipt and its list. Receipt-level surcharges and the rows of the lines
// stay.
void DeleteAraToplamRows(TFis& Fis);

// What every edit of a line begins with: the receipt-level rows and figures and the
// promotions without a line go, and the subtotal-time rows with them.
void ResetAraToplam(TFis& Fis);

// Takes a line that is not stored yet out of the receipt with everything that belongs to it:
// its options, its discount and surcharge rows, the row of its item promotion and its
// promotions.
void RemoveSatir(TFis& Fis, TSatisRow& Line);

// Splits Miktar pieces off the line into a new line appended to the receipt (not shown in
// the list until it is rebuilt): same product, price, portion, note and options, ID 0. The
// line keeps the rest; both amounts follow the portion rule, to kuruş. Returns the new line,
// which the receipt owns.
TSatisRow* SplitSatir(TFis& Fis, TSatisRow& Line, Currency Miktar);

// The message pair of a voided line: the name cut or padded to 16 and " IPT"; the minus
// quantity and unit, then the minus amount padded to fill 20 characters.
TMesajCifti IptalMesaji(const TSatisRow& Line);

// The discount and surcharge keys, by the key's tag.
enum class TIndirimTusu { IndirimYuzde = 0, IndirimTutar = 1, ArttirimYuzde = 2, ArttirimTutar = 3 };

// What a key makes of the typed value on a base amount: a refusal pair, or the percentage
// (0 for amounts) and the amount to kuruş (negative for a discount).
struct TIndirimHesabi {
    std::optional<TMesajCifti> Red;
    int Yuzde = 0;
    Currency Tutar;
};
TIndirimHesabi IndirimHesapla(TIndirimTusu Tus, Currency Deger, Currency Taban);

// Adds the discount or surcharge row to the receipt, on the line (nullptr: on the subtotal),
// with the cashier who gave it, and the manual promotion of a discount. A line's row becomes
// its own, replacing an earlier manual discount of it. False when the receipt refused the row.
bool IndirimEkle(TFis& Fis, TIndirimTusu Tus, TSatisRow* Line, const TIndirimHesabi& Hesap, const QString& KasiyerKodu,
                 const QString& KasiyerAdi);
