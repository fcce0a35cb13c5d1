#pragma once
// The sales form a sale is shown on, for what the payment routine, the receipt store, the
// parked receipts, the table bill and the customer key still reach only through the form: the
// keypad's and the customer entry's seams, which take the form, and the settings panel's
// controls. Everything else they reach through the sale's screen.

#include "sales/forms/untMain.h"

#include <stdexcept>

inline TfrmMain& SessionForm(const TSaleSession& Session)
{
    auto* form = qobject_cast<TfrmMain*>(Session.Screen().Form());
    if (!form)
        throw std::logic_error("the sale is not shown on a sales form");
    return *form;
}
