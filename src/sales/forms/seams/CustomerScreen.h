#pragma once
// The customer-facing second screen (the peripherals' issue fills it in). The sales form asks
// for it once, on its first show, when the till has a second monitor. The default shows none.

#include <QRect>

class TSaleSession;

class ICustomerScreen {
public:
    virtual ~ICustomerScreen() = default;

    // Creates and shows the customer screen on that monitor area; while it lives it mirrors what
    // the sale's screen shows (`ISalesScreen::Shown`).
    virtual void ShowCustomerScreen(TSaleSession& /*Session*/, const QRect& /*Area*/) { }
};
