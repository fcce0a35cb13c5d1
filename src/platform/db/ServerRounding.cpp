/*
 * Binds the value as dot-decimal text and the places as a number, and reads the server's rounding
 * back from the one row's SAYI column.
 */
#include "platform/db/ServerRounding.h"

namespace db {

Currency ServerRound(TDbConnection& Connection, Currency Value, int Decimals)
{
    TQuery query(Connection);
    query.setSQL(QStringLiteral("SELECT ROUND(CAST(@SAYI AS decimal(19,4)), @HANE) AS SAYI"));
    query.addParam(QStringLiteral("@SAYI"), Value.toDotString());
    query.addParam(QStringLiteral("@HANE"), Decimals);
    query.open();
    return query.fieldByName(QStringLiteral("SAYI")).asCurrency();
}

}  // namespace db
