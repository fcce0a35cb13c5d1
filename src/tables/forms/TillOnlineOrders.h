#pragma once
// Online orders on the sales screen: an order a companion program left in the database is rung
// up on the empty receipt exactly as the platform sold it, the "ONLINE SİPARİŞ" key brings the
// order program forward, and the settings page "Derinova" registers the business with the
// marketplace.

#include "sales/forms/seams/OnlineOrders.h"

class TillOnlineOrders : public IOnlineOrders {
public:
    void LoadPlatformSiparis(TSaleSession& Session, const QString& SiparisID) override;
    void btnSiparisClick(TSaleSession& Session) override;
    void btnDerinovaSaveClick(TSaleSession& Session, QWidget& Page) override;
};
