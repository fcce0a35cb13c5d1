#pragma once
// Customer entry on the sales screen: the MÜŞTERİ key's steps (tax or identity number, code or
// phone, name, removal), the customer ENTER of each step, the e-invoice registration and the
// mailbox panel, and the e-mail and tax-office entries of an e-document customer.

#include "sales/model/keypad/CariList.h"
#include "sales/model/keypad/KeypadMode.h"

class QAbstractButton;
class QFrame;
class QString;
class QTreeWidget;
class TfrmMain;

class TillCustomerEntry {
public:
    // The e-invoice mailbox panel `pnlEFatura` with its list `lstEfatura`, hidden; the
    // MÜŞTERİ key, which keeps the entry's step.
    void CreatePanels(TfrmMain& Form, QAbstractButton& MusteriKey);
    // `btnMusteriClick`.
    void btnMusteriClick(TfrmMain& Form);
    // ENTER in IsMusteriGor, IsEMailGirisi, IsVergiDairesiGirisi or IsAliasSelect.
    void btnEnterClick(TfrmMain& Form, TKeypadMode Mode);
    // The arrow keys in IsMusteriGor (the found customers) and IsAliasSelect (the mailboxes).
    void Arrow(TfrmMain& Form, TKeypadMode Mode, bool Up);
    // The mailboxes of the receipt's tax number for a table bill taken for payment (when it and
    // the business's are real tax numbers), without the tax-office question.
    void EFaturaKontrol(TfrmMain& Form);
    // The customer entered by code as a cashier enters it: MÜŞTERİ twice (the code step), the
    // code, ENTER; the touch customer list stays closed meanwhile.
    void EnterCariKodu(TfrmMain& Form, const QString& CariKodu);

private:
    int StepOf() const;
    void SetStep(int Value);
    void MusteriListesi(TfrmMain& Form);
    void NextStep(TfrmMain& Form);
    void EndEntry(TfrmMain& Form);

    void VergiNoEnter(TfrmMain& Form);
    bool EFaturaCarisi(TfrmMain& Form);
    void KodTelefonEnter(TfrmMain& Form);
    void CariAdiEnter(TfrmMain& Form);
    void MusteriIptalEnter(TfrmMain& Form);
    void OnayEnter(TfrmMain& Form);
    bool PostaKutusuSor(TfrmMain& Form, bool VergiDairesiSor);
    void YeniCariAdiEnter(TfrmMain& Form);
    void EMailEnter(TfrmMain& Form);
    void VergiDairesiEnter(TfrmMain& Form);
    void AliasEnter(TfrmMain& Form);

    // Shows the customer the list stands on and makes it the receipt's.
    void ShowCari(TfrmMain& Form);
    // A look-up that found nothing: the pair, the error signal, and the entry ends.
    void NotFound(TfrmMain& Form, const QString& Mesaj1);

    TCariList m_cari;
    QAbstractButton* m_musteriKey = nullptr;
    QFrame* m_efaturaPanel = nullptr;
    QTreeWidget* m_efaturaList = nullptr;
};
