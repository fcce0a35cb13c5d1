#pragma once
// What a receipt shows on the sales screen beyond its list: the amount due, the two message
// lines, the typed buffer that a new row clears, the document-type caption and the customer's
// remaining credit. The sales form implements it for the receipt it rings up.

#include "platform/Currency.h"

#include <QString>

class IReceiptDisplay {
public:
    virtual ~IReceiptDisplay() = default;

    // `edtToplamTutar`: the amount still due.
    virtual void ShowToplamTutar(Currency Value) = 0;
    // The two 20-character message lines.
    virtual void ShowMyMessage(const QString& Line1, const QString& Line2) = 0;
    // The typed buffer `Barkod` emptied and the pending quantity `Miktar` set back to 1.
    virtual void ResetBarkod() = 0;
    // Caption of `lblBelgeTipi`.
    virtual void SetBelgeTipiCaption(const QString& Caption) = 0;
    // Refreshes the customer's remaining-credit display.
    virtual void SetCariBakiye() = 0;
};
