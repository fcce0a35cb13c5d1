#pragma once
// Parked receipts in the branch database (TBL_ADISYON_BEKLETME): a receipt parked under a code
// (a customer's card number, or one made from the server's time) keeps only each line's product
// code, its quantity times its portion and its portion; any till recalls it by the code and
// rings the lines again at that day's prices.

#include "platform/Currency.h"

#include <QDateTime>
#include <QList>
#include <QString>

class TFis;

struct TBekletmeLine {
    QString Barkod;
    // The line's quantity times its portion.
    Currency Miktar;
    Currency Porsiyon;
};

// The lines a receipt parks: its sale lines that are not voided and have a quantity above 0.
QList<TBekletmeLine> BekletmeLinesOf(const TFis& fis);

// A code made from the server's time: YYMMDDhhmmss and five more digits, 17 in all; the five
// count the codes already taken in that second ("00000" for the first).
QString BekletmeKodu(const QDateTime& time, int taken = 0);

// Whether the till parks under a code the cashier gives and drops a parked receipt at its
// recall: [SETTINGS] "BEKLETMEKARTNO" as a number other than 0 (the settings panel writes an
// unticked box as "0").
bool IsBekletmeKartNo();

// Whether a parked receipt already has the code. Database errors pass to the caller.
bool IsBekletmeKoduUsed(const QString& kod);

struct TBekletmeSave {
    enum TOutcome { Parked, KodUsed, Failed };
    TOutcome Outcome = Failed;
    QString Kod;  // the code parked under
    int Satir = 0;  // lines written
    QString Hata;  // the database's message when Failed
};

// Parks the lines in one transaction: the rows of the receipt recalled from eskiKod (when set)
// are deleted first (none left to delete fails the parking: another till took that receipt), the code is decided (a given one must be unused; a made one skips the
// codes already taken in the same second, so two tills parking at once get two codes), then one
// row per line. Any failure rolls the whole parking back and is returned, never raised.
TBekletmeSave SaveBekletmeLines(const QList<TBekletmeLine>& lines, const QString& verilenKod, const QString& eskiKod);

// The parked lines of a code in line order ("SP_ADISYON_BEKLETME_LIST;1"). Database errors pass
// to the caller.
QList<TBekletmeLine> ReadBekletme(const QString& kod);

// Deletes the parked rows of a code ("SP_ADISYON_BEKLETME_DELETE;1"): true when this call took
// them, false when none was left, as another till took the receipt first. The delete is the one
// step two tills cannot both win, so a recall that reads the rows and then rings them keeps the
// receipt only when its delete is true. Database errors pass to the caller.
bool DeleteBekletme(const QString& kod);

// What a till is told when the parked receipt it recalled was stored, parked again or made a
// table bill on another till since: its rows are gone and this receipt must not sell them again.
QString BekletmeKapaliMesaji();

// How a recalled line carries its portion: the quantity it is rung with and the portion it is
// given. A portion other than 1 is kept when the net quantity divides by it exactly (the line
// is then rung at net quantity / portion, and the portion makes its amount that of the net
// quantity again); otherwise the net quantity is rung at portion 1, which keeps the amount.
struct TPorsiyonluMiktar {
    Currency Miktar;
    Currency Porsiyon;
};
TPorsiyonluMiktar SplitPorsiyon(Currency netMiktar, Currency porsiyon);
