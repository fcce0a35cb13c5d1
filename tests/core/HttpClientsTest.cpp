#include "core/net/untHttpClients.h"

#include "fixtures/AppFolderFixture.h"
#include "fixtures/CaseNames.h"
#include "fixtures/LocalHttpServer.h"
#include "platform/TimeService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

// A body and a token that must never show up in an error text.
const QString SecretBody = QStringLiteral("{\"password\":\"gizli-parola\"}");
const QString SecretToken = QStringLiteral("tok-123-gizli");

void expectNoSecrets(const QString& error)
{
    EXPECT_FALSE(error.contains("gizli")) << error.toStdString();
    EXPECT_FALSE(error.contains("password")) << error.toStdString();
}

// A port on 127.0.0.1 where nobody listens.
QString deadUrl()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/x").arg(port);
}

class HttpClients : public ::testing::Test {
protected:
    void TearDown() override { TimeService::SetTimeScale(1.0); }
    TestAppFolder app;
    LocalHttpServer server;
};

TEST_F(HttpClients, PostJsonSendsTheTerminalHeadersAndKeepsTheAnswer)
{
    server.setAnswer(200, "{\"HasError\":false}");
    QString error = "stale";
    QString response;
    PostJson(server.url("/CompleteSale"), "{\"a\":1}", "POST", error, response);

    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(response, "{\"HasError\":false}");
    EXPECT_EQ(app.readFile("PosResponse.Txt"), "{\"HasError\":false}");
    ASSERT_EQ(server.requests().size(), 1);
    const RecordedRequest& request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/CompleteSale");
    EXPECT_EQ(request.body, "{\"a\":1}");
    EXPECT_EQ(request.headers.value("content-type"), "application/json-patch+json");
    EXPECT_EQ(request.headers.value("user-agent"), "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0");
    EXPECT_EQ(request.headers.value("accept"), "application/json");
    EXPECT_EQ(request.headers.value("accept-charset"), "utf-8");
    EXPECT_EQ(request.headers.value("charset"), "utf-8");
}

TEST_F(HttpClients, PostJsonErrorStatusNamesStatusAnswerAndAddressButNotTheData)
{
    server.setAnswer(500, "boom");
    QString error;
    QString response;
    PostJson(server.url("/CompleteSale?key=gizli"), SecretBody, "POST", error, response);

    EXPECT_EQ(error, "Hata : [ErrorCode : 500] [ErrorMessage : boom] Url : " + server.url("/CompleteSale"));
    EXPECT_EQ(response, "boom");
    EXPECT_EQ(app.readFile("PosResponse.Txt"), "boom");
    expectNoSecrets(error);
}

TEST_F(HttpClients, PostJsonReachesATerminalWithASelfMadeCertificate)
{
    LocalHttpServer https(LocalHttpServer::Transport::Https);
    https.setAnswer(200, "{\"ok\":1}");
    QString error;
    QString response;
    PostJson(https.url("/Pairing"), "{}", "POST", error, response);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(response, "{\"ok\":1}");
}

TEST_F(HttpClients, PostJsonWithoutAnswerReportsTransportFailure)
{
    QString error;
    QString response;
    PostJson(deadUrl(), SecretBody, "POST", error, response);
    EXPECT_TRUE(error.startsWith("Hata : Veri Alınamadı. Hata : ")) << error.toStdString();
    EXPECT_FALSE(app.exists("PosResponse.Txt"));
    expectNoSecrets(error);
}

TEST_F(HttpClients, TimeOutEndsTheWaitWithAnError)
{
    server.setSilent(true);
    TimeService::SetTimeScale(0.0004);  // 500 s become 200 ms
    QString error;
    QString response;
    PostJson(server.url("/CompleteSale"), SecretBody, "POST", error, response);
    EXPECT_TRUE(error.startsWith("Hata : Veri Alınamadı. Hata : ")) << error.toStdString();
    expectNoSecrets(error);

    const auto value = JsonRequest(server.url("/getuser"), SecretBody, "POST", SecretToken, error, response, true,
                                   ServiceAnswerMaxBytes);
    EXPECT_FALSE(value.has_value());
    EXPECT_TRUE(error.startsWith("Veri Alınamadı. Hata : ")) << error.toStdString();
    expectNoSecrets(error);
}

