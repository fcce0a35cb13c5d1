#pragma once
// The sales screen as the receipt model sees it: the displays and state of the sales form
// that adding a row renders into, and the form's operations that the promotion steps call.
// The sales form implements it and registers itself in `SalesScreen`; receipts built where
// no sales form exists (tests, table-bill forms, document regeneration) run without it.

#include "platform/Currency.h"

#include <QString>

class IReceiptScreen {
public:
    virtual ~IReceiptScreen() = default;

    // The settings check box `chkDepoGiris` (daily stock tracking) is ticked.
    virtual bool IsDepoGiris() const = 0;
    // Stock left today for a product (`GetStokKalan`).
    virtual double GetStokKalan(int PluNo) = 0;
    // `edtToplamTutar`: the amount still due.
    virtual void ShowToplamTutar(Currency Value) = 0;
    // Rewrites the current hold-slot file.
    virtual void SaveAski(bool AIsShare) = 0;
    // The two 20-character message lines.
    virtual void ShowMyMessage(const QString& Line1, const QString& Line2) = 0;
    // The typed buffer `Barkod` emptied and the pending quantity `Miktar` set back to 1.
    virtual void ResetBarkod() = 0;
    // Caption of `lblBelgeTipi`.
    virtual void SetBelgeTipiCaption(const QString& Caption) = 0;
    // Refreshes the customer's remaining-credit display.
    virtual void SetCariBakiye() = 0;
    // The live database copy of the open receipt: header (true when written), then the lines.
    virtual bool SavePosBekletmeMain() = 0;
    virtual void SavePosBekletmeDetay() = 0;
    // Persons of the table bill loaded on the sales screen; 0 when none is loaded.
    virtual int AdisyonKisiSayisi() const = 0;
};

// The sales form while it exists; nullptr otherwise.
extern IReceiptScreen* SalesScreen;
