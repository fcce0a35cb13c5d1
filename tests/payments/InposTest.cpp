#include "FiscalTestSupport.h"
#include "InposResponder.h"

#include "fixtures/CaseNames.h"
#include "payments/model/InposClient.h"
#include "payments/model/InposRequests.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

class InposTest : public FiscalTest {
protected:
    void SetUp() override
    {
        FiscalTest::SetUp();
        // Payment type 2 is given bank number 46, which is why a payment of type 2 goes out with
        // "BkmNo":"46".
        WriteIniValue("SETTINGS", "KASATIP", "4");
        KrediTipi(2, "BONUS", 46);
        // Scaled time keeps the sender's waits short; the tests that expect no answer at all lower
        // the scale further.
        TimeService::SetTimeScale(0.01);
    }

    // Water by the piece and olives by weight, paid by 50,00 in cash typed on 29,00.
    void RingUpSale()
    {
        // Sell takes name, quantity, price, department, barcode, unit and VAT: 2 × 4,35 gives 8,70
        // and 1,015 × 20 gives 20,30, so the receipt totals 29,00.
        Sell("Su", "2", "4,35", 1, "8690001", "Adet", 10);
        Sell("Zeytin", "1,015", "20", 3, "2800002", "KG", 1);
        // 29 + 21 is the 50,00 that goes out as one cash payment of 5000.
        Pay(0, "29", "21");
    }

    FiscalSettings Settings(const InposResponder& Responder) const
    {
        FiscalSettings s = ReadFiscalSettings("KUVER");
        // The request goes to the responder's port, which the system chose when the responder
        // bound.
        s.ArabirimPort = Responder.port();
        return s;
    }
};

// Amounts go as integer kuruş and quantities in thousandths: 2 pieces become Miktar 2000, 4,35
// becomes Fiyat 435, 1,015 KG becomes 1015 with Tartili "E", and 29,00 becomes Tutar 2900. Names
// go in capitals, and an empty customer leaves only the cashier note.
TEST_F(InposTest, ReceiptRequestCarriesDeviceIntegersInTheMembersOrder)
{
    RingUpSale();
    EXPECT_EQ(
        GetInposRequest(*fis, "KUVER"),
        "{\"BelgeTipi\":\"0\",\"FisNo\":\"\",\"VknTckn\":\"\",\"CariAdi\":\"\",\"IndirimTutari\":0,\"Tutar\":2900,"
        "\"Tarih\":\"03.03.2025\",\"Urunler\":["
        "{\"Durum\":\"0\",\"Barkod\":\"8690001\",\"UrunAdi\":\"SU\",\"Tartili\":\"H\",\"Birim\":\"Adet\","
        "\"Departman\":1,\"Kdv\":10,\"Miktar\":2000,\"Fiyat\":435,\"IndirimYuzdesi\":0,\"IndirimTutari\":0,"
        "\"Tutar\":870},"
        "{\"Durum\":\"0\",\"Barkod\":\"2800002\",\"UrunAdi\":\"ZEYTIN\",\"Tartili\":\"E\",\"Birim\":\"KG\","
        "\"Departman\":3,\"Kdv\":1,\"Miktar\":1015,\"Fiyat\":2000,\"IndirimYuzdesi\":0,\"IndirimTutari\":0,"
        "\"Tutar\":2030}],"
        "\"Odemeler\":[{\"IsTicket\":false,\"KrediNo\":0,\"Tutar\":5000,\"BkmNo\":\"\"}],"
        "\"Notlar\":[{\"Note\":\"Kasiyer :\"}]}");
}

TEST_F(InposTest, CustomerAndQuotesGoAsTheDeviceReadsThem)
{
    // Quotes and the Turkish ş are what the expected UrunAdi "KAsAR ESKI" shows changed.
    Sell("Kaşar \"Eski\"", "1", "10", 1, "8690003");
    Pay(2, "10");
    // The expected VknTckn is the customer code C001, not the VKN set on the next line.
    fis->SetMusteriKodu("C001");
    fis->SetVKN("12345");
    // The apostrophe of the name is dropped, both in CariAdi and in the note.
    fis->SetMusteriAdi("O'Neil Gıda");
    fis->SetKasiyerAdi("Ayşe");
    const QString request = GetInposRequest(*fis, "KUVER");
    EXPECT_TRUE(request.contains("\"VknTckn\":\"C001\",\"CariAdi\":\"ONeil Gıda\"")) << request.toStdString();
    EXPECT_TRUE(request.contains("\"UrunAdi\":\"KAsAR ESKI\"")) << request.toStdString();
    EXPECT_TRUE(request.contains("{\"IsTicket\":false,\"KrediNo\":2,\"Tutar\":1000,\"BkmNo\":\"46\"}"));
    // The note joins the customer line and the cashier line with CR LF.
    EXPECT_TRUE(request.contains("{\"Note\":\"Müşteri :ONeil Gıda\\r\\nKasiyer :Ayşe\"}")) << request.toStdString();
}

