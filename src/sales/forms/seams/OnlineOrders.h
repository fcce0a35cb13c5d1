#pragma once
// Online orders (subsystem "Tables, bills and delivery"): loading an order handed over by a
// companion program into the empty receipt, and the online-order button. The defaults load
// nothing and start no program.

#include <QString>

class QWidget;
class TSaleSession;

class IOnlineOrders {
public:
    virtual ~IOnlineOrders() = default;

    // `TfrmMain.LoadPlatformSiparis`: sells the order's lines through the ENTER key. Raises
    // when the order cannot be read.
    virtual void LoadPlatformSiparis(TSaleSession& /*Session*/, const QString& /*SiparisID*/) { }
    // `TfrmMain.btnSiparisClick`: starts or brings forward the online-order program.
    virtual void btnSiparisClick(TSaleSession& /*Session*/) { }
    // `TfrmMain.btnDerinovaSaveClick`: registers the business with the Derinova marketplace
    // from the settings panel's page "Derinova" (Page, whose fields it reads and fills).
    virtual void btnDerinovaSaveClick(TSaleSession& /*Session*/, QWidget& /*Page*/) { }
};
