// The till program: start-up to message loop.
#include "core/startup/QtTranslations.h"
#include "core/startup/untStartup.h"
#include "core/widgets/untTouchStyle.h"
#include "einvoice/model/EDocumentWriter.h"
#include "platform/Shell.h"
#include "sales/forms/TillItemEntry.h"
#include "sales/forms/TillLiveCopy.h"
#include "sales/forms/TillPaymentKeys.h"
#include "sales/forms/untMain.h"

#include <QApplication>

namespace {

// The parts of the till the sales form reaches through its seams. The e-document writer, item
// entry and the live copy of the open receipt are built; the others are not yet, and the form runs on their defaults,
// which make a counter till without table plan, caller ID, online orders, devices, e-invoice users or head-office
// exchange. Each part sets its seam here as it arrives.
TSalesFormServices SalesFormServices()
{
    static EDocumentWriter eDocumentWriter;
    static TillLiveCopy liveCopy;
    static TillItemEntry itemEntry(liveCopy);
    // The payment keys reach line edits, the table bill, the receipt store and the devices
    // through their seams; those not built yet are their defaults.
    static ILineEdits lineEdits;
    static ITableBill tableBill;
    static IFisStore fisStore;
    static IPaymentDevices paymentDevices;
    static TillPaymentKeys paymentKeys(itemEntry, lineEdits, tableBill, fisStore, paymentDevices);
    TSalesFormServices services;
    services.EDocumentWriter = &eDocumentWriter;
    services.ItemEntry = &itemEntry;
    services.ParkedReceipts = &liveCopy;
    services.PaymentKeys = &paymentKeys;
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
