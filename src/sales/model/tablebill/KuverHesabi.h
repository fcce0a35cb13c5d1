#pragma once
// The cover charge and the table fee of a table bill, recomputed in place on the receipt's
// lines whenever its list is refreshed: the cover as a percentage of the bill (without tips
// and table fees, before the bill-level discount), the table fee as what the table still
// lacks of the spending limit per person. Money is computed on the exact four-decimal values
// and rounded half away from zero to kuruş.

#include "platform/Currency.h"

#include <QString>

class TFis;
struct TKuverTanim;

// `IsKuver`: whether a cover line is sold to the receipt's customer: a cover product is defined
// and the customer (none: yes) pays covers.
bool IsKuver(const QString& MusteriKodu);
// `IsHarcamaLimitiMasaBedeli`: whether a table fee is sold: the spending limit per person is
// above 0 and the customer (none: yes) is held to it.
bool IsHarcamaLimitiMasaBedeli(const QString& MusteriKodu, Currency HarcamaLimiti);

// The value rounded to 2 decimals, halves away from zero.
Currency KurusaYuvarla(Currency Value);

// Reprices every cover line (a TUTARORAN percentage of the bill; the price per person when the
// bill has more than one) and the first table-fee line (the spending limit times the persons,
// 0 persons counting as 1, less what the table consumed; 0 once it is reached) of the receipt.
// Tanim: the cover definition as read now. True when a line was repriced.
bool KuverHesapla(TFis& Fis, const TKuverTanim& Tanim, int KisiSayisi, Currency HarcamaLimiti);
