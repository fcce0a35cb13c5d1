#pragma once
// The bill report's first page without its window: the report's criteria and call, its title,
// and the two things a row allows, opening a closed bill again and changing how a bill or
// counter receipt was paid, with the rules for which rows allow them and the questions asked.

#include "platform/Currency.h"

#include <QDateTime>
#include <QString>

namespace db {
class TDbCall;
class TStoredProc;
}  // namespace db

struct TAdisyonRaporKriteri {
    QDateTime IlkTarih;
    QDateTime SonTarih;
    int IslemTipi = 0;  // 0 all, 1 table bills, 2 delivery, 3 counter receipts
    int AdisyonTipi = 0;  // 0 all, 1 open, 2 closed
    bool KapanisTarihi = false;  // the range applies to the closing date
};

// One row of the report as the commands read it.
struct TAdisyonRaporSatiri {
    int ID = 0;  // the bill; for a counter receipt the receipt
    int FISID = 0;  // the receipt the row became; 0 or less while the bill is open
    int BELGETIPI = 0;
    QString MASAADI;
    Currency TUTAR;
    bool Tezgah = false;  // a counter receipt (ISLEMTIPI "TEZGAH"): its ID is its receipt's, no bill's
};

// Opens the call of "SP_ADISYON_REPORT" with the criteria. Database errors pass to the caller.
void OpenAdisyonRaporu(db::TDbCall& Browse, const TAdisyonRaporKriteri& Kriter);
// The printout's second title line: " [ 01.02.2025 - 28.02.2025 ]".
QString AdisyonRaporBasligi(const TAdisyonRaporKriteri& Kriter);

// The row the data set stands on.
TAdisyonRaporSatiri AdisyonRaporSatiri(const db::TStoredProc& Browse);

// Whether the row is a bill that a receipt (0) or the type 88 closed and can be opened again. A
// counter receipt is no bill: its ID would name whichever bill has that number.
bool AcilabilirAdisyon(const TAdisyonRaporSatiri& Satir);
// Whether the row names a bill or a receipt whose payment can be changed.
bool OdemesiDegisebilir(const TAdisyonRaporSatiri& Satir);
// A counter receipt: the row's id is its receipt's.
bool YalnizFis(const TAdisyonRaporSatiri& Satir);

// "BAHÇE 2 1.250,00 TL Tutarlı \r\n\r\n" + Soru.
QString AdisyonSorusu(const TAdisyonRaporSatiri& Satir, const QString& Soru);

// "SP_ADISYON_RELOAD;1" for the row's bill. Database errors pass to the caller.
void AdisyonuAc(const TAdisyonRaporSatiri& Satir);
// Whether the payment type is an open-account type while the row's document has no customer:
// changed to it, the receipt would stand unpaid with nobody to owe it, its money in no drawer
// and on no ledger. The customer is the receipt's, or an open bill's own. Database errors pass
// to the caller.
bool CarisizAcikOdeme(const TAdisyonRaporSatiri& Satir, int KrediNo);
// "SP_ADISYON_ODEME_DEGISTIR;1": by the bill, or by the receipt for a counter receipt.
// Database errors pass to the caller.
void OdemeTipiniDegistir(const TAdisyonRaporSatiri& Satir, int KrediNo, const QString& KrediTipi);
