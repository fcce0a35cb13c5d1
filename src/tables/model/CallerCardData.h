#pragma once
// What the caller-ID customer card shows of a customer: its delivery addresses, its closed bills
// one at a time (the newest first, then back and forth by id) loaded into a receipt of their
// own, the text of each line, and a new delivery address. Reads pass database errors to the
// caller.

#include "platform/Currency.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

class TFis;
class TOzellikRow;
class TSatisRow;

struct TCariAdres {
    int ID = 0;
    QString Adres;
    QString Telefon;
};
// "SP_CARI_ADRES_LIST;1": the customer's addresses, the newest last.
std::vector<TCariAdres> ReadCariAdresleri(const QString& CariID);

// A closed bill of the customer: its id and its own date.
struct TGecmisAdisyon {
    int ID = 0;
    QDateTime Tarih;
};
// The newest closed bill of the customer (by code).
std::optional<TGecmisAdisyon> SonCariAdisyonu(const QString& CariKodu);
// The closed bill before (Onceki) or after AdisyonID; none at either end.
std::optional<TGecmisAdisyon> KomsuCariAdisyonu(const QString& CariKodu, int AdisyonID, bool Onceki);

// Fills the empty receipt with the stored bill: the header as a bill (type 9) and its live
// lines with their options, appended as they were stored (no entry rules run). False when the
// bill is gone.
bool LoadGecmisAdisyon(int AdisyonID, TFis& Fis);

// A line of the card's list, 32 characters when everything fits: the quantity, " X " or
// "(portion)X", the name cut or padded to 16, the amount right-aligned.
QString SatisSatiriMetni(const TSatisRow& Satir);
// An option under its line: 5 blanks, the text cut or padded to 15, the amount in 12.
QString OzellikSatiriMetni(const TOzellikRow& Ozellik);

// "SP_CARI_ADRES_INSERT;1" for the customer in the branch's first region. The warning shown
// instead ("Lütfen Adres Giriniz.!", "BÖLGE TANIMI YAPILMAMIŞ.!"), empty when it was stored.
QString AddCariAdres(const QString& CariID, const QString& Adres, const QString& Il, const QString& Ilce,
                     const QString& Telefon);
