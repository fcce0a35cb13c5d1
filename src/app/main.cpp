// The till program: start-up to message loop.
#include "core/startup/QtTranslations.h"
#include "core/startup/untStartup.h"
#include "core/widgets/untTouchStyle.h"
#include "einvoice/forms/TillEInvoiceUsers.h"
#include "einvoice/model/EDocumentWriter.h"
#include "headoffice/forms/TillHeadOffice.h"
#include "payments/forms/TillDevices.h"
#include "platform/Shell.h"
#include "sales/forms/TillParts.h"
#include "sales/forms/untMain.h"
#include "tables/forms/TillTables.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <thread>

namespace {

TSalesFormServices SalesFormServices()
{
    static EDocumentWriter eDocumentWriter;
    static TillDevices devices;
    static TillHeadOffice headOffice;
    static TillTables tables;
    static TillEInvoiceUsers eInvoiceUsers(eDocumentWriter);
    static TillParts parts(&eDocumentWriter, &devices, &devices, &headOffice, &tables, &devices.LoyaltyCard(),
                           &eInvoiceUsers);
    TSalesFormServices services = parts.Services();
    services.TablePlan = &tables;
    services.CallerId = &tables;
    services.OnlineOrders = &tables;
    services.PoleDisplay = &devices;
    services.CustomerScreen = &devices;
    return services;
}

}  // namespace

int main(int argc, char** argv)
{
    // Fontconfig reads its configuration (some forty XML files) and its font caches the first time
    // a font is looked up: 3 ms on the main thread while the login is made. Read on a thread of its
    // own while Qt connects to the display, it is ready by then; Qt's own set-up call then finds it
    // done (a set-up that met the thread half-way would make its own and keep one of the two).
    const std::jthread fontSetUp([] { FcInit(); });
    QApplication app(argc, argv);
    LoadTouchSkin(TouchSkin::StartUp);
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
