#pragma once
// Rounding of money by the database server, as the stored receipts are rounded: one statement,
// the exact four-decimal value bound to it as decimal text (never pasted into the statement and
// never passed through a binary float), converted to money's own decimal(19,4) and rounded by
// the server's ROUND: halves away from zero, a negative value the mirror of its positive, every
// value of Currency's range without overflow on the way.

#include "platform/Currency.h"
#include "platform/db/Database.h"

namespace db {

// Value rounded to Decimals places. A result beyond Currency's range (the largest amounts
// rounded up to whole units) and database errors raise EDatabaseError.
Currency ServerRound(TDbConnection& Connection, Currency Value, int Decimals);

}  // namespace db
