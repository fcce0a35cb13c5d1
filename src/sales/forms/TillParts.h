#pragma once
// The parts of the till the sales form reaches through its seams, made together and wired to
// each other. Parts call each other through the seams; a part may be handed a later one, which
// it only calls once the form runs. Seams without a part here run on their defaults, which make a
// till without table plan, caller ID, online orders, devices, e-invoice users or head-office
// exchange.

#include "sales/forms/keypad/TillItemEntry.h"
#include "sales/forms/keypad/TillModeEntry.h"
#include "sales/forms/lineedits/TillLineEdits.h"
#include "sales/forms/parked/TillParkedReceipts.h"
#include "sales/forms/payment/TillFisStore.h"
#include "sales/forms/payment/TillPaymentKeys.h"
#include "sales/forms/seams/SalesFormServices.h"
#include "sales/forms/shortcuts/TillShortCuts.h"
#include "sales/forms/tablebill/TillTableBill.h"

#include <type_traits>

class IEDocumentWriter;

class TillParts {
public:
    // The writer, when given, writes the e-documents of stored receipts; the devices, when given,
    // register documents and run the device commands; the head office, when given, gets the
    // day's movement files and the stock count; the table plan, when given, opens the windows
    // the shortcuts ask of it (the quick customer card); the loyalty card, when given, is the loyalty
    // shortcut's and the new receipt's; the e-invoice users, when given, are asked for a customer's
    // registration and write the e-archive files again. All of them outlive the parts.
    explicit TillParts(IEDocumentWriter* EDocumentWriter, IPaymentDevices* Devices = nullptr,
                       ISettingsCommands* SettingsCommands = nullptr, IHeadOffice* HeadOffice = nullptr,
                       ITablePlan* TablePlan = nullptr, ILoyaltyCard* LoyaltyCard = nullptr,
                       IEInvoiceUsers* EInvoiceUsers = nullptr);
    // The till with some of its seams taken by other parts (a test's recording mode entry, say):
    // the form and the till's other parts are handed the seams Overrides names in place of the
    // till's own parts, and the services from outside the till that it names (the e-document
    // writer, the settings commands, the head office, the table plan, the loyalty card, the
    // e-invoice users) are the parts' as in the constructor above. The sale stays the till's.
    explicit TillParts(const TSalesFormServices& Overrides, IPaymentDevices* Devices = nullptr);
    TillParts(const TillParts&) = delete;
    TillParts& operator=(const TillParts&) = delete;

    // The seams for the sales form, pointing at these parts or at their overrides.
    TSalesFormServices Services();

private:
    // The seam the other parts call: its override when one is given, else the till's own part.
    template <typename Seam> static Seam& Pick(Seam* Override, std::type_identity_t<Seam>& Own)
    {
        return Override ? *Override : Own;
    }

    // Declared first: the parts below are handed what it names.
    TSalesFormServices m_overrides;
    // The sale the form enters and the parts work on; declared first, so it outlives them.
    TSaleSession m_session;
    IEDocumentWriter* m_eDocumentWriter;
    IPaymentDevices& m_devices;
    ISettingsCommands* m_settingsCommands;
    IHeadOffice* m_headOffice;
    ITablePlan* m_tablePlan;
    ILoyaltyCard* m_loyaltyCard;
    IEInvoiceUsers* m_eInvoiceUsers;
    TillParkedReceipts m_parked {itemEntry()};
    TillItemEntry m_itemEntry {
        parked(), {&modeEntry(), &lineEdits(), &paymentKeys(), &shortCuts(), m_headOffice, m_eInvoiceUsers}};
    TillTableBill m_tableBill {itemEntry(), lineEdits(), parked(), modeEntry()};
    TillLineEdits m_lineEdits {itemEntry(), tableBill(), parked()};
    TillFisStore m_fisStore {itemEntry(), parked(), m_eDocumentWriter};
    TillPaymentKeys m_paymentKeys {itemEntry(), lineEdits(), tableBill(), fisStore(), m_devices, modeEntry()};
    TillShortCuts m_shortCuts {{itemEntry(), lineEdits(), parked(), ServiceOrNone(m_loyaltyCard),
                                ServiceOrNone(m_tablePlan), ServiceOrNone(m_settingsCommands),
                                ServiceOrNone(m_headOffice), paymentKeys(), modeEntry()}};
    TillModeEntry m_modeEntry {{m_devices, itemEntry(), shortCuts(), paymentKeys(), fisStore(), tableBill(), parked(),
                                ServiceOrNone(m_headOffice), ServiceOrNone(m_settingsCommands),
                                ServiceOrNone(m_eInvoiceUsers)}};

    IItemEntry& itemEntry() { return Pick(m_overrides.ItemEntry, m_itemEntry); }
    IParkedReceipts& parked() { return Pick(m_overrides.ParkedReceipts, m_parked); }
    ITableBill& tableBill() { return Pick(m_overrides.TableBill, m_tableBill); }
    ILineEdits& lineEdits() { return Pick(m_overrides.LineEdits, m_lineEdits); }
    IFisStore& fisStore() { return Pick(m_overrides.FisStore, m_fisStore); }
    IPaymentKeys& paymentKeys() { return Pick(m_overrides.PaymentKeys, m_paymentKeys); }
    IShortCuts& shortCuts() { return Pick(m_overrides.ShortCuts, m_shortCuts); }
    IModeEntry& modeEntry() { return Pick(m_overrides.ModeEntry, m_modeEntry); }
};

// The seams with each one that Overrides names in place of the one in Seams; the sale is Seams'.
TSalesFormServices WithOverrides(TSalesFormServices Seams, const TSalesFormServices& Overrides);
