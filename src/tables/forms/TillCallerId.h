#pragma once
// Incoming calls on the sales screen: the caller-ID box on its serial line ([SETTINGS]
// CALLERIDPORT, the port number as the other serial devices take it), the numbers an outside
// component writes into the database, and serving one number: a known caller gets the
// caller-ID customer card, an unlisted one the quick customer card, and either becomes a new
// delivery bill on the screen. A call that comes while a sale is under way or a call's card is
// open waits, announced in the screen's alert.

#include "sales/forms/seams/CallerId.h"

#include <memory>

class TCallerIdDevice;

class TillCallerId : public ICallerId {
public:
    TillCallerId();
    ~TillCallerId() override;

    bool StartCallerID(TSaleSession& Session) override;
    void StopCallerID() override;
    void ShowCallerID(TSaleSession& Session, const QString& PhoneNumber) override;
    void tmrCallerIDTimer(TSaleSession& Session) override;
    void tmrCallerIdWebTimer(TSaleSession& Session) override;

    // A card opened by a call (the caller-ID customer card or the quick customer card) is on
    // screen.
    bool IsCallerIDCustomerOpen() const { return m_cardOpen; }

private:
    void ShowKnownCaller(TSaleSession& Session, const QString& Telefon, const struct TArayanCari& Cari);
    void ShowUnlistedCaller(TSaleSession& Session, const QString& Telefon);

    std::unique_ptr<TCallerIdDevice> m_device;
    bool m_cardOpen = false;
    bool m_modelAsked = false;
    bool m_polling = false;
};
