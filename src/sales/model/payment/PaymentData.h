#pragma once
// What the payment key reads and writes in the branch database besides the receipt itself:
// the customer's balance and credit limit, whether the customer may buy on account, the tax
// office of a tax number, the part payments of a paid table bill and the platform order that
// the receipt settles. Database errors reach the caller.

#include "platform/Currency.h"

#include <QString>

#include <optional>

struct TCariKredi {
    Currency Bakiye;
    Currency KrediLimiti;  // 0 or less: no limit
};

// The customer's balance and credit limit; a code without a row reads as balance 0, no limit.
TCariKredi ReadCariKredi(const QString& CariKodu);
// ISVERESIYE of the active customer; nothing when the customer is not found.
std::optional<bool> ReadCariVeresiye(const QString& CariKodu);
// The tax office recorded for a tax number; empty when none.
QString ReadCariVergiDairesi(const QString& VKN);
// The part payments of a bill, now that the receipt holds them.
void DeleteAdisyonOdeme(int AdisyonID);
