#pragma once
// The payment keys of the sales form (`pnlKredi`, filled in by the pay-and-store work) and the
// payment-type editor's currency picker. The default makes none.

#include "core/data/untDoviz.h"

#include <vector>

class KrediPanel;
class QWidget;
class TSaleSession;

// What the payment keys make for the form to place (nothing by default): the key column beside
// the keypad (`pnlHesap`) and the table bill's save key of the simple screen
// (`btnAdisyonKaydetSimple`).
struct TPaymentKeyWidgets {
    QWidget* Keys = nullptr;
    QWidget* AdisyonKaydet = nullptr;
};

class IPaymentKeys {
public:
    virtual ~IPaymentKeys() = default;

    // Run once by the form's creation: the keys are made, and take the form's payment-type menu
    // (`pnlKredi`), which they fill and open.
    virtual TPaymentKeyWidgets CreateKeys(TSaleSession& /*Session*/, KrediPanel& /*Menu*/) { return {}; }

    // `TfrmMain.LoadKrediButtons`: the payment keys and the payment-type menu
    // (`btnMenuKredi1` to `btnMenuKredi20`) from "Program.ini" [KREDI].
    virtual void LoadKrediButtons(TSaleSession& /*Session*/) { }
    // `TfrmMain.OdemeAl`: one press of a payment key (0 cash, 1 to 50 a payment type of
    // [KREDI], 98 the loyalty card); in order-entry mode it stores the table bill instead.
    virtual void OdemeAl(TSaleSession& /*Session*/, int /*KrediNo*/) { }
    // The currency picker of the payment-type editor (`cbxDovizTipi`): "< Seçim Yapılmamış >"
    // (no currency), then one entry per currency the settings load read, TL included.
    virtual void FillDovizTipleri(TSaleSession& /*Session*/, const std::vector<TDoviz>& /*Dovizler*/) { }
    // `TfrmMain.KrediLimitYaz`: the customer's credit line on the screen (remaining credit and
    // balance of the receipt's customer); called when a customer is chosen.
    virtual void KrediLimitYaz(TSaleSession& /*Session*/) { }
};
