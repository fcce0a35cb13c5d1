/*
 * Routes a finished receipt to the fiscal device that KasaTip names, checking in a fixed order:
 * test-bank receipts, Ingenico, Pavo, the cashier's reprint choice, Inpos, then Hugin; any other
 * kind counts as registered without a device call.
 */
#include "payments/model/FiscalDispatch.h"

#include "payments/model/HuginExchange.h"
#include "payments/model/IngenicoRecords.h"
#include "payments/model/InposClient.h"
#include "payments/model/InposRequests.h"
#include "payments/model/PavoOperations.h"

#include "sales/model/receipt/untFis.h"

namespace {

constexpr int PosTipiPavo = 4;

constexpr int BelgeTipiIade = 2;

// A Pavo till whose card-terminal kind is not the Pavo terminal has nothing that registers its
// sales: it refuses them rather than count them registered.
FiscalResult SendToPavo(TFis& Fis, const FiscalSettings& Settings)
{
    // Document types above 2 and ticket receipts go to no Pavo device and count as registered.
    if (Fis.BelgeTipi() > BelgeTipiIade || Fis.IsTicket())
        return FiscalResult::Registered();
    if (Settings.PosTipi != PosTipiPavo)
        return FiscalResult::Error(QStringLiteral("Hata : Yazarkasa Tipi PAVO GMU iken Kart Pos Tipi \"4 - PAVO\" "
                                                  "seçilmemiş ([POS] POSTIPI). Satış yazarkasaya gönderilemedi."));
    return Fis.BelgeTipi() == BelgeTipiIade ? SendIadePavoGmuCihazi(Fis, Settings.Pavo)
                                            : SendPavoGmuCihazi(Fis, Settings.Pavo);
}

}  // namespace

FiscalResult SendToPOS(TFis& Fis, const FiscalSettings& Settings, IFiscalScreen& Screen)
{
    if (Fis.IsTestBankasi())
        return FiscalResult::Registered();
    const auto tip = TKasaTip(Settings.KasaTip);
    if (tip == TKasaTip::Ingenico) {
        const TIngenicoRecords records(
            Settings.KuverStokKodu, [&Screen](const QString& Record) { return Screen.SendMessageToIngenico(Record); });
        return records.SendToIngenico(Fis);
    }
    if (tip == TKasaTip::Pavo)
        return SendToPavo(Fis, Settings);
    // Ingenico and Pavo are settled above, so only the remaining kinds reach the reprint question;
    // declining it after a POS error ends the sale as registered.
    if (Fis.IsPosError() && !Screen.TekrarYazdir())
        return FiscalResult::Registered();
    if (tip == TKasaTip::Inpos) {
        const QString request = GetInposRequest(Fis, Settings.KuverStokKodu);
        // An empty request means there is nothing to send.
        return request.isEmpty() ? FiscalResult::Registered() : SendInposRequest(Fis, request, false, Settings);
    }
    if (Settings.IsHugin()) {
        const THuginExchange hugin(Settings);
        // Documents that Gonderilir rejects count as registered without touching the exchange
        // folder.
        return hugin.Gonderilir(Fis) ? hugin.Send(Fis) : FiscalResult::Registered();
    }
    return FiscalResult::Registered();
}
