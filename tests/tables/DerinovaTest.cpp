// Registering the business with the Derinova marketplace, against a stand-in of the marketplace
// on 127.0.0.1: the document as the marketplace reads it (escaped, in its field order and
// spacing), which answers register the firm and which are only shown, and the keys written.

#include "fixtures/AppFolderFixture.h"
#include "fixtures/LocalHttpServer.h"

#include "tables/model/DerinovaKaydi.h"

#include "core/data/untIniSettings.h"
#include "platform/TimeService.h"

#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

// Each test starts from a firm whose text needs escaping (quotes, a backslash, Turkish letters),
// whose price uses a comma decimal and which has one payment flag turned off, so every test sees
// the same awkward input.
class Derinova : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        firma.CategoryId = "3";
        firma.StoreName = QStringLiteral("Ali \"Usta\" Kebap");
        firma.UserFullName = QStringLiteral("Ali Öztürk");
        firma.TaxName = "Kadıköy";
        firma.TaxNo = "1234567890";
        // The document sends this as 15050, the price in hundredths (150.5 × 100), while the saved
        // setting keeps the text "150,5" as typed.
        firma.MinOrderPrice = "150,5";
        firma.PaymentTypeOnlineCreditCard = false;
        firma.Iban = "TR00 0001";
        firma.GsmNumber = "555 123 45 67";
        firma.Address = "Moda Cad.\\5";
        firma.BuildingNo = "5";
        firma.DoorNo = "2";
        // DerinovaAdresi appends "api/order/InsertPartnerShip" to this URL, so every request
        // reaches the local server.
        WriteIniValue("DERINOVA", "URL", server.url("/"));
        // A previous firm id is seeded so a failed registration can be shown to leave it
        // untouched.
        WriteIniValue("DERINOVA", "FIRMAID", "eski");
    }
    void TearDown() override
    {
        // The transport test speeds time up a thousandfold; resetting the scale here keeps that
        // from carrying into later tests.
        TimeService::SetTimeScale(1.0);
        DbTest::TearDown();
    }

    LocalHttpServer server;
    TDerinovaFirma firma;
};

TEST_F(Derinova, TheDocumentKeepsTheMarketplacesOrderAndSpacingWithEscapedText)
{
    // The text is compared exactly: field order, the ": " and ", " spacing, no space before the
    // closing brace, escaped quotes and backslashes, and Turkish letters left unescaped.
    // ExternalId, Latitude and Longitude go out empty, and cash, credit card and delivery go out
    // true although the fixture never sets them.
    EXPECT_EQ(
        DerinovaJson(firma),
        QStringLiteral("{ \"ExternalId\": \"\", \"CategoryId\": \"3\", \"StoreName\": \"Ali \\\"Usta\\\" Kebap\", "
                       "\"UserFullName\": \"Ali Öztürk\", \"TaxName\": \"Kadıköy\", \"TaxNo\": \"1234567890\", "
                       "\"MinOrderPrice\": 15050, \"PaymentTypeCash\": true, \"PaymentTypeCreditCard\": true, "
                       "\"PaymentTypeOnlineCreditCard\": false, \"IsDelivery\": true, \"Iban\": \"TR00 0001\", "
                       "\"GsmNumber\": \"555 123 45 67\", \"Address\": \"Moda Cad.\\\\5\", \"BuildingNo\": "
                       "\"5\", \"DoorNo\": \"2\", \"Latitude\": \"\", \"Longitude\": \"\"}"));
    // A dot also works as the decimal separator: 0.125 × 100 = 12.5, which rounds half up to 13.
    firma.MinOrderPrice = "0.125";
    EXPECT_TRUE(DerinovaJson(firma).contains("\"MinOrderPrice\": 13,")) << "hundredths rounded half up";
}

TEST_F(Derinova, TheTestServiceIsLocalOnItsOwnPort)
{
    EXPECT_EQ(DerinovaAdresi(), server.url("/api/order/InsertPartnerShip"));
    // With TEST set to 1, the configured URL is ignored in favour of a fixed local address on port
    // 2545.
    WriteIniValue("DERINOVA", "TEST", "1");
    EXPECT_EQ(DerinovaAdresi(), "http://127.0.0.1:2545/api/order/InsertPartnerShip");
    WriteIniValue("DERINOVA", "TEST", "0");
    // With TEST off and no URL, a default address on port 8090 is used; only its port and path are
    // checked.
    WriteIniValue("DERINOVA", "URL", "");
    EXPECT_TRUE(DerinovaAdresi().endsWith(":8090/api/order/InsertPartnerShip")) << DerinovaAdresi().toStdString();
}

