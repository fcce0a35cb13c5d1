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
