#pragma once
// The keypad modes whose ENTER belongs to documents, customers and cash movements, and the keys
// that start them: each mode's ENTER, start, end and arrow keys go to the part that owns it
// (customer entry, document modes, cash modes, questions and menus).

#include "sales/forms/keypad/TillCashModes.h"
#include "sales/forms/keypad/TillCustomerEntry.h"
#include "sales/forms/keypad/TillDocumentModes.h"
#include "sales/forms/keypad/TillQuestionModes.h"
#include "sales/forms/seams/ModeEntry.h"

class IEInvoiceUsers;
class IFisStore;
class IHeadOffice;
class IItemEntry;
class IParkedReceipts;
class IPaymentDevices;
class IPaymentKeys;
class ISettingsCommands;
class IShortCuts;
class ITableBill;

// The parts the modes' owners work with.
struct TModeEntryParts {
    IPaymentDevices& Devices;
    IItemEntry& Entry;
    IShortCuts& ShortCuts;
    IPaymentKeys& PaymentKeys;
    IFisStore& FisStore;
    ITableBill& TableBill;
    IParkedReceipts& Parked;
    IHeadOffice& HeadOffice;
    ISettingsCommands& SettingsCommands;
    IEInvoiceUsers& EInvoiceUsers;
};

class TillModeEntry : public IModeEntry {
public:
    explicit TillModeEntry(const TModeEntryParts& Parts);

    void CreateModeKeys(TSaleSession& Session, KomutPanel& Komut) override;
    void btnEnterClick(TSaleSession& Session, TKeypadMode Mode) override;
    void ModeEntered(TSaleSession& Session, TKeypadMode Mode, int Value) override;
    void ModeLeft(TSaleSession& Session, TKeypadMode Mode) override;
    void Arrow(TSaleSession& Session, TKeypadMode Mode, bool Up) override;
    void EFaturaKontrol(TSaleSession& Session) override;
    void btnMusteriClick(TSaleSession& Session) override;
    void EnterCariKodu(TSaleSession& Session, const QString& CariKodu) override;

private:
    TillCustomerEntry m_customer;
    TillDocumentModes m_documents;
    TillCashModes m_cash;
    TillQuestionModes m_questions;
};
