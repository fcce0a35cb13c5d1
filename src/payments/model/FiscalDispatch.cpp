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

FiscalResult SendToPavo(TFis& Fis, const PavoTill& Till)
{
    if (Fis.BelgeTipi() > BelgeTipiIade || Fis.IsTicket())
        return FiscalResult::Registered();
    return Fis.BelgeTipi() == BelgeTipiIade ? SendIadePavoGmuCihazi(Fis, Till) : SendPavoGmuCihazi(Fis, Till);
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
    if (tip == TKasaTip::Pavo && Settings.PosTipi == PosTipiPavo)
        return SendToPavo(Fis, Settings.Pavo);
    if (Fis.IsPosError() && !Screen.TekrarYazdir())
        return FiscalResult::Registered();
    if (tip == TKasaTip::Inpos) {
        const QString request = GetInposRequest(Fis, Settings.KuverStokKodu);
        return request.isEmpty() ? FiscalResult::Registered() : SendInposRequest(Fis, request, false, Settings);
    }
    if (Settings.IsHugin()) {
        const THuginExchange hugin(Settings);
        return hugin.Gonderilir(Fis) ? hugin.Send(Fis) : FiscalResult::Registered();
    }
    return FiscalResult::Registered();
}
