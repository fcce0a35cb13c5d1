// The core's web clients each read at most their answer's bound: the card terminal's answer and
// the central bank's rate bulletin, against the local server.

#include "fixtures/BoundedAnswers.h"

#include "core/net/untExchangeRates.h"
#include "core/net/untHttpClients.h"
#include "fixtures/QueryRows.h"
#include "platform/AppDir.h"
#include "platform/IniFile.h"

namespace {

const QByteArray CoreRateBulletin = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<Tarih_Date Tarih=\"12.03.2025\" Date=\"03/12/2025\" Bulten_No=\"2025/52\">"
                                    "<Currency CrossOrder=\"0\" Kod=\"USD\" CurrencyCode=\"USD\"><Unit>1</Unit>"
                                    "<ForexBuying>36.7512</ForexBuying><ForexSelling>36.8174</ForexSelling>"
                                    "<BanknoteBuying>36.7255</BanknoteBuying><BanknoteSelling>36.8726</BanknoteSelling>"
                                    "</Currency></Tarih_Date>\n";

ClientOutcome CardTerminalOutcome(const LocalHttpServer& Server)
{
    QString error;
    QString response;
    PostJson(Server.url("/CompleteSale"), "{}", "POST", error, response);
    return {error.isEmpty() && response.startsWith("{\"HasError\":false}"), error};
}

// The bulletin reads when this update stores its dollar rate; the till only learns that an update failed.
ClientOutcome RateBulletinOutcome(const LocalHttpServer& Server)
{
    if (QueryRows(dmdPrj->connDB, "SELECT ID FROM TBL_DOVIZ_MAIN WHERE ID = 2").isEmpty())
        dmdPrj->connDB.execute("INSERT INTO TBL_DOVIZ_MAIN (ID, DOVIZKODU, DOVIZADI) VALUES (2, 'USD', 'ABD DOLARI')");
    dmdPrj->connDB.execute("DELETE FROM TBL_DOVIZ_KUR");
    IniWrite(AppFile("Zentoria.ini"), "SETTINGS", "DOVIZKURADRESI", Server.url("/kurlar/today.xml"));
    const bool updated = UpdateExchangeRates();
    return {updated && QueryRows(dmdPrj->connDB, "SELECT DOVIZALIS FROM TBL_DOVIZ_KUR WHERE DOVIZID = 2").size() == 1,
            QString()};
}

INSTANTIATE_TEST_SUITE_P(
    Core, BoundedAnswer,
    ::testing::Values(BoundedClient {"CardTerminal", PostJsonMaxBytes, "{\"HasError\":false}", CardTerminalOutcome,
                                     "Hata : Veri Alınamadı. Hata : Cevap 4 MB sınırını aşıyor, okunmadı"},
                      BoundedClient {"RateBulletin", RateBulletinMaxBytes, CoreRateBulletin, RateBulletinOutcome,
                                     QString()}),
    BoundedClientName);

}  // namespace
