#pragma once
// Customer entry on the sales screen: the MÜŞTERİ key's steps (tax or identity number, code or
// phone, name, removal), the customer ENTER of each step, the e-invoice registration and the
// mailbox panel, and the e-mail and tax-office entries of an e-document customer.

#include "sales/model/keypad/CariList.h"
#include "sales/model/keypad/KeypadMode.h"

class IEInvoiceUsers;
class IItemEntry;
class IPaymentKeys;
class IShortCuts;
class QAbstractButton;
class QFrame;
class QString;
class QTreeWidget;
class TSaleSession;

class TillCustomerEntry {
public:
    // The modes and the customer shown are item entry's; the letter keys of a name are the
    // shortcuts'; the register of e-invoice users is asked for a tax number; the payment keys
    // show a confirmed customer's credit.
    TillCustomerEntry(IItemEntry& Entry, IShortCuts& ShortCuts, IEInvoiceUsers& EInvoiceUsers,
                      IPaymentKeys& PaymentKeys)
        : m_entry(Entry)
        , m_shortCuts(ShortCuts)
        , m_eInvoiceUsers(EInvoiceUsers)
        , m_paymentKeys(PaymentKeys)
    {
    }

    // The e-invoice mailbox panel `pnlEFatura` with its list `lstEfatura`, hidden; the
    // MÜŞTERİ key, which keeps the entry's step.
    void CreatePanels(TSaleSession& Session, QAbstractButton& MusteriKey);
    // `btnMusteriClick`.
    void btnMusteriClick(TSaleSession& Session);
    // ENTER in IsMusteriGor, IsEMailGirisi, IsVergiDairesiGirisi or IsAliasSelect.
    void btnEnterClick(TSaleSession& Session, TKeypadMode Mode);
    // The arrow keys in IsMusteriGor (the found customers) and IsAliasSelect (the mailboxes).
    void Arrow(TSaleSession& Session, TKeypadMode Mode, bool Up);
    // The mailboxes of the receipt's tax number for a table bill taken for payment (when it and
    // the business's are real tax numbers), without the tax-office question.
    void EFaturaKontrol(TSaleSession& Session);
    // The customer entered by code as a cashier enters it: MÜŞTERİ twice (the code step), the
    // code, ENTER; the touch customer list stays closed meanwhile.
    void EnterCariKodu(TSaleSession& Session, const QString& CariKodu);

private:
    int StepOf() const;
    void SetStep(int Value);
    void SetMode(TSaleSession& Session, TKeypadMode Mode, int Value);
    bool InTahsilatOdeme() const;
    void SetActiveStepAgain(TSaleSession& Session);
    void LeaveTahsilatOdeme(TSaleSession& Session);
    void LeaveMusteriGor(TSaleSession& Session);
    bool AskVergiDairesi(TSaleSession& Session);

    void MusteriListesi(TSaleSession& Session);
    void NextStep(TSaleSession& Session);
    void EndEntry(TSaleSession& Session);

    void VergiNoEnter(TSaleSession& Session);
    bool EFaturaCarisi(TSaleSession& Session);
    void KodTelefonEnter(TSaleSession& Session);
    void CariAdiEnter(TSaleSession& Session);
    void MusteriIptalEnter(TSaleSession& Session);
    void OnayEnter(TSaleSession& Session);
    bool PostaKutusuSor(TSaleSession& Session, bool VergiDairesiSor);
    void YeniCariAdiEnter(TSaleSession& Session);
    void EMailEnter(TSaleSession& Session);
    void VergiDairesiEnter(TSaleSession& Session);
    void AliasEnter(TSaleSession& Session);

    // Shows the customer the list stands on and makes it the receipt's.
    void ShowCari(TSaleSession& Session);
    // A look-up that found nothing: the pair, the error signal, and the entry ends.
    void NotFound(TSaleSession& Session, const QString& Mesaj1);

    IItemEntry& m_entry;
    IShortCuts& m_shortCuts;
    IEInvoiceUsers& m_eInvoiceUsers;
    IPaymentKeys& m_paymentKeys;
    TCariList m_cari;
    QAbstractButton* m_musteriKey = nullptr;
    QFrame* m_efaturaPanel = nullptr;
    QTreeWidget* m_efaturaList = nullptr;
};
