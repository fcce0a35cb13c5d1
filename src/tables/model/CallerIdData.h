#pragma once
// The caller-ID work in the branch database: the customer a number belongs to, and the numbers
// the caller-ID component writes into TBL_CALLER_ID, which the tills take one at a time.
// Database errors pass to the caller.

#include "platform/Currency.h"

#include <QString>

#include <optional>

namespace db {
class TDbConnection;
}

struct TArayanCari {
    QString CariID;
    QString CariKodu;
    QString CariAdi;
    Currency Bakiye;
};

// "SP_CARI_MAIN_PHONE_FIND" with the number as `ArananTelefon` gives it; the first customer.
std::optional<TArayanCari> FindArayanCari(const QString& Telefon);

// The oldest waiting number that no other till took first, taken for this till (marked
// handled) on the till's connection; none when no number waits. Numbers that arrived after it
// stay waiting.
std::optional<QString> TakeBekleyenCagri(db::TDbConnection& Connection);
