#pragma once
// The keypad modes whose work belongs to the documents, customers and cash modes (collections,
// payments, cash in and out, the date ranges, reprints, e-document customers, menus, questions,
// the payment-type menu): what ENTER, the arrow keys and the start of such a mode do in them.
// The defaults do nothing: ENTER in such a mode consumes nothing and the mode stays.

#include "sales/model/keypad/KeypadMode.h"

class KomutPanel;
class QString;
class TSaleSession;

class IModeEntry {
public:
    virtual ~IModeEntry() = default;

    // Run once by the form's creation: the keys and panels of these modes (MÜŞTERİ and BELGE
    // above ENTER in the command column, FİYAT, TUTAR, the document-type panel, the e-invoice
    // mailbox panel).
    virtual void CreateModeKeys(TSaleSession& /*Session*/, KomutPanel& /*Komut*/) { }

    // ENTER while Mode is on (the item entry has already hidden the pop-ups); the typed buffer
    // is `Session.Barkod`.
    virtual void btnEnterClick(TSaleSession& /*Session*/, TKeypadMode /*Mode*/) { }
    // A mode has just been entered with Value: the work of its start that lives with the mode
    // (the customer and receipt choice of a collection or payment at step 1, the list of
    // stored documents of a reprint).
    virtual void ModeEntered(TSaleSession& /*Session*/, TKeypadMode /*Mode*/, int /*Value*/) { }
    // The mode has just been left (the reprint's list of stored documents closes).
    virtual void ModeLeft(TSaleSession& /*Session*/, TKeypadMode /*Mode*/) { }
    // An arrow key while Mode is on (reprint, e-invoice mailbox, customer list): Up or down.
    virtual void Arrow(TSaleSession& /*Session*/, TKeypadMode /*Mode*/, bool /*Up*/) { }
    // The e-invoice registration of the receipt's tax number, for a table bill taken for
    // payment, when it and the business's are real tax numbers: one mailbox becomes the
    // receipt's at once, several are offered on the mailbox panel. The tax office is not asked.
    virtual void EFaturaKontrol(TSaleSession& /*Session*/) { }
    // The customer entered by code as a cashier enters it (MÜŞTERİ twice, the code, ENTER), for
    // a customer chosen elsewhere: a collection's, a new table bill's.
    virtual void EnterCariKodu(TSaleSession& /*Session*/, const QString& /*CariKodu*/) { }

    // What the payment keys ask of the customer entry.
    // The MÜŞTERİ key's press (`btnMusteriClick`): an invoice refused for want of a tax number
    // goes on to the customer's entry.
    virtual void btnMusteriClick(TSaleSession& /*Session*/) { }
};
