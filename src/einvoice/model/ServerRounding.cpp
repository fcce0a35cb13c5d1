/*
 * Rounds through one query on the database server: the constructor sets its text once, and each
 * Round closes it, binds the value and digits, opens it and reads the single rounded field.
 */
#include "einvoice/model/ServerRounding.h"

ServerRounding::ServerRounding(db::TDbConnection& Connection)
    : m_query(Connection)
{
    m_query.setSQL(QStringLiteral("SELECT ROUND(@SAYI, @HANE) AS SAYI"));
}

Currency ServerRounding::Round(Currency Value, int Digits)
{
    m_query.close();
    m_query.addParam(QStringLiteral("@SAYI"), Value);
    m_query.addParam(QStringLiteral("@HANE"), Digits);
    m_query.open();
    const Currency rounded = m_query.fieldByName(QStringLiteral("SAYI")).asCurrency();
    m_query.close();
    return rounded;
}
