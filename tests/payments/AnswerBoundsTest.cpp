// The loyalty-card service's client reads at most a SOAP envelope's bound, against the local server.

#include "fixtures/BoundedAnswers.h"

#include "payments/PuvenixSoapService.h"
#include "payments/model/PuvenixService.h"

#include "core/net/untHttpClients.h"

namespace {

// The full SOAP answer the local server sends for Giris: a GirisResult with ad "Kafe Moda" and an
// empty hata.
const QByteArray PuvenixGirisAnswer = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                                      "<GirisResponse xmlns=\""
    + QByteArray(PuvenixTestNamespace)
    + "\"><GirisResult "
      "xmlns:a=\"http://schemas.datacontract.org/2004/07/AppWcfService\"><a:ad>Kafe Moda</a:ad><a:hata/>"
      "</GirisResult></GirisResponse></s:Body></s:Envelope>";

ClientOutcome LoyaltyServiceOutcome(const LocalHttpServer& Server)
{
    const TPuvenixAnswer answer
        = IService1(Server.url(PuvenixServicePath), PuvenixTestNamespace).Giris("kafe01", "gizli99");
    // The call counts as a success only when the answer was delivered and ad reads back as sent;
    // the client's error text is passed on as it is.
    return {answer.Delivered() && answer.Result.Text("ad") == "Kafe Moda", answer.Error};
}

INSTANTIATE_TEST_SUITE_P(Payments, BoundedAnswer,
                         ::testing::Values(BoundedClient {"LoyaltyService", ServiceAnswerMaxBytes, PuvenixGirisAnswer,
                                                          LoyaltyServiceOutcome,
                                                          "Cevap 1 MB sınırını aşıyor, okunmadı"}),
                         BoundedClientName);

}  // namespace
