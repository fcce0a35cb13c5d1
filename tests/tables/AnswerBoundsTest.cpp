// The web clients of the table plan each read at most their answer's bound: the SMS service's
// SOAP envelope, the SMS provider's answer and the marketplace registration's, against the local
// server.

#include "fixtures/BoundedAnswers.h"

#include "tables/PaketSmsPeers.h"
#include "tables/model/DerinovaKaydi.h"
#include "tables/model/Sms.h"
#include "tables/model/WebSmsService.h"

#include "core/data/untIniSettings.h"
#include "core/net/untHttpClients.h"

namespace {

ClientOutcome SmsServiceOutcome(const LocalHttpServer& Server)
{
    TSmsAyarlari ayarlar;
    ayarlar.ServisAdresi = Server.url(QString());
    ayarlar.ServisNamespace = PaketSmsNamespace;
    const TSoapCevap cevap = WebSmsServiceSoap(ayarlar).SmsKontor("servis", "BASLIK", "sifre");
    return {cevap.Ok() && cevap.Sonuc == "250", cevap.Hata};
}

ClientOutcome SmsProviderOutcome(const LocalHttpServer& Server)
{
    TSmsAyarlari ayarlar;
    ayarlar.SaglayiciAdresi = Server.url("/sms");
    const TSmsCevap cevap = TSms::KullaniciKrediSorgula(ayarlar);
    return {cevap.Ok() && cevap.Deger == "250", cevap.Hata};
}

ClientOutcome MarketplaceOutcome(const LocalHttpServer& Server)
{
    WriteIniValue("DERINOVA", "URL", Server.url("/"));
    TDerinovaFirma firma;
    firma.StoreName = "Ali Usta Kebap";
    const TDerinovaCevabi cevap = DerinovaKaydet(firma);
    return {cevap.Kayitli && cevap.FirmaID == "4711", cevap.Kayitli ? QString() : cevap.Mesaj};
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BoundedAnswer,
    ::testing::Values(BoundedClient {"SmsService", ServiceAnswerMaxBytes, PaketSmsPeers::Zarf("SmsKontor", "250"),
                                     SmsServiceOutcome, "Cevap 1 MB sınırını aşıyor, okunmadı"},
                      BoundedClient {"SmsProvider", ServiceAnswerMaxBytes, "250\r\n", SmsProviderOutcome,
                                     "Error on request: \r\nCevap 1 MB sınırını aşıyor, okunmadı"},
                      BoundedClient {"Marketplace", ServiceAnswerMaxBytes, "\"4711\"", MarketplaceOutcome,
                                     "Error on request: \r\nCevap 1 MB sınırını aşıyor, okunmadı"}),
    BoundedClientName);

}  // namespace
