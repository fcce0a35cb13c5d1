#pragma once
// The other parts of the till a shortcut or a menu command reaches.

#include "sales/forms/seams/SalesFormServices.h"

struct TShortCutSeams {
    IItemEntry& ItemEntry;
    ILineEdits& LineEdits;
    IParkedReceipts& ParkedReceipts;
    ILoyaltyCard& LoyaltyCard;
    ITablePlan& TablePlan;
    ISettingsCommands& Devices;
    IHeadOffice& HeadOffice;
    // The loyalty shortcut takes the payment the loyalty card settles.
    IPaymentKeys& PaymentKeys;
    // The quick customer card's customer is entered by its code as the customer entry enters it.
    IModeEntry& ModeEntry;
};