TEST_F(HttpClients, JsonRequestParsesTheAnswerAndSendsTheToken)
{
    server.setAnswer(200, "{ \"name\" : \"Kelvora \\\"A\\\" Ltd\" ,\n  \"aliases\" : [ \"urn:mail:x\" ] }");
    QString error = "stale";
    QString response;
    const auto value = JsonRequest(server.url("/api/users"), "{\"q\":1}", "POST", SecretToken, error, response, true,
                                   ServiceAnswerMaxBytes);

    ASSERT_TRUE(value.has_value()) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(value->toObject().value("name").toString(), "Kelvora \"A\" Ltd");
    EXPECT_EQ(value->toObject().value("aliases").toArray().first().toString(), "urn:mail:x");
    const RecordedRequest& request = server.requests().first();
    EXPECT_EQ(request.headers.value("authorization"), "Bearer " + SecretToken.toUtf8());
    EXPECT_EQ(request.headers.value("content-type"), "application/json");
}

TEST_F(HttpClients, JsonRequestFormBodyWithoutTokenSendsNoAuthorization)
{
    server.setAnswer(200, "[1,2]");
    QString error;
    QString response;
    const auto value = JsonRequest(server.url("/token"), "grant_type=password", "POST", "", error, response, false,
                                   ServiceAnswerMaxBytes);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->toArray().size(), 2);
    const RecordedRequest& request = server.requests().first();
    EXPECT_EQ(request.headers.value("content-type"), "application/x-www-form-urlencoded");
    EXPECT_FALSE(request.headers.contains("authorization"));
}

struct StatusCase {
    const char* name;
    int status;
    QByteArray body;
    const char* path;
    bool errorExpected;
    const char* errorStart;  // what the error text begins with
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class JsonRequestAnswers : public HttpClients, public ::testing::WithParamInterface<StatusCase> { };

TEST_P(JsonRequestAnswers, GiveNoValueAndAClearError)
{
    const StatusCase c = GetParam();
    server.setAnswer(c.status, c.body);
    QString error;
    QString response;
    const auto value = JsonRequest(server.url(c.path), SecretBody, "POST", SecretToken, error, response, true,
                                   ServiceAnswerMaxBytes);
    EXPECT_FALSE(value.has_value());
    if (c.errorExpected)
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.errorStart))) << error.toStdString();
    else
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    expectNoSecrets(error);
}

