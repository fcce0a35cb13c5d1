#pragma once
// Tables, bills and delivery as the sales screen reaches them: the table plan with the windows
// it opens, caller ID and online orders. The work lives in the tables model and its windows;
// this part hands them the sale and shows what they report.

#include "tables/forms/TillMasaPlani.h"
#include "tables/forms/TillRaporlar.h"

#include "sales/forms/seams/CallerId.h"
#include "sales/forms/seams/OnlineOrders.h"
#include "sales/forms/seams/TablePlan.h"

class TillTables : public ITablePlan, public ICallerId, public IOnlineOrders {
public:
    void ShowMasa(TSaleSession& Session, bool IsParcaliTahsilat, const QString& ParcaliTahsilatButtonName) override
    {
        TillMasaPlani::ShowMasa(Session, IsParcaliTahsilat, ParcaliTahsilatButtonName);
    }
    void ShowKuverTanim(TSaleSession& Session) override { TillRaporlar::ShowKuverTanim(Session); }
    void ShowAdisyonRapor(TSaleSession& Session) override { TillRaporlar::ShowAdisyonRapor(Session); }
};
