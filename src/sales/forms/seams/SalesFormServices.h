#pragma once
// The sales form's seams: what the form calls of the parts of the till that later work fills
// in (payment keys, storing the receipt, item entry, line edits, table bill, parked receipts, shortcuts, loyalty
// card, customer screen, pole display, table plan, caller ID, online orders, e-invoice users,
// head office, the settings panel's device commands, the e-document writer). Each is a small
// interface whose default does nothing;
// the program (src/app) hands the form the implementations it has, and a missing one is the
// default. The form does not own them.

#include "sales/forms/seams/CallerId.h"
#include "sales/forms/seams/CustomerScreen.h"
#include "sales/forms/seams/EInvoiceUsers.h"
#include "sales/forms/seams/FisStore.h"
#include "sales/forms/seams/HeadOffice.h"
#include "sales/forms/seams/ItemEntry.h"
#include "sales/forms/seams/LineEdits.h"
#include "sales/forms/seams/LoyaltyCard.h"
#include "sales/forms/seams/ModeEntry.h"
#include "sales/forms/seams/OnlineOrders.h"
#include "sales/forms/seams/ParkedReceipts.h"
#include "sales/forms/seams/PaymentKeys.h"
#include "sales/forms/seams/PoleDisplay.h"
#include "sales/forms/seams/SettingsCommands.h"
#include "sales/forms/seams/ShortCuts.h"
#include "sales/forms/seams/TableBill.h"
#include "sales/forms/seams/TablePlan.h"
#include "sales/model/edocs/EDocuments.h"
#include "sales/model/session/SaleSession.h"

struct TSalesFormServices {
    IPaymentKeys* PaymentKeys = nullptr;
    IItemEntry* ItemEntry = nullptr;
    ILineEdits* LineEdits = nullptr;
    ITableBill* TableBill = nullptr;
    IParkedReceipts* ParkedReceipts = nullptr;
    IShortCuts* ShortCuts = nullptr;
    ILoyaltyCard* LoyaltyCard = nullptr;
    ICustomerScreen* CustomerScreen = nullptr;
    IPoleDisplay* PoleDisplay = nullptr;
    ITablePlan* TablePlan = nullptr;
    ICallerId* CallerId = nullptr;
    IOnlineOrders* OnlineOrders = nullptr;
    IEInvoiceUsers* EInvoiceUsers = nullptr;
    IHeadOffice* HeadOffice = nullptr;
    ISettingsCommands* SettingsCommands = nullptr;
    // The e-document writer has no default: a till without one writes no e-documents.
    IEDocumentWriter* EDocumentWriter = nullptr;
    IFisStore* FisStore = nullptr;
    IModeEntry* ModeEntry = nullptr;
    // The sale the parts work on; without one the form enters a sale of its own.
    TSaleSession* Session = nullptr;
};

// The given service, or the one that does nothing.
template <typename T> T& ServiceOrNone(T* Service)
{
    static T none;
    return Service ? *Service : none;
}
