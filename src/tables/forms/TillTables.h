#pragma once
// Tables, bills and delivery as the sales screen reaches them: the table plan with the windows
// it opens, caller ID and online orders. The work lives in the tables model and its windows;
// this part hands them the sale and shows what they report.

#include "tables/forms/TillMasaPlani.h"
#include "tables/forms/TillRaporlar.h"
#include "tables/forms/TillCallerId.h"
#include "tables/forms/TillOnlineOrders.h"
#include "tables/forms/untHizliCariTanim.h"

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
    QString ShowHizliCariTanim(TSaleSession& Session) override { return HizliCariKodu(Session); }
    bool StartCallerID(TSaleSession& Session) override { return m_callerId.StartCallerID(Session); }
    void StopCallerID() override { m_callerId.StopCallerID(); }
    void ShowCallerID(TSaleSession& Session, const QString& PhoneNumber) override
    {
        m_callerId.ShowCallerID(Session, PhoneNumber);
    }
    void tmrCallerIDTimer(TSaleSession& Session) override { m_callerId.tmrCallerIDTimer(Session); }
    void tmrCallerIdWebTimer(TSaleSession& Session) override { m_callerId.tmrCallerIdWebTimer(Session); }
    void LoadPlatformSiparis(TSaleSession& Session, const QString& SiparisID) override
    {
        m_onlineOrders.LoadPlatformSiparis(Session, SiparisID);
    }
    void btnSiparisClick(TSaleSession& Session) override { m_onlineOrders.btnSiparisClick(Session); }
    void btnDerinovaSaveClick(TSaleSession& Session, QWidget& Page) override
    {
        m_onlineOrders.btnDerinovaSaveClick(Session, Page);
    }

private:
    TillCallerId m_callerId;
    TillOnlineOrders m_onlineOrders;
};
