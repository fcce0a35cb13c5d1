#pragma once
// The lines of a table bill as the split-payment and item-transfer screens list them side by
// side: 32 letters to a line in a fixed-pitch font, a sale line with its quantity, portion,
// name and amount, its options indented under it, its discount after them. Cancelled lines
// are left out with their options and discount. Written once for both screens.

#include "platform/Currency.h"

#include <QString>

#include <vector>

class TFis;
class TRow;

enum class TListeSatiriTuru { Satis, Ozellik, Indirim };

struct TListeSatiri {
    QString Metin;
    TListeSatiriTuru Tur = TListeSatiriTuru::Satis;
    TRow* Row = nullptr;  // the receipt row the line shows
};

std::vector<TListeSatiri> AdisyonSatirListesi(const TFis& Fis);
// A quantity or portion as the lists write it: only the decimals it needs ("2", "1,5").
QString MiktarMetni(Currency Value);
