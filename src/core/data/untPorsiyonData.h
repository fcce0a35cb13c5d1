#pragma once
// The portions a product is sold in, for the portion chooser.

#include "platform/Currency.h"

#include <QString>

#include <vector>

struct TStokPorsiyonu {
    Currency Miktar;  // the portion size: 0.5, 1.5, ...
    Currency Fiyat;  // the portion's own price; 0 = none
};

// The rows of "SP_STOK_PORSIYON_LIST;1" for the barcode, in the procedure's order. Database errors
// pass to the caller.
std::vector<TStokPorsiyonu> StokPorsiyonlari(const QString& Barkod);
