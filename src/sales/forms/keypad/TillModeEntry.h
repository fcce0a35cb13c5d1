#pragma once
// The keypad modes whose ENTER belongs to documents, customers and cash movements, and the keys
// that start them: each mode's ENTER, start, end and arrow keys go to the part that owns it
// (customer entry, document modes, cash modes, questions and menus).

#include "sales/forms/keypad/TillCashModes.h"
#include "sales/forms/keypad/TillCustomerEntry.h"
#include "sales/forms/keypad/TillDocumentModes.h"
#include "sales/forms/keypad/TillQuestionModes.h"
#include "sales/forms/seams/ModeEntry.h"

class IPaymentDevices;

class TillModeEntry : public IModeEntry {
public:
    explicit TillModeEntry(IPaymentDevices& Devices);

    void CreateModeKeys(TSaleSession& Session, KomutPanel& Komut) override;
    void btnEnterClick(TSaleSession& Session, TKeypadMode Mode) override;
    void ModeEntered(TSaleSession& Session, TKeypadMode Mode, int Value) override;
    void ModeLeft(TSaleSession& Session, TKeypadMode Mode) override;
    void Arrow(TSaleSession& Session, TKeypadMode Mode, bool Up) override;
    void EFaturaKontrol(TSaleSession& Session) override;

private:
    TillCustomerEntry m_customer;
    TillDocumentModes m_documents;
    TillCashModes m_cash;
    TillQuestionModes m_questions;
};
