#pragma once
// What a loaded shortcut button does and what it shows. The command words in its barcode come
// first; then its one-letter kind; anything else sells the product the barcode names.

#include "platform/Currency.h"

#include <QString>

enum class TShortCutKind {
    Cekmece,  // "CEKMECEAC": open the drawer
    CariKart,  // "CARIKART": quick customer definition
    Bekletme,  // "BEKLETME": park the receipt
    BekletmeListesi,  // "BEKLETMELISTESI": recall a parked receipt
    Yuvarlama,  // "YUVARLAMA": the round-down key
    Simge,  // "SIMGE": minimise the program
    Dara,  // "DARA": the weight on the scale becomes the tare
    Back,  // "A": back to the page's own buttons
    Group,  // "G": show the group's buttons
    Portion,  // "P": the barcode is the portion of the next sale
    Menu,  // "M": sell the composite menu
    Loyalty,  // "T": loyalty-card member
    Product,  // anything else: sell the barcode
};

TShortCutKind ShortCutKindOf(const QString& Barkod, const QString& Tip);

// What a loaded button shows. Special captions are shown bold and underlined; a loyalty button
// shows the member's phone (the caller's), with the loyalty picture.
struct TShortCutCaption {
    QString Text;
    bool Special = false;
    bool Loyalty = false;
};

// Barkod, Tip, StokAdi, Fiyat and UrunFiyat of the button's definition; HidePrice is
// "Kısayollarda Fiyat Görünmesin". A product's caption is its name and, on a second line, the
// button's price (the product's own when the button has none) when that is above 0.
TShortCutCaption ShortCutCaption(const QString& Barkod, const QString& Tip, const QString& StokAdi, Currency Fiyat,
                                 Currency UrunFiyat, bool HidePrice);
