#pragma once
// Amounts of an e-document are rounded by the database server, as the stored receipts are:
// one prepared statement, the exact four-decimal value bound to it (never pasted as text and
// never passed through a binary float on our side), halves away from zero.

#include "platform/Currency.h"
#include "platform/db/Database.h"

#include <QString>

class ServerRounding {
public:
    explicit ServerRounding(db::TDbConnection& Connection);

    // Database errors raise.
    Currency Round(Currency Value, int Digits);
    // Two decimals, shortest text with ".": 12.5, 10, 0.07.
    QString Money(Currency Value) { return Round(Value, 2).toDotString(); }
    // Three decimals, the same form.
    QString Quantity(Currency Value) { return Round(Value, 3).toDotString(); }

private:
    db::TQuery m_query;
};
