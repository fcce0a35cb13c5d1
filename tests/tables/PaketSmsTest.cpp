// The delivery texts against a fake SMS provider and a fake SMS service on 127.0.0.1: the
// request documents as the provider reads them, the credit check's caption and messages, the
// send with its record at the service, and what a refused or dead peer leaves.

#include "fixtures/AppFolderFixture.h"
#include "tables/PaketSmsPeers.h"

#include "tables/model/PaketSms.h"
#include "tables/model/Sms.h"
#include "tables/model/WebSmsService.h"

#include "core/data/untIniSettings.h"
#include "platform/TimeService.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

// Each test gets its own app folder, fake peers and a TPaketSms built with a caption and a
// password. The app folder is declared first, so it is constructed before the peers, the SMS
// object and the settings that SetUp writes.
class PaketSms : public ::testing::Test {
protected:
    void SetUp() override { PaketSmsAyarlari(peers.server); }
    // Restores the time scale that ADeadProviderIsGivenUpAndReported lowers to 0.01, so later
    // tests run at the normal scale.
    void TearDown() override { TimeService::SetTimeScale(1.0); }

    TestAppFolder app;
    PaketSmsPeers peers;
    TPaketSms sms {QStringLiteral("KEBAPCI"), QStringLiteral("kebap-sifre")};
};

// The children of the document's root as name=text, in order.
QStringList PaketSmsAlanlari(const QByteArray& Body, QString* Kok = nullptr)
{
    QDomDocument doc;
    QString hata;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only compile in functions returning
    // void and this one returns the field list.
    EXPECT_TRUE(doc.setContent(Body, &hata)) << hata.toStdString() << " in " << Body.toStdString();
    // Kok is optional; when given it receives the root's tag, as
    // RequestsAreOneLineDocumentsWithTheTextAsItIs checks against MainmsgBody.
    if (Kok)
        *Kok = doc.documentElement().tagName();
    QStringList alanlar;
    // text() joins all descendant text, so an empty element reads as "SDate=" and several children
    // run together.
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        alanlar << e.tagName() + u'=' + e.text();
    return alanlar;
}

