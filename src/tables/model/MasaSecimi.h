#pragma once
// Choosing a table's bill and handing it over to the sales screen: the lock test before a
// command, the rule for a further bill on a table, the new bill, the copy the sales screen
// owns, and the hand-over itself, which takes the table for this cashier in the same step as
// its check, so two tills never both get one table.

#include "core/data/untAdisyon.h"
#include "core/data/untKasiyer.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TSaleSession;

// What the plan hands to the sales screen: the bill (a copy of its own) and whether it is
// opened for order entry or for payment.
struct TMasaSecimi {
    std::unique_ptr<TAdisyon> Adisyon;
    bool IsAdisyon = true;  // order entry; false: taking the payment
    // A part of the table's bill split off to be paid: the table (its button name) whose split
    // the next plan continues; empty otherwise.
    QString ParcaliTahsilatButtonName;
    // What the sales screen does once it took the bill (a delivery order's repeat); none: nothing.
    std::function<void(TSaleSession&)> Sonra;
};

// The lock message when a cashier on another till works on the table; none when it is free
// for this cashier.
std::optional<QString> AdisyonIslemKontrol(int MasaID, const QString& KasiyerKodu);

// The open bills of the table as the plan counts them (not voided, no receipt).
int MasaAcikAdisyonSayisi(int MasaID);

enum class TYeniAdisyonKarari {
    Ac,  // open a new bill
    Dur,  // no second bill on a table: nothing happens
    YetkiGerekli,  // a further bill needs permission ADSADD
};
TYeniAdisyonKarari YeniAdisyonKarari(int AcikAdisyonSayisi, bool CokluAdisyon);

// A new bill for the table: no id yet, the drawn code, opened now by the server's clock,
// no guests, no amount, state 0.
std::unique_ptr<TAdisyon> YeniAdisyon(const TMasa& Masa, const QString& AdisyonKodu, const QDateTime& ServerZamani);
// A copy of every field of the bill, for the sales screen to own.
std::unique_ptr<TAdisyon> AdisyonKopyasi(const TAdisyon& Adisyon);

// Takes the bill's table for the cashier ("A" order entry, "H" payment) in one step with the
// check and gives the bill's copy to hand over; the lock message when another cashier holds
// the table (nothing was taken). A new bill is handed over with the number of open bills the
// plan showed on its table (GorulenAdisyonSayisi), on which the plan decided that a bill may be
// opened: a table that holds more by now, because another till stored a bill on it since the
// plan read it, is not taken either, and the message says so.
struct TTeslimSonucu {
    std::optional<TMasaSecimi> Secim;
    QString Mesaj;
};
TTeslimSonucu AdisyonTeslimEt(const TAdisyon& Adisyon, bool IsAdisyon, const TKasiyer& Kasiyer,
                              std::optional<int> GorulenAdisyonSayisi = std::nullopt);
