#pragma once
// The document keys of the sales screen: BELGE with its document-type panel (receipt, invoice,
// return, cancellation, reprint, reprint from the list), FİYAT and TUTAR, and the ENTER of the
// reprint, document-number and persons modes.

#include "sales/model/keypad/KeypadMode.h"

#include <QList>
#include <QPointer>

class IFisStore;
class IHeadOffice;
class IItemEntry;
class IParkedReceipts;
class IPaymentDevices;
class ITableBill;
class QAbstractButton;
class QFrame;
class QListWidget;
class TSaleSession;
class TillCustomerEntry;

// The parts the document keys work with.
struct TDocumentModesParts {
    IPaymentDevices& Devices;
    // An invoice or return without a customer goes on to the customer entry.
    TillCustomerEntry& Customer;
    IItemEntry& Entry;
    ITableBill& TableBill;
    IFisStore& FisStore;
    IHeadOffice& HeadOffice;
    IParkedReceipts& Parked;
};

class TillDocumentModes {
public:
    explicit TillDocumentModes(const TDocumentModesParts& Parts)
        : m_devices(Parts.Devices)
        , m_customer(Parts.Customer)
        , m_entry(Parts.Entry)
        , m_tableBill(Parts.TableBill)
        , m_fisStore(Parts.FisStore)
        , m_headOffice(Parts.HeadOffice)
        , m_parked(Parts.Parked)
    {
    }

    // The document-type panel `pnlBelgeTipi`, hidden.
    void CreatePanels(TSaleSession& Session);
    // `btnBelgeClick`, `btnFiyatClick`, `btnTutarClick`.
    void btnBelgeClick(TSaleSession& Session);
    void btnFiyatClick(TSaleSession& Session);
    void btnTutarClick(TSaleSession& Session);
    // ENTER in IsBelgeTekrar, IsFaturaNo or IsKisi.
    void btnEnterClick(TSaleSession& Session, TKeypadMode Mode);
    // The reprint mode: its list opens, closes, and the arrows move in it.
    void BelgeTekrarEntered(TSaleSession& Session);
    void BelgeTekrarLeft(TSaleSession& Session);
    void BelgeTekrarArrow(TSaleSession& Session, bool Up);

    // The panel's keys: `btnBelgeTipiEnterClick` and `btnBelgeTipiIptalClick`.
    void btnBelgeTipiEnterClick(TSaleSession& Session);
    void btnBelgeTipiIptalClick(TSaleSession& Session);

private:
    void PlacePanel(TSaleSession& Session);
    void SelectBelgeTipi(int Item);
    int SelectedBelgeTipi() const;
    // The keys the panel disables while it is open, given back as they were.
    void LockKeys(TSaleSession& Session);
    void UnlockKeys();
    void ClosePanel(TSaleSession& Session);
    void BelgeTipiSec(TSaleSession& Session, int Item);
    void BelgeIptal(TSaleSession& Session);
    void EnterBelgeTekrar(TSaleSession& Session);
    void EnterFaturaNo(TSaleSession& Session);
    void EnterKisi(TSaleSession& Session);
    void KuverKisi(TSaleSession& Session, int Kisi);
    void SetMode(TSaleSession& Session, TKeypadMode Mode, int Value);

    IPaymentDevices& m_devices;
    TillCustomerEntry& m_customer;
    IItemEntry& m_entry;
    ITableBill& m_tableBill;
    IFisStore& m_fisStore;
    IHeadOffice& m_headOffice;
    IParkedReceipts& m_parked;
    QFrame* m_panel = nullptr;
    QListWidget* m_list = nullptr;
    QAbstractButton* m_enter = nullptr;
    QAbstractButton* m_iptal = nullptr;
    QList<QPointer<QAbstractButton>> m_lockedKeys;
};