// Only the first number in the field is looked at. A leading space and inner spaces are dropped,
// and " - " or ", " ends the number. When that first number is a landline, the result is empty
// even if a mobile follows, as in "0212 444 33 22 - 0532 111 22 33".
TEST(PaketSmsRules, TheFirstMobileNumberOfThePhoneFieldIsTexted)
{
    const struct {
        const char* alan;
        const char* telefon;
    } cases[] = {
        {"0532 111 22 33 - 0212 444 33 22", "05321112233"},
        {"5321112233", "5321112233"},
        {"905321112233", "905321112233"},
        {"+905321112233", "+905321112233"},
        {" 0532 111 22 33", "05321112233"},
        {"0532 111 22 33, 0533 000 00 00", "05321112233"},
        {"0212 444 33 22", ""},
        {"0212 444 33 22 - 0532 111 22 33", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SmsTelefonu(QString::fromUtf8(c.alan)), QString::fromUtf8(c.telefon)) << c.alan;
}

// The credit is counted only when a line break ends it: "250" alone gives 0, a non-number gives 0,
// and an empty first line gives 0 even when 250 follows.
TEST(PaketSmsRules, TheCreditIsTheFirstLineOfTheProvidersAnswer)
{
    const struct {
        const char* cevap;
        int kredi;
    } cases[] = {{"250\r\nOK", 250}, {"120\r\n", 120}, {"250", 0}, {"abc\r\n", 0}, {"\r\n250", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(KrediCevabi(QString::fromUtf8(c.cevap)), c.kredi) << c.cevap;
}

TEST(PaketSmsRules, RequestsAreOneLineDocumentsWithTheTextAsItIs)
{
    // The second and third fields are the provider's user and password, as the UserName and
    // PassWord fields below show; the other fields are left empty.
    const TSmsAyarlari hesap {QString(), "4806617053-3391", "5306qk4091", QString(), QString(), QString()};
    const QString mesaj = PaketSmsMetni("Ece <Kat 3> & Co", "87,00 TL");
    // A parse that yields the raw name with its < and & proves that the body escapes them. The
    // missing XML declaration and the lack of line breaks show that the body is one bare element.
    const QByteArray govde = TSms::GonderimIstegi(hesap, "KEBAPCI", mesaj, {"05321112233"});
    EXPECT_FALSE(govde.startsWith("<?xml"));
    EXPECT_FALSE(govde.contains('\n'));
    QString kok;
    EXPECT_EQ(PaketSmsAlanlari(govde, &kok),
              QStringList({"UserName=4806617053-3391", "PassWord=5306qk4091", "Action=0",
                           "Mesgbody=Sayın Ece <Kat 3> & Co Paketiniz Yola Çıkmıştır. Afiyet Olsun. Tutar : 87,00 TL",
                           "Numbers=05321112233", "Originator=KEBAPCI", "SDate="}));
    EXPECT_EQ(kok, "MainmsgBody");
    EXPECT_EQ(TSms::KrediIstegi(hesap),
              "<MainReportRoot><UserName>4806617053-3391</UserName><PassWord>5306qk4091</PassWord><Action>4</Action>"
              "</MainReportRoot>");
    // Several numbers are joined with commas in field 4, Numbers.
    EXPECT_EQ(PaketSmsAlanlari(TSms::GonderimIstegi(hesap, "K", "m", {"1", "2"})).at(4), "Numbers=1,2");
}

TEST(PaketSmsRules, TheServiceEnvelopeIsSoap12WithTheArgumentsInOrder)
{
    // The operation is picked by its index in the table, so the assertion stops the test if the
    // order changes.
    const TSoapIslemi& save = WebSmsServiceIslemleri().at(1);
    ASSERT_STREQ(save.Ad, "SmsSave");
    // Values are given in the operation's argument order. The last entry has no value and a list
    // instead, and it becomes Phones with one string child per number.
    const QByteArray zarf = SoapZarfi(PaketSmsNamespace, save,
                                      {{"s", {}},
                                       {"B & b", {}},
                                       {"x", {}},
                                       {"55501", {}},
                                       {"m<", {}},
                                       {"2", {}},
                                       {QString(), {"05321112233", "05330000000"}}});
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(zarf, true));
    const QDomElement envelope = doc.documentElement();
    EXPECT_EQ(envelope.namespaceURI(), "http://www.w3.org/2003/05/soap-envelope");
    EXPECT_EQ(envelope.localName(), "Envelope");
    const QDomElement islem = envelope.firstChildElement().firstChildElement();
    EXPECT_EQ(islem.localName(), "SmsSave");
    EXPECT_EQ(islem.namespaceURI(), PaketSmsNamespace);
    QStringList alanlar;
    for (QDomElement e = islem.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        alanlar << e.localName() + u'=' + e.text();
    // Escaped values such as "B & b" and "m<" come back unchanged. Phones reads as both numbers
    // run together, because text() concatenates its string children.
    EXPECT_EQ(alanlar,
              QStringList({"Sifre=s", "SmsBaslik=B & b", "SmsSifre=x", "MesajID=55501", "Mesaj=m<", "Kontor=2",
                           "Phones=0532111223305330000000"}));
    const QDomElement phones = islem.lastChildElement();
    EXPECT_EQ(phones.firstChildElement().localName(), "string");
    EXPECT_EQ(phones.firstChildElement().namespaceURI(), PaketSmsNamespace);

    // The envelope the fake service sends is read back by the same parser the till uses.
    EXPECT_EQ(SoapCevabi(PaketSmsPeers::Zarf("SmsKontor", "180"), "SmsKontor").Sonuc, "180");
    // A SOAP 1.2 fault gives its Reason/Text as the error.
    const TSoapCevap fault = SoapCevabi(
        "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><soap:Fault><soap:Code>"
        "<soap:Value>soap:Receiver</soap:Value></soap:Code><soap:Reason><soap:Text xml:lang=\"en\">Server was "
        "unable</soap:Text></soap:Reason></soap:Fault></soap:Body></soap:Envelope>",
        "SmsKontor");
    EXPECT_EQ(fault.Hata, "Server was unable");
    EXPECT_FALSE(SoapCevabi("not xml", "SmsKontor").Ok());
}

// Case by case: a credit of 250 can send, and the caption shows the service's count. A credit of
// 120 is too little. "250" without a line break reads as 0, per KrediCevabi. A service answer
// starting with "Hata:" is shown after a fixed prefix.
TEST_F(PaketSms, TheCreditCheckShowsTheCaptionOrWhyNotSending)
{
    const struct {
        const char* saglayici;
        const char* servis;
        bool gonderilebilir;
        const char* info;
        const char* baslik;
    } cases[] = {
        {"250\r\nOK", "180", true, nullptr, "PAKET [KONTÖR : 180]"},
        {"120\r\n", "180", false, "Sms Firmasında Kontör Bakiyesi Yetersiz", nullptr},
        {"250", "180", false, "Sms Firmasında Kontör Bakiyesi Yetersiz", nullptr},
        {"250\r\n", "Hata: Şifre", false, "Kelvora Sms Servisi Hata: Şifre", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saglayici + std::string(" / ") + c.servis);
        // One-entry scripts are replayed for every request, because Next keeps the last entry;
        // each case replaces both scripts.
        peers.saglayici = {c.saglayici};
        peers.servis["SmsKontor"] = {QByteArray(c.servis)};
        const TSmsKontrolu kontrol = sms.CheckSms();
        EXPECT_EQ(kontrol.Gonderilebilir, c.gonderilebilir);
        EXPECT_EQ(kontrol.Gosterim.Info, c.info ? std::optional<QString>(QString::fromUtf8(c.info)) : std::nullopt);
        EXPECT_EQ(kontrol.Gosterim.Baslik,
                  c.baslik ? std::optional<QString>(QString::fromUtf8(c.baslik)) : std::nullopt);
    }
    // The service is called with a SOAP 1.2 content type whose action is the namespace plus the
    // operation. Its body carries the SERVISSIFRE setting.
    const RecordedRequest kontor = peers.Istekler(WebSmsServicePath, "SmsKontor").first();
    EXPECT_EQ(kontor.headers.value("content-type"),
              "application/soap+xml; charset=utf-8; action=\"" + PaketSmsNamespace.toUtf8() + "SmsKontor\"");
    EXPECT_TRUE(kontor.body.contains("$#6390.,Qtr#$4162"));
    // The provider's credit query is an XML POST.
    const RecordedRequest kredi = peers.Istekler("/sms").first();
    EXPECT_EQ(kredi.headers.value("content-type"), "application/xml; charset=utf-8");
    EXPECT_EQ(kredi.method, "POST");
}

// What the cashier reads when the service's answer is not one, or a setting is missing: Turkish,
// with the operation named where its result is missing.
TEST_F(PaketSms, AnAnswerThatIsNoResultOrAMissingAddressIsToldInTurkish)
{
    const struct {
        const char* govde;  // the service's answer to the credit query; null: its address is not set
        const char* info;
    } cases[] = {
        {"<html>Bakımdayız</html", "Kelvora Sms Web Servisine Erişimde Hata : SMS servisinin cevabı okunamadı"},
        {"<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><SmsKontorResponse/>"
         "</soap:Body></soap:Envelope>",
         "Kelvora Sms Web Servisine Erişimde Hata : SMS servisinin cevabında SmsKontorResult yok"},
        {"<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><soap:Fault/>"
         "</soap:Body></soap:Envelope>",
         "Kelvora Sms Web Servisine Erişimde Hata : SMS servisi hata bildirdi"},
        {"<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><soap:Fault><soap:Reason>"
         "<soap:Text> </soap:Text></soap:Reason></soap:Fault></soap:Body></soap:Envelope>",
         "Kelvora Sms Web Servisine Erişimde Hata : SMS servisi hata bildirdi"},
        {nullptr, "Kelvora Sms Web Servisine Erişimde Hata : SMS servis adresi ayarlanmamış"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.info);
        peers.saglayici = {"250\r\n"};
        // A whole raw body replaces the enveloped result for SmsKontor. The null case clears the
        // service address for the rest of the test, so it has to stay last.
        if (c.govde)
            peers.servisGovdesi["SmsKontor"] = c.govde;
        else
            WriteIniValue("SMS", "SERVISADRESI", QString());
        const TSmsKontrolu kontrol = sms.CheckSms();
        EXPECT_FALSE(kontrol.Gonderilebilir);
        EXPECT_EQ(kontrol.Gosterim.Info, QString::fromUtf8(c.info));
    }
    // With both addresses now empty, the provider's missing address is the error reported, under
    // its own prefix.
    WriteIniValue("SMS", "SAGLAYICIADRESI", QString());
    EXPECT_EQ(sms.CheckSms().Gosterim.Info,
              "Sms Şirketinin Web Servisine Erişimde Hata : Error on request: \r\nSMS firmasının adresi ayarlanmamış");
}

TEST_F(PaketSms, WithoutTheSettingsNoRequestIsMade)
{
    // The caption and the password are the TPaketSms constructor's two arguments; leaving either
    // empty must stop the check and the send before any peer is called.
    for (const auto& [baslik, sifre] : {std::pair {"KEBAPCI", ""}, std::pair {"", "kebap-sifre"}}) {
        const TPaketSms eksik {QString::fromUtf8(baslik), QString::fromUtf8(sifre)};
        const TSmsKontrolu kontrol = eksik.CheckSms();
        EXPECT_FALSE(kontrol.Gonderilebilir);
        EXPECT_FALSE(kontrol.Gosterim.Info);
        EXPECT_FALSE(kontrol.Gosterim.Baslik);
        EXPECT_FALSE(eksik.SendSms("05321112233", "87,00 TL", "Ece").Gonderildi);
    }
    // Neither CheckSms nor SendSms reached the server in either case.
    EXPECT_TRUE(peers.server.requests().isEmpty());
}

TEST_F(PaketSms, AMessageIdCountsAsSentAndIsRecordedWithTheCreditsUsed)
{
    // The provider script runs in this order: the credit check, the credit before the send, the
    // send answered with a message id, and the credit after. The service's credit falls from 180
    // to 179.
    peers.saglayici = {"250\r\n", "250\r\n", "ID:55501", "248\r\n"};
    peers.servis["SmsKontor"] = {"180", "180", "179"};
    peers.servis["SmsSave"] = {"KAYIT YOK"};
    // The phone field lists a mobile and then a landline; only the mobile is sent, as Numbers
    // shows below.
    const auto sonuc = sms.SendSms("0532 111 22 33 - 0212 444 33 22", "87,00 TL", "Ece <Kat 3> & Co");
    ASSERT_FALSE(sonuc.Hata);
    EXPECT_TRUE(sonuc.Gonderildi);
    // The id taken from "ID:55501" is shown with the service's SmsSave answer.
    EXPECT_EQ(sonuc.Gosterim.Info, QString("55501 ID li Mesaj KAYIT YOK"));
    EXPECT_EQ(sonuc.Gosterim.Baslik, QString("PAKET [KONTÖR : 179]"));

    const QList<RecordedRequest> saglayici = peers.Istekler("/sms");
    ASSERT_EQ(saglayici.size(), 4) << "credit check, credit before, send, credit after";
    const QStringList gonderim = PaketSmsAlanlari(saglayici.at(2).body);
    EXPECT_EQ(gonderim.at(3),
              "Mesgbody=Sayın Ece <Kat 3> & Co Paketiniz Yola Çıkmıştır. Afiyet Olsun. Tutar : 87,00 TL");
    EXPECT_EQ(gonderim.at(4), "Numbers=05321112233");
    const QList<RecordedRequest> kayit = peers.Istekler(WebSmsServicePath, "SmsSave");
    ASSERT_EQ(kayit.size(), 1);
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(kayit.first().body, true));
    const QDomElement save = doc.documentElement().firstChildElement().firstChildElement();
    EXPECT_EQ(save.firstChildElement("MesajID").text(), "55501");
    // The 2 recorded credits match the provider's 250 before and 248 after the send.
    EXPECT_EQ(save.firstChildElement("Kontor").text(), "2");
    // One number sent gives one string child under Phones.
    EXPECT_EQ(save.firstChildElement("Phones").elementsByTagName("string").size(), 1);
    EXPECT_EQ(save.firstChildElement("Mesaj").text(),
              "Sayın Ece <Kat 3> & Co Paketiniz Yola Çıkmıştır. Afiyet Olsun. Tutar : 87,00 TL");
}

TEST_F(PaketSms, AnAnswerWithoutAMessageIdIsShownAndNotRecorded)
{
    // Neither answer gives a message id: "HATA 07" has no id, "ID:" has an empty one, and "55501
    // HATA" lacks the ID: prefix.
    for (const char* cevap : {"HATA 07", "ID:", "55501 HATA"}) {
        SCOPED_TRACE(cevap);
        peers.saglayici = {"250\r\n", "250\r\n", cevap};
        peers.servis["SmsKontor"] = {"180"};
        const auto sonuc = sms.SendSms("05321112233", "87,00 TL", "Ece");
        EXPECT_FALSE(sonuc.Gonderildi);
        // The shown error is the answer with "ID:" removed, so the bare "ID:" case shows only the
        // prefix.
        EXPECT_EQ(sonuc.Gosterim.Info, "Sms Gönderiminde Hata : " + QString::fromUtf8(cevap).remove("ID:"));
    }
    // None of the three failed sends was recorded at the service.
    EXPECT_TRUE(peers.Istekler(WebSmsServicePath, "SmsSave").isEmpty());
}

TEST_F(PaketSms, ALandlineOrNoCreditSendsNothing)
{
    peers.saglayici = {"250\r\n"};
    peers.servis["SmsKontor"] = {"180"};
    // A landline-only field yields no mobile, so nothing is shown and not even the credit check is
    // made.
    const auto sabit = sms.SendSms("0212 444 33 22", "87,00 TL", "Ece");
    EXPECT_FALSE(sabit.Gosterim.Info);
    EXPECT_FALSE(sabit.Gosterim.Baslik);
    EXPECT_TRUE(peers.server.requests().isEmpty());

    // A service credit of 0 blocks the send after the check. The earlier landline case made no
    // request, so the total of one /sms request is this check alone.
    peers.servis["SmsKontor"] = {"0"};
    peers.saglayici = {"250\r\n"};
    const auto kontorsuz = sms.SendSms("05321112233", "87,00 TL", "Ece");
    EXPECT_EQ(kontorsuz.Gosterim.Info, QString("Kontör bakiyeniz yetersiz.!"));
    EXPECT_TRUE(peers.Istekler("/sms").size() == 1) << "only the credit check reached the provider";
}

TEST_F(PaketSms, ADeadProviderIsGivenUpAndReported)
{
    TimeService::SetTimeScale(0.01);
    // The responder is replaced for every path, so the peers' scripts no longer answer.
    peers.server.setResponder([](const RecordedRequest&) { return CannedAnswer {200, QByteArray(), true}; });
    const TSmsKontrolu kontrol = sms.CheckSms();
    EXPECT_FALSE(kontrol.Gonderilebilir);
    ASSERT_TRUE(kontrol.Gosterim.Info);
    EXPECT_TRUE(
        kontrol.Gosterim.Info->startsWith("Sms Şirketinin Web Servisine Erişimde Hata : Error on request: \r\n"))
        << kontrol.Gosterim.Info->toStdString();
    // The reported error must not carry the provider's password setting.
    EXPECT_FALSE(kontrol.Gosterim.Info->contains("5306qk4091"));
}

}  // namespace
