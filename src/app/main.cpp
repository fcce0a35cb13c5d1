// The till program: start-up to message loop.
#include "core/startup/QtTranslations.h"
#include "core/startup/untStartup.h"
#include "core/widgets/untTouchStyle.h"
#include "einvoice/model/EDocumentWriter.h"
#include "platform/Shell.h"
#include "sales/forms/TillFisStore.h"
#include "sales/forms/TillItemEntry.h"
#include "sales/forms/TillLineEdits.h"
#include "sales/forms/TillParkedReceipts.h"
#include "sales/forms/TillPaymentKeys.h"
#include "sales/forms/TillShortCuts.h"
#include "sales/forms/TillTableBill.h"
#include "sales/forms/untMain.h"

#include <QApplication>

namespace {

// The parts of the till the sales form reaches through its seams, made once for the program's
// life. Parts call each other through the seams; a part may be handed a later one, which it
// only calls once the form runs. Seams without a part here run on their defaults, which make a
// till without table plan, caller ID, online orders, devices, e-invoice users or head-office
// exchange.
struct TillParts {
    EDocumentWriter eDocumentWriter;
    TillParkedReceipts parked {itemEntry};
    TillItemEntry itemEntry {parked};
    TillTableBill tableBill {itemEntry, lineEdits, parked};
    TillLineEdits lineEdits {itemEntry, tableBill};
    TillFisStore fisStore {itemEntry, parked, &eDocumentWriter};
    TillPaymentKeys paymentKeys {itemEntry, lineEdits, tableBill, fisStore, ServiceOrNone<IPaymentDevices>(nullptr)};
    TillShortCuts shortCuts {{itemEntry, lineEdits, parked, ServiceOrNone<ILoyaltyCard>(nullptr),
                              ServiceOrNone<ITablePlan>(nullptr), ServiceOrNone<ISettingsCommands>(nullptr),
                              ServiceOrNone<IHeadOffice>(nullptr)}};
};

TSalesFormServices SalesFormServices()
{
    static TillParts parts;
    TSalesFormServices services;
    services.EDocumentWriter = &parts.eDocumentWriter;
    services.ItemEntry = &parts.itemEntry;
    services.ParkedReceipts = &parts.parked;
    services.TableBill = &parts.tableBill;
    services.LineEdits = &parts.lineEdits;
    services.ShortCuts = &parts.shortCuts;
    services.FisStore = &parts.fisStore;
    services.PaymentKeys = &parts.paymentKeys;
    return services;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    LoadTouchSkin();
    if (!LoadQtTranslations())
        qWarning("Qt'nin Türkçe çevirileri bulunamadı (paket qt6-translations-l10n)");
    SetDesktopBell([] { QApplication::beep(); });
    return RunZentoria([]() -> std::unique_ptr<IMainForm> {
        auto form = std::make_unique<TfrmMain>(SalesFormServices());
        if (!form->Created())
            return nullptr;
        return form;
    });
}
