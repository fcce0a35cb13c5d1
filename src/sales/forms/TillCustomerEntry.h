#pragma once
// Customer entry on the sales screen: the MÜŞTERİ key's steps (tax or identity number, code or
// phone, name, removal), the customer ENTER of each step, the e-invoice registration and the
// mailbox panel, and the e-mail and tax-office entries of an e-document customer.

#include "sales/model/KeypadMode.h"

class TfrmMain;

class TillCustomerEntry {
public:
    // The e-invoice mailbox panel `pnlEFatura` with its list `lstEfatura`, hidden.
    void CreatePanels(TfrmMain& Form);
    // `btnMusteriClick`.
    void btnMusteriClick(TfrmMain& Form);
    // ENTER in IsMusteriGor, IsEMailGirisi, IsVergiDairesiGirisi or IsAliasSelect.
    void btnEnterClick(TfrmMain& Form, TKeypadMode Mode);
    // The arrow keys in IsMusteriGor (the found customers) and IsAliasSelect (the mailboxes).
    void Arrow(TfrmMain& Form, TKeypadMode Mode, bool Up);
};
