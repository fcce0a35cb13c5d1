#pragma once
// The customer-facing second screen (the peripherals' issue fills it in). The sales form asks
// for it once, on its first show, when the till has a second monitor. The default shows none.

#include <QRect>

class ICustomerScreen {
public:
    virtual ~ICustomerScreen() = default;

    // Creates and shows the customer screen on that monitor area.
    virtual void ShowCustomerScreen(const QRect& /*Area*/) { }
};
