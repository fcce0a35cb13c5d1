#include "core/data/untDataModule.h"

TdmdPrj* dmdPrj = nullptr;

TdmdPrj::TdmdPrj()
    : QryGenel(connDB)
    , qryRound(connDB)
{
}