TEST_F(Derinova, AFirmIdWithStatus200RegistersTheFirm)
{
    // The body is a quoted string, and its unquoted content becomes the firm id.
    server.setAnswer(200, "\"F-4711\"", "text/plain");
    const TDerinovaCevabi cevap = DerinovaKaydet(firma);
    ASSERT_EQ(server.requests().size(), 1);
    const RecordedRequest& istek = server.requests().front();
    EXPECT_EQ(istek.method, "POST");
    EXPECT_EQ(istek.path, "/api/order/InsertPartnerShip");
    EXPECT_EQ(istek.headers.value("content-type"), "application/json; charset=utf-8");
    EXPECT_EQ(QString::fromUtf8(istek.body), DerinovaJson(firma)) << "sent as UTF-8";
    EXPECT_TRUE(cevap.Kayitli);
    EXPECT_EQ(cevap.FirmaID, "F-4711");
    EXPECT_EQ(cevap.Mesaj, "Derinova Firma Kaydı Tamamlandı");
    // Saving is a separate call, and DerinovaKaydet writes no settings itself. Flags are stored as
    // "0" or "1" and text is stored unescaped.
    ASSERT_TRUE(SaveDerinovaAyarlari(firma, cevap.FirmaID));
    EXPECT_EQ(ReadIniValue("DERINOVA", "FIRMAID"), "F-4711");
    EXPECT_EQ(ReadIniValue("DERINOVA", "STORENAME"), "Ali \"Usta\" Kebap");
    EXPECT_EQ(ReadIniValue("DERINOVA", "MINORDERPRICE"), "150,5");
    EXPECT_EQ(ReadIniValue("DERINOVA", "PAYMENTTYPEONLINECREDITCARD"), "0");
    EXPECT_EQ(ReadIniValue("DERINOVA", "ISDELIVERY"), "1");
}

TEST_F(Derinova, AnythingButAnIdWith200IsOnlyShown)
{
    // Bodies in quotes are shown without their quotes, and other bodies are shown raw. An empty
    // body becomes "Error on request:", a CRLF and the HTTP status. An id that contains a line
    // break or a NUL is refused even with status 200, though its text is still shown.
    const struct {
        const char* name;
        int status;
        QByteArray body;
        QString mesaj;
    } cases[] = {
        {"server error", 500, "\"Sunucu hatası\"", "Sunucu hatası"},
        {"refusal", 200, "\"Hata: Vergi no kayıtlı\"", "Hata: Vergi no kayıtlı"},
        {"html page", 200, "<html><body>Bakımdayız</body></html>", "<html><body>Bakımdayız</body></html>"},
        {"empty answer", 200, "", "Error on request: \r\nHTTP 200"},
        {"empty error", 502, "", "Error on request: \r\nHTTP 502"},
        {"id broken over lines", 200, "\"F-47\r\n11\"", "F-47\r\n11"},
        {"id with a NUL", 200, QByteArray("\"F-47\0\"", 7), QStringLiteral("F-47") + QChar(u'\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.setAnswer(c.status, c.body, "text/html");
        const TDerinovaCevabi cevap = DerinovaKaydet(firma);
        EXPECT_FALSE(cevap.Kayitli);
        EXPECT_EQ(cevap.FirmaID, "");
        EXPECT_EQ(cevap.Mesaj, c.mesaj);
    }
    // None of the cases registers the firm, so the seeded id "eski" survives.
    EXPECT_EQ(ReadIniValue("DERINOVA", "FIRMAID"), "eski") << "nothing is written";
}

TEST_F(Derinova, NoAnswerAtAllIsATransportError)
{
    // Listening and then closing yields a local port with nothing behind it, so the connection is
    // refused.
    QTcpServer kapali;
    ASSERT_TRUE(kapali.listen(QHostAddress::LocalHost));
    const quint16 port = kapali.serverPort();
    kapali.close();
    WriteIniValue("DERINOVA", "URL", QStringLiteral("http://127.0.0.1:%1/").arg(port));
    const TDerinovaCevabi cevap = DerinovaKaydet(firma);
    EXPECT_FALSE(cevap.Kayitli);
    EXPECT_TRUE(cevap.Mesaj.startsWith("Error on request: \r\n")) << cevap.Mesaj.toStdString();
    WriteIniValue("DERINOVA", "URL", server.url("/"));
    // The silent server accepts the connection but never answers. Sped-up time shortens the wait,
    // and this failure gives the same message prefix as the refused connection.
    server.setSilent(true);
    TimeService::SetTimeScale(0.001);
    const TDerinovaCevabi sessiz = DerinovaKaydet(firma);
    EXPECT_FALSE(sessiz.Kayitli);
    EXPECT_TRUE(sessiz.Mesaj.startsWith("Error on request: \r\n")) << sessiz.Mesaj.toStdString();
}

// An empty result means registration may proceed. Blank or whitespace-only fields are checked
// before an existing firm id, and the store name is checked before the address.
TEST_F(Derinova, TheChecksComeBeforeAnyQuestion)
{
    EXPECT_EQ(DerinovaRed(firma, ""), "");
    EXPECT_EQ(DerinovaRed(firma, "F-1"),
              "Kayıtlı Bir Firmanız Varken Yeni Bir Firma Açılamaz Yada Mevcut Firmada Değişiklik Yapılamaz.!");
    firma.Address = "  ";
    EXPECT_EQ(DerinovaRed(firma, "F-1"), "Lütfen Adres Bilgisini Giriniz.!");
    firma.StoreName = " ";
    EXPECT_EQ(DerinovaRed(firma, "F-1"), "Lütfen Firma Adı / Ünvanı Bilgisini Giriniz.!");
}

}  // namespace