// A collection goes as BelgeTipi 9 with the given receipt number, payment type and bank number;
// with no customer set it carries 11111111111 and "Nihai Tüketici", and 250 goes as one item and
// one payment of 25000.
TEST_F(InposTest, CollectionOfAOneRowReceiptIsOneItemOfTheCollectedAmount)
{
    Sell("Su", "1", "4", 1, "8690001");
    EXPECT_EQ(GetInposTahsilatRequest(*fis, 2, "A123456", "46", "03.03.2025", M("250")),
              "{\"BelgeTipi\":\"9\",\"FisNo\":\"A123456\",\"VknTckn\":\"11111111111\",\"CariAdi\":\"Nihai Tüketici\","
              "\"IndirimTutari\":0,\"Tutar\":25000,\"Tarih\":\"03.03.2025\",\"Urunler\":["
              "{\"Durum\":\"0\",\"Barkod\":\"1\",\"UrunAdi\":\"Tahsilat\",\"Tartili\":\"H\",\"Birim\":\"Adet\","
              "\"Departman\":1,\"Kdv\":0,\"Miktar\":1000,\"Fiyat\":25000,\"IndirimYuzdesi\":0,\"IndirimTutari\":0,"
              "\"Tutar\":25000}],"
              "\"Odemeler\":[{\"IsTicket\":false,\"KrediNo\":2,\"Tutar\":25000,\"BkmNo\":\"46\"}],\"Notlar\":[]}");
}

// One identical item of the collected amount per row of the receipt, whatever the rows are.
TEST_F(InposTest, CollectionHasOneItemPerRowOfTheReceipt)
{
    // Parses the built collection and lists each item as name/total, e.g. "Tahsilat/25000".
    const auto urunler = [this] {
        const QJsonObject request
            = QJsonDocument::fromJson(
                  GetInposTahsilatRequest(*fis, 2, "A123456", "46", "03.03.2025", M("250")).toUtf8())
                  .object();
        QStringList items;
        for (const QJsonValue item : request.value("Urunler").toArray())
            items << item.toObject().value("UrunAdi").toString() + "/"
                    + QString::number(item.toObject().value("Tutar").toInt());
        return items;
    };
    EXPECT_TRUE(urunler().isEmpty()) << "an empty receipt";
    RingUpSale();
    // Two sales and the payment make three rows, and each row gets the same item of the whole
    // 25000.
    ASSERT_EQ(fis->Rows().Count(), 3);
    EXPECT_EQ(urunler(), QStringList({"Tahsilat/25000", "Tahsilat/25000", "Tahsilat/25000"}));
}

// One answer script and what it must leave: the result's Ok and ErrorText and the receipt's
// document code.
struct InposAnswerCase {
    const char* name;
    QStringList answers;
    bool ok;
    QString belgeKodu;
    QString error;
};
using CaseNames::PrintTo;

class InposAnswerTest : public InposTest, public ::testing::WithParamInterface<InposAnswerCase> { };

TEST_P(InposAnswerTest, AnswerDecidesTheResult)
{
    const InposAnswerCase& c = GetParam();
    // With no answer the sender has to wait out its whole timeout, so the time scale is lowered
    // for this case.
    if (c.answers.isEmpty())
        TimeService::SetTimeScale(0.0001);
    RingUpSale();
    // The code a usable "#" answer replaces; answers without one must leave "000100".
    fis->SetBelgeKodu("000100");
    InposResponder device(c.answers);
    const QString request = GetInposRequest(*fis, "KUVER");
    const FiscalResult result = SendInposRequest(*fis, request, false, Settings(device));
    EXPECT_EQ(result.Ok, c.ok);
    EXPECT_EQ(result.ErrorText, c.error);
    // The entry is expected to be cleared exactly when the answer is not an acceptance.
    EXPECT_EQ(result.ClearEntry, !c.ok);
    EXPECT_EQ(fis->BelgeKodu(), c.belgeKodu);
    // The device is expected to see the request once, whatever the answer was.
    EXPECT_EQ(device.Requests(), QStringList {request});
}

