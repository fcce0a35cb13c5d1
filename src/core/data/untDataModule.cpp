#include "core/data/untDataModule.h"

#include "core/data/untIniSettings.h"

TdmdPrj* dmdPrj = nullptr;

TdmdPrj::TdmdPrj()
    : QryGenel(connDB)
    , qryRound(connDB)
{
}

void SetTillSession(db::TDbConnection& connection)
{
    connection.setSessionContext(QStringLiteral("KASANO"), ReadIniValue("SETTINGS", "KASANO").toInt());
}
