// The e-invoice user service's client reads at most each answer's bound: the log-in and one
// taxpayer's mailboxes are short, a page of the register's changes is long; against the local
// server.

#include "fixtures/BoundedAnswers.h"

#include "einvoice/EFaturaUserServer.h"
#include "einvoice/model/EFaturaUserService.h"

#include "core/net/untHttpClients.h"

namespace {

const QByteArray BoundedUsers = UsersAnswer({UserJson("1111111111", "urn:mail:a@x")});

ClientOutcome LogInOutcome(const LocalHttpServer& Server)
{
    QString error;
    const bool read = EFaturaUserService(Server.url(QString())).Login(error);
    return {read, error};
}

ClientOutcome OneTaxpayerOutcome(const LocalHttpServer& Server)
{
    QString error;
    const std::optional<QJsonArray> users = EFaturaUserService(Server.url(QString())).User("1111111111", error);
    return {users && users->size() == 1, error};
}

ClientOutcome RegisterPageOutcome(const LocalHttpServer& Server)
{
    QString error;
    const std::optional<QJsonArray> users
        = EFaturaUserService(Server.url(QString())).Page(QDate(2025, 3, 14), 1, error);
    return {users && users->size() == 1, error};
}

INSTANTIATE_TEST_SUITE_P(
    EInvoice, BoundedAnswer,
    ::testing::Values(BoundedClient {"LogIn", ServiceAnswerMaxBytes,
                                     R"({"success": true, "expires": 3600, "accessToken": "TKN-77"})", LogInOutcome,
                                     "Veri Alınamadı. Hata : Cevap 1 MB sınırını aşıyor, okunmadı"},
                      BoundedClient {"OneTaxpayer", ServiceAnswerMaxBytes, BoundedUsers, OneTaxpayerOutcome,
                                     "Veri Alınamadı. Hata : Cevap 1 MB sınırını aşıyor, okunmadı"},
                      BoundedClient {"RegisterPage", EFaturaUserPageMaxBytes, BoundedUsers, RegisterPageOutcome,
                                     "Veri Alınamadı. Hata : Cevap 32 MB sınırını aşıyor, okunmadı"}),
    BoundedClientName);

}  // namespace