// "#9" gives "000009", padded to six digits; a number of 21 digits or one with control characters
// is still an acceptance but leaves the code as it was; any other text is a refusal shown as it
// came; 64000 bytes exceed the 1024-byte bound, and silence is reported as no answer.
INSTANTIATE_TEST_SUITE_P(
    Answers, InposAnswerTest,
    ::testing::Values(
        InposAnswerCase {"Ok", {"OK"}, true, "000100", ""}, InposAnswerCase {"Number", {"#9"}, true, "000009", ""},
        InposAnswerCase {"NumberPastItsFieldIsAnAcceptanceWithoutIt", {"#" + QString(21, u'4')}, true, "000100", ""},
        InposAnswerCase {
            "NumberWithControlCharactersIsAnAcceptanceWithoutIt", {QStringLiteral("#12\x1b[2J")}, true, "000100", ""},
        InposAnswerCase {"Refused", {"KAGIT YOK"}, false, "000100", "KAGIT YOK"},
        InposAnswerCase {"AnswerPastItsBoundIsReportedNotShown",
                         {QString(64000, u'x')},
                         false,
                         "000100",
                         "Hata : Arabirimin cevabı 1024 baytı aşıyor.!"},
        InposAnswerCase {"NoAnswer", {}, false, "000100", "Hata : Arabirimden Bilgi Alınamadı.!"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first request times out; then the device answers it late with "#5" and answers the second
// with "OK". The code must stay empty, so the late "#5" is never read as the second request's
// answer.
TEST_F(InposTest, LateAnswerToAnAbandonedRequestIsNeverTheNextOnesAnswer)
{
    RingUpSale();
    InposResponder device({});
    const FiscalSettings settings = Settings(device);
    TimeService::SetTimeScale(0.0001);
    EXPECT_FALSE(SendInposRequest(*fis, "first", false, settings).Ok);
    ASSERT_EQ(device.Requests().size(), 1);
    device.AnswerLate(0, "#5");
    device.SetAnswers({"OK"});
    TimeService::SetTimeScale(0.01);
    EXPECT_TRUE(SendInposRequest(*fis, "second", false, settings).Ok);
    EXPECT_EQ(fis->BelgeKodu(), "");
}

// The ".invalid" name never resolves, so no request can go out.
TEST_F(InposTest, UnknownHostIsAConnectionFailure)
{
    RingUpSale();
    FiscalSettings settings = ReadFiscalSettings("KUVER");
    settings.ArabirimIp = "arabirim.invalid";
    const FiscalResult result = SendInposRequest(*fis, GetInposRequest(*fis, "KUVER"), false, settings);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.ErrorText, "Hata : Arabirim Bağlantısı Sağlanamadı.!");
}

TEST_F(InposTest, TestBankPaymentMakesNoRequest)
{
    // Payment type 5 is given bank number 9063 here; a payment of that type makes the builder give
    // no request text.
    KrediTipi(5, "TEST", 9063);
    Sell("Su", "1", "4", 1, "8690001");
    Pay(5, "4");
    EXPECT_EQ(GetInposRequest(*fis, "KUVER"), "");
}

TEST_F(InposTest, DocumentWithoutTotalIsNotSentButACollectionIs)
{
    // No row is rung up, so the receipt has no total; sending it still succeeds but reaches no
    // device, while the same call made as a collection is sent.
    InposResponder device({"OK"});
    EXPECT_TRUE(SendInposRequest(*fis, "receipt", false, Settings(device)).Ok);
    EXPECT_TRUE(device.Requests().isEmpty());
    EXPECT_TRUE(SendInposRequest(*fis, "collection", true, Settings(device)).Ok);
    EXPECT_EQ(device.Requests(), QStringList {"collection"});
}

TEST_F(InposTest, ReportRequestsAcceptOnlyOk)
{
    // The second answer, "#3", would be an acceptance for a receipt, but for a report only "OK"
    // counts.
    InposResponder device({"OK", "#3"});
    EXPECT_TRUE(SendInposXZRequest(true, Settings(device)).Ok);
    EXPECT_FALSE(SendInposXZRequest(false, Settings(device)).Ok);
    ASSERT_EQ(device.Requests().size(), 2);
    // The flag true asks for a Z report, false for an X report.
    EXPECT_TRUE(device.Requests().at(0).startsWith("{\"BelgeTipi\":\"Z\",\"FisNo\":\"Report\",\"VknTckn\":\"\""));
    EXPECT_TRUE(device.Requests().at(1).startsWith("{\"BelgeTipi\":\"X\""));
}
