#pragma once
// The document keys of the sales screen: BELGE with its document-type panel (receipt, invoice,
// return, cancellation, reprint, reprint from the list), FİYAT and TUTAR, and the ENTER of the
// reprint, document-number and persons modes.

#include "sales/model/KeypadMode.h"

class IPaymentDevices;
class TfrmMain;

class TillDocumentModes {
public:
    explicit TillDocumentModes(IPaymentDevices& Devices)
        : m_devices(Devices)
    {
    }

    // The document-type panel `pnlBelgeTipi`, hidden.
    void CreatePanels(TfrmMain& Form);
    // `btnBelgeClick`, `btnFiyatClick`, `btnTutarClick`.
    void btnBelgeClick(TfrmMain& Form);
    void btnFiyatClick(TfrmMain& Form);
    void btnTutarClick(TfrmMain& Form);
    // ENTER in IsBelgeTekrar, IsFaturaNo or IsKisi.
    void btnEnterClick(TfrmMain& Form, TKeypadMode Mode);
    // The reprint mode: its list opens, closes, and the arrows move in it.
    void BelgeTekrarEntered(TfrmMain& Form);
    void BelgeTekrarLeft(TfrmMain& Form);
    void BelgeTekrarArrow(TfrmMain& Form, bool Up);

private:
    IPaymentDevices& m_devices;
};
