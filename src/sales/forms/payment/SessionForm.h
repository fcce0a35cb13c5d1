#pragma once
// The sales form a sale is shown on, for what the payment routine, the receipt store and the
// parked receipts still reach only through the form (its printing, the hold slot, the bill's
// storing). Everything else they reach through the sale's screen.

#include "sales/forms/untMain.h"

#include <stdexcept>

inline TfrmMain& SessionForm(const TSaleSession& Session)
{
    auto* form = qobject_cast<TfrmMain*>(Session.Screen().Form());
    if (!form)
        throw std::logic_error("the sale is not shown on a sales form");
    return *form;
}
