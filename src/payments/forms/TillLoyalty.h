#pragma once
// The loyalty card as the sales screen reaches it: the loyalty shortcut's member form and the
// state it fills, and what the payment asks of the service — the member purchase closed, the
// voucher form, the voucher debited. The service's failures come back as the payment expects
// them; nothing raises to the sales screen.

#include "payments/model/Puvenix.h"

#include "sales/forms/seams/LoyaltyCard.h"
#include "sales/forms/seams/PaymentDevices.h"

#include <QPointer>

class TillLoyalty : public ILoyaltyCard {
public:
    // ILoyaltyCard. The receipt has one member purchase: once a payment closed it, the
    // shortcut says so rather than open another, which would book the receipt's total for the
    // member again; the next receipt (Reset) opens one anew.
    void Reset() override;
    bool ShortCutClick(TSaleSession& Session, QAbstractButton& Button) override;

    // The member phone of an open member purchase; empty when none.
    QString PuvenixPhone() const { return m_puvenix.TelefonNo(); }
    // Closes the member purchase for the receipt's total as the payment of type KrediNo is
    // taken: the member's points go with the points payment only, so that a points payment the
    // till refused never spends them with the cash that pays instead. The service's error text
    // when it refuses. A failed call refuses the points payment with its cause, since the
    // service never said it took the points; with any other payment it is shown and passed over
    // (the payment goes on, the purchase stays open).
    TPuvenixCevap AlisverisSon(TSaleSession& Session, int KrediNo);
    TPuvenixTicket ShowPuvenixTicket(TSaleSession& Session, const QString& Phone, Currency Tutar);
    // Debits the voucher; the service's error text (or the cause of a failed call) and the
    // balance it gave.
    TPuvenixCevap PuvenixYAlisverisIsle(const QString& Phone, Currency Tutar, const QString& SmsSifre);

    const TPuvenix& Puvenix() const { return m_puvenix; }

private:
    // The member and the button's caption forgotten; the receipt's closed purchase is not.
    void Forget();

    TPuvenix m_puvenix;
    QPointer<QAbstractButton> m_button;
    bool m_alisverisKapandi = false;  // the service closed this receipt's member purchase
};
