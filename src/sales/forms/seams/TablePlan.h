#pragma once
// The table plan (`TfrmMasa`, subsystem "Tables, bills and delivery"). The sales form's
// table-plan timer shows it modally; choosing a bill hands it to the sales form (`Clear`,
// `SetAdisyon`) and closes the plan. The same subsystem defines the cover and service charge.
// The default shows nothing and hands over no bill.

#include <QString>

class TSaleSession;

class ITablePlan {
public:
    virtual ~ITablePlan() = default;

    // Shows the plan modally and returns when it closes. IsParcaliTahsilat and
    // ParcaliTahsilatButtonName are the part payment the previous plan handed over.
    virtual void ShowMasa(TSaleSession& /*Session*/, bool /*IsParcaliTahsilat*/,
                          const QString& /*ParcaliTahsilatButtonName*/)
    {
    }
    // Shows the cover and service charge definition (`TfrmKuverTanim`, "Kuver - Servis
    // Tanımlama") modally and returns when it closes.
    virtual void ShowKuverTanim(TSaleSession& /*Session*/) { }
    // The quick customer card (`TfrmHizliCariTanim`) for a new customer, modally; the new
    // customer's code, or empty when none was made.
    virtual QString ShowHizliCariTanim(TSaleSession& /*Session*/) { return QString(); }
    // The bill report (`TfrmAdisyonRapor`, "Adisyon Raporu") modally.
    virtual void ShowAdisyonRapor(TSaleSession& /*Session*/) { }
};
