#include "payments/model/FiscalDispatch.h"

#include "payments/model/HuginExchange.h"
#include "payments/model/IngenicoRecords.h"
#include "payments/model/InposClient.h"
#include "payments/model/InposRequests.h"

#include "sales/model/receipt/untFis.h"

namespace {

constexpr int PosTipiPavo = 4;

FiscalResult SendToPavo(const TFis& Fis)
{
    if (Fis.BelgeTipi() >= 3 || Fis.IsTicket())
        return FiscalResult::Registered();
    return FiscalResult::Error(QStringLiteral("Hata : PAVO GMU Cihazına Belge Gönderimi Bu Kasada Yapılamıyor.!"));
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
        return SendToPavo(Fis);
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
