#pragma once
// The document keys of the sales screen: BELGE with its document-type panel (receipt, invoice,
// return, cancellation, reprint, reprint from the list), FİYAT and TUTAR, and the ENTER of the
// reprint, document-number and persons modes.

#include "sales/model/keypad/KeypadMode.h"

#include <QList>
#include <QPointer>

class IPaymentDevices;
class QAbstractButton;
class QFrame;
class QListWidget;
class TfrmMain;
class TillCustomerEntry;

class TillDocumentModes {
public:
    // An invoice or return without a customer goes on to the customer entry.
    TillDocumentModes(IPaymentDevices& Devices, TillCustomerEntry& Customer)
        : m_devices(Devices)
        , m_customer(Customer)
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

    // The panel's keys: `btnBelgeTipiEnterClick` and `btnBelgeTipiIptalClick`.
    void btnBelgeTipiEnterClick(TfrmMain& Form);
    void btnBelgeTipiIptalClick(TfrmMain& Form);

private:
    void PlacePanel(TfrmMain& Form);
    void SelectBelgeTipi(int Item);
    int SelectedBelgeTipi() const;
    // The keys the panel disables while it is open, given back as they were.
    void LockKeys(TfrmMain& Form);
    void UnlockKeys();
    void ClosePanel(TfrmMain& Form);
    void BelgeTipiSec(TfrmMain& Form, int Item);
    void BelgeIptal(TfrmMain& Form);
    void EnterBelgeTekrar(TfrmMain& Form);
    void EnterFaturaNo(TfrmMain& Form);
    void EnterKisi(TfrmMain& Form);
    void KuverKisi(TfrmMain& Form, int Kisi);

    IPaymentDevices& m_devices;
    TillCustomerEntry& m_customer;
    QFrame* m_panel = nullptr;
    QListWidget* m_list = nullptr;
    QAbstractButton* m_enter = nullptr;
    QAbstractButton* m_iptal = nullptr;
    QList<QPointer<QAbstractButton>> m_lockedKeys;
};
