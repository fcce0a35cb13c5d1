#pragma once
// The payment keys of the sales form (`pnlKredi`, filled in by the pay-and-store work). The
// default makes none.

class TfrmMain;

class IPaymentKeys {
public:
    virtual ~IPaymentKeys() = default;

    // `TfrmMain.LoadKrediButtons`: the payment keys and the payment-type menu
    // (`btnMenuKredi1` to `btnMenuKredi20`) from "Program.ini" [KREDI].
    virtual void LoadKrediButtons(TfrmMain& /*Form*/) { }
};