INSTANTIATE_TEST_SUITE_P(
    Table, JsonRequestAnswers,
    ::testing::Values(
        StatusCase {"not JSON", 200, "<html>hata</html>", "/api", true, "JSon Parse Edilemedi. Hata : "},
        StatusCase {"truncated JSON", 200, "{\"a\": [1, 2", "/api", true, "JSon Parse Edilemedi. Hata : "},
        StatusCase {"unknown user is no error", 404, "", "/api/getuser/123", false, ""},
        StatusCase {"404 elsewhere", 404, "yok", "/api/other", true, "[ErrorCode : 404] [ErrorMessage : yok] Url : "},
        StatusCase {"empty answer shows the status text", 401, "", "/api", true,
                    "[ErrorCode : 401] [ErrorMessage : Unauthorized] Url : "}),
    [](const ::testing::TestParamInfo<StatusCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// An answer whose connection broke before its announced length came: each client's call, giving
// what it took as the answer ("" for none) and its error.
struct CutAnswerCase {
    const char* name;
    QByteArray answer;
    qsizetype sent;  // bytes of it the server sends before it closes the connection
    std::function<std::pair<QString, QString>(const QString& url)> call;
};
using CaseNames::PrintTo;

class CutAnswers : public HttpClients, public ::testing::WithParamInterface<CutAnswerCase> { };

TEST_P(CutAnswers, AreNoAnswerButAnError)
{
    const CutAnswerCase& c = GetParam();
    server.setCutAnswer(200, c.answer, c.sent);
    const auto [taken, error] = c.call(server.url("/api"));
    EXPECT_EQ(taken, QString()) << "a part taken for the whole";
    EXPECT_TRUE(error.contains(QStringLiteral("Cevabın tamamı gelmeden bağlantı kesildi"))) << error.toStdString();
    ASSERT_EQ(server.requests().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, CutAnswers,
                         ::testing::Values(
                             CutAnswerCase {
                                 "a provider's message id", "ID:123456", 6,
                                 [](const QString& url) {
                                     const HttpPostAnswer a
                                         = PostWithHeaders(url, "<x/>", {}, 5000, ServiceAnswerMaxBytes);
                                     return std::pair {a.Status == 0 ? QString() : QString::fromUtf8(a.Body), a.Error};
                                 }},
                             CutAnswerCase {"a marketplace firm id", "\"4711\"", 3,
                                            [](const QString& url) {
                                                const THttpCevap a = PostJsonText(url, "{}", ServiceAnswerMaxBytes);
                                                return std::pair {a.Status == 0 ? QString() : a.Body, a.Error};
                                            }},
                             CutAnswerCase {"a terminal's answer", "{\"HasError\":false}   ", 19,
                                            [](const QString& url) {
                                                QString error;
                                                QString response;
                                                PostJson(url, "{}", "POST", error, response);
                                                return std::pair {response, error};
                                            }},
                             CutAnswerCase {"a user service's answer", "[1, 2]   ", 6,
                                            [](const QString& url) {
                                                QString error;
                                                QString response;
                                                const auto value = JsonRequest(url, "{}", "POST", QString(), error,
                                                                               response, true, ServiceAnswerMaxBytes);
                                                return std::pair {value ? response : QString(), error};
                                            }},
                             CutAnswerCase {"a download", "<a>1</a><!-- -->", 8,
                                            [](const QString& url) {
                                                QByteArray data;
                                                QString error;
                                                const bool ok = HttpsDownload(url, RateBulletinMaxBytes, data, error);
                                                return std::pair {ok ? QString::fromUtf8(data) : QString(), error};
                                            }}),
                         [](const ::testing::TestParamInfo<CutAnswerCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

TEST_F(HttpClients, JsonRequestDoesNotIgnoreCertificateErrors)
{
    LocalHttpServer https(LocalHttpServer::Transport::Https);
    QString error;
    QString response;
    const auto value
        = JsonRequest(https.url("/api"), "{}", "POST", SecretToken, error, response, true, ServiceAnswerMaxBytes);
    EXPECT_FALSE(value.has_value());
    EXPECT_TRUE(error.startsWith("Veri Alınamadı. Hata : ")) << error.toStdString();
    EXPECT_TRUE(https.requests().isEmpty());
}

TEST_F(HttpClients, HttpsGetGivesTheDocumentOrNothing)
{
    server.setAnswer(200, "<a>ş</a>", "text/xml");
    EXPECT_EQ(HttpsGet(server.url("/kurlar/today.xml"), RateBulletinMaxBytes), "<a>ş</a>");
    server.setAnswer(404, "not here", "text/html");
    EXPECT_EQ(HttpsGet(server.url("/kurlar/today.xml"), RateBulletinMaxBytes), "");
    EXPECT_EQ(HttpsGet(deadUrl(), RateBulletinMaxBytes), "");
    EXPECT_EQ(HttpsGet("not a url", RateBulletinMaxBytes), "");
}

}  // namespace
