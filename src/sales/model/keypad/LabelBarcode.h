#pragma once
// Barcodes printed by label scales: the first two digits say whether the rest of the code holds
// a weight, a piece count or an amount after the product's own code. Each kind has its own list
// of prefixes in the settings ("TARTFLAG", "ADETFLAG", "TUTARFLAG"), entries separated by
// commas: two prefix characters, then one digit for the product code's length and one for the
// value's length ("2855": prefix 28, a five-character code, a five-digit value).

#include "platform/Currency.h"
#include "sales/model/receipt/untFisRows.h"

#include <QString>

struct TBarkodRec {
    TBarkodType BarkodType = TBarkodType::btNormal;
    QString Barkod;  // the product's barcode to look up
    Currency Miktar;  // kilograms for a weight label, pieces for a count label
    Currency Tutar;  // the amount of an amount label
};

struct TTartiFlags {
    QString Tarti;  // weight labels
    QString Adet;  // piece-count labels
    QString Tutar;  // amount labels
};

// Decodes one scanned code. The first matching prefix decides, weight before count before
// amount; the value is read only from a full 13-character code (a shorter one keeps the
// quantity it came with), and a value that is not all digits reads as 0. The check digit is
// neither verified nor used. A code without a known prefix comes back as btNormal, unchanged.
TBarkodRec ParseTartiBarkod(const QString& ABarkod, Currency AMiktar, Currency ATutar, const TTartiFlags& flags);
