#include "tables/model/VeresiyeTahsilati.h"

#include "tables/model/Veresiyeler.h"

#include "core/data/untDataModule.h"
#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"
#include "payments/model/InposClient.h"
#include "payments/model/InposRequests.h"
#include "platform/TurkishLocale.h"
#include "platform/db/DbCall.h"
#include "sales/model/payment/KrediTipi.h"

#include <exception>

namespace {

// The booking of a collection the device holds; the database's message when it failed.
QString Kaydet(const TVeresiyeListesi& Liste, const TTahsilatIstegi& Istek)
{
    try {
        db::TTransaction tx(dmdPrj->connDB);
        db::TDbCall(dmdPrj->connDB, QStringLiteral("SP_FATURA_TAHSILAT;1"))
            .set("@KREDINO", Istek.KrediNo)
            .set("@KASAKODU", PadLeftZero(Istek.KasaNo, 3))
            .set("@CARIID", Istek.CariId)
            .set("@FATURAVALUES", Liste.FaturaValues())
            .set("@TOPLAMTUTAR", Liste.SelectTotal())
            .set("@ACIKLAMA", QStringLiteral("Evrak Seri : ") + Istek.SeriNo)
            .execute();
        tx.commit();
        return QString();
    } catch (const db::EDatabaseError& e) {
        return e.message();
    }
}

void LogKayitHatasi(const QString& Mesaj)
{
    try {
        AppendProgramLog(Mesaj);
    } catch (const std::exception&) {
        WriteLog(Mesaj);
    }
}

}  // namespace

bool IsAcikOdemeTipi(int KrediNo)
{
    if (KrediNo <= 0)
        return false;
    const TKrediTipi tip = ReadKrediTipi(KrediNo);
    return !tip.IsTicket && tip.Bkm == -1;
}

TTahsilat VeresiyeTahsilEt(TFis& Fis, const TVeresiyeListesi& Liste, const TTahsilatIstegi& Istek,
                           const FiscalSettings& Ayarlar)
{
    if (Ayarlar.KasaTip != int(TKasaTip::Inpos))
        return {TTahsilatSonucu::InposYok, FiscalResult::Registered(), QString::fromUtf8(InposGerekirMesaji)};
    const QString request = GetInposTahsilatRequest(Fis, Istek.KrediNo, Istek.SeriNo, Istek.Bkm,
                                                    FormatDateTr(Istek.Tarih), Liste.SelectTotal());
    const FiscalResult cihaz = SendInposRequest(Fis, request, true, Ayarlar);
    if (!cihaz.Ok)
        return {TTahsilatSonucu::CihazAlmadi, cihaz, QString()};
    const QString hata = Kaydet(Liste, Istek);
    if (hata.isEmpty())
        return {TTahsilatSonucu::Kaydedildi, cihaz, QString()};
    const QString mesaj = QStringLiteral("Yazar kasa %1 TL tahsilatı kaydetti (Evrak Seri : %2), ancak tahsilat "
                                         "veritabanına kaydedilemedi; belgeler kapatılmadı. Tahsilatı tekrar "
                                         "almayınız, yöneticinize bildiriniz.\r\nHata : %3")
                              .arg(Liste.SelectTotal().display(2), Istek.SeriNo, hata);
    LogKayitHatasi(QStringLiteral("VERESİYE TAHSİLAT KAYIT HATASI : ") + mesaj);
    return {TTahsilatSonucu::KayitYapilamadi, cihaz, mesaj};
}
