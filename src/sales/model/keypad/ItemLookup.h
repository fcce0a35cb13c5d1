#pragma once
// The product look-ups of item entry: a product by any of its barcodes at the receipt's price
// type, and the stock left today under daily stock tracking.

#include "platform/Currency.h"

#include <QString>

#include <optional>

struct TStokRec {
    Currency Fiyat;  // unit price of the asked price type; 0 when the product has none
    QString StokAdi;
    QString Birim;
    Currency KDV;  // VAT rate in percent
    int PluNo = 0;
    int Departman = 0;  // the fiscal device's department
};

// "SP_POS_STOK_MAIN_LIST;1"; nothing for an unknown code.
std::optional<TStokRec> FindStok(const QString& barkod, int fiyatTipId);

// "SP_DEPO_GIRIS_KALAN_MIKTAR": what is left today of the product after today's sales and
// `kaydedilmemis`, the quantity on the open receipt not yet stored.
double StokKalanMiktar(int pluNo, Currency kaydedilmemis);

// Whether the lines of a document of this type take from the stock. A return (2) gives them
// back: what an open return holds adds to the stock left, and no stock left is no reason to
// refuse a line of it.
bool StoktanDuser(int belgeTipi);

// "SP_ADISYON_FIS_COUNT;1": the code of the next table bill, as the procedure gives it.
QString NextAdisyonKodu();
