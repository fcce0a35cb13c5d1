/*
 * Opens the bill report and the cover definition modally over the sales form. Database errors from
 * building or running the cover definition are shown in an error message and go no further.
 */
#include "tables/forms/TillRaporlar.h"

#include "tables/forms/untAdisyonRapor.h"
#include "tables/forms/untKuverTanim.h"

#include "sales/model/session/SaleSession.h"

#include "core/dialogs/untMessage.h"
#include "platform/db/Database.h"

void TillRaporlar::ShowAdisyonRapor(TSaleSession& Session)
{
    TfrmAdisyonRapor rapor(Session, Session.Screen().Form());
    rapor.exec();
}

void TillRaporlar::ShowKuverTanim(TSaleSession& Session)
{
    try {
        TfrmKuverTanim kuver(Session.Screen().Form());
        kuver.exec();
    } catch (const db::EDatabaseError& e) {
        ShowMessageForm(e.message(), mtError, true);
    }
}
