// The loyalty-card service client: the requests of all sixteen operations as the service's
// contract has them, the answers of every data class, and every way a call can fail coming back
// as an error value with its cause.
#include "PuvenixSoapService.h"

#include "payments/model/PuvenixService.h"

#include "core/data/untIniSettings.h"
#include "fixtures/AppFolderFixture.h"
#include "fixtures/CaseNames.h"
#include "platform/TimeService.h"

#include <QDomDocument>
#include <QLocale>
#include <QTcpServer>
#include <QXmlStreamWriter>

namespace {

// A value of each wire type for a request, and the text the service must see for it.
QVariant SampleValue(TSoapType Type)
{
    // Strings and arrays share the text after the switch, which holds a non-ASCII letter, an
    // ampersand and angle brackets, so both escaping and UTF-8 are exercised.
    switch (Type) {
    case TSoapType::Double: return 1234.5;
    case TSoapType::Int: return 7;
    // Above the 32-bit range, so a value cut to int would change the text.
    case TSoapType::Long: return qint64(9000000001);
    case TSoapType::UnsignedByte: return 5;
    case TSoapType::Boolean: return true;
    // A UTC time, which the wire writes with milliseconds and a Z.
    case TSoapType::DateTime: return QDateTime(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
    case TSoapType::String:
    case TSoapType::Array: break;
    }
    return QStringLiteral("Çağrı & <ş>");
}

QString SampleText(TSoapType Type)
{
    // Must stay in step with SampleValue: each case is the wire text of that value.
    switch (Type) {
    // The dot is fixed: the wire format ignores the locale.
    case TSoapType::Double: return "1234.5";
    case TSoapType::Int: return "7";
    case TSoapType::Long: return "9000000001";
    case TSoapType::UnsignedByte: return "5";
    case TSoapType::Boolean: return "true";
    case TSoapType::DateTime: return "2026-03-01T09:30:00.000Z";
    case TSoapType::String:
    case TSoapType::Array: break;
    }
    return QStringLiteral("Çağrı & <ş>");
}

// An object of the class as the service's framework writes it: every field with the "a:" prefix,
// arrays holding two elements named after the derived ("2") classes.
QString AnswerFields(const TSoapClass& Class)
{
    QString xml;
    for (const TSoapField& field : Class.Fields) {
        const QString name = QString::fromUtf8(field.Name);
        QString inner;
        if (field.Type == TSoapType::Array) {
            // Two items per array show that a list is read in full and not only its first element;
            // items are named after their class with 2 appended.
            for (int i = 0; i < 2; ++i)
                inner += "<a:" + field.Item->Name + "2>" + AnswerFields(*field.Item) + "</a:" + field.Item->Name + "2>";
        } else {
            // Escaped so the string sample's & and < travel as entities and must be decoded back
            // by the reader.
            inner = SampleText(field.Type).toHtmlEscaped();
        }
        xml += "<a:" + name + ">" + inner + "</a:" + name + ">";
    }
    return xml;
}

QByteArray AnswerOf(const QString& Operation, const QString& Fields)
{
    // The response carries a namespace other than the service's, so reading it depends on local
    // names alone.
    return ("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" + Operation
            + "Response xmlns=\"http://x/\"><" + Operation
            + "Result xmlns:a=\"http://schemas.datacontract.org/2004/07/AppWcfService\">" + Fields + "</" + Operation
            + "Result></" + Operation + "Response></s:Body></s:Envelope>")
        .toUtf8();
}

void ExpectSampleFields(const TSoapObject& Object)
{
    // Each field is checked through the accessor for its type against the sample; arrays recurse
    // into both of their items.
    for (const TSoapField& field : Object.Class().Fields) {
        SCOPED_TRACE(field.Name);
        EXPECT_TRUE(Object.Specified(field.Name));
        switch (field.Type) {
        case TSoapType::String: EXPECT_EQ(Object.Text(field.Name), SampleText(field.Type)); break;
        case TSoapType::Double: EXPECT_DOUBLE_EQ(Object.Number(field.Name), 1234.5); break;
        case TSoapType::Int:
        case TSoapType::Long:
        case TSoapType::UnsignedByte: EXPECT_EQ(Object.Integer(field.Name), SampleText(field.Type).toLongLong()); break;
        case TSoapType::Boolean: EXPECT_TRUE(Object.Flag(field.Name)); break;
        // Compared as a QDateTime, so a reader that shifts the time zone fails.
        case TSoapType::DateTime: EXPECT_EQ(Object.Time(field.Name), SampleValue(field.Type).toDateTime()); break;
        case TSoapType::Array:
            ASSERT_EQ(Object.Items(field.Name).size(), 2);
            for (const TSoapObject& item : Object.Items(field.Name))
                ExpectSampleFields(item);
            break;
        }
    }
}

class PuvenixServiceTest : public ::testing::Test {
protected:
    void SetUp() override { service.WriteTillSettings(); }
    // Resets the time scale that the failure tests lower, so later tests wait normally.
    void TearDown() override { TimeService::SetTimeScale(1.0); }

    TestAppFolder app;
    PuvenixSoapService service;
};

}  // namespace

TEST_F(PuvenixServiceTest, VoucherDebitReachesTheServiceAsItsContractSays)
{
    service.vouchers["5321112233"] = 100;
    // The default locale is saved and set to Turkish, whose decimal comma must not reach the
    // request: 37.5 still goes out as 37.5.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // The account comes from the settings written in SetUp.
    const TPuvenixHesap hesap = ReadPuvenixHesap();
    const TPuvenixAnswer answer
        = CreateIService1Proxy()->PuvenixYAlisverisIsle(hesap.Kadi, hesap.Sifre, "5321112233", 37.5, "4711", 0);
    QLocale::setDefault(before);

    ASSERT_TRUE(answer.Delivered()) << answer.Error.toStdString();
    EXPECT_EQ(answer.Hata(), "");
    // The service debits 37.5 from the 100 set above, leaving 62.5 in bakiye.
    EXPECT_DOUBLE_EQ(answer.Result.Number("bakiye"), 62.5);
    EXPECT_TRUE(service.refused().isEmpty()) << service.refused().join('\n').toStdString();
    ASSERT_EQ(service.calls().size(), 1);
    const PuvenixSoapService::Call& call = service.calls().first();
    // The parameters must arrive in the contract's order as well as by name.
    EXPECT_EQ(call.Names, QStringList({"kadi", "sifre", "gsm", "tutar", "kod", "kayitYeri"}));
    EXPECT_EQ(call["kadi"], "kafe01");
    EXPECT_EQ(call["sifre"], "gizli99");
    EXPECT_EQ(call["tutar"], "37.5");
    EXPECT_EQ(call["kayitYeri"], "0");
}

TEST_F(PuvenixServiceTest, EveryOperationIsWrittenInItsTableOrderWithItsAction)
{
    // Built with the test namespace and an address that is never contacted; only Envelope and
    // SoapAction are used here.
    const IService1 proxy("http://unused/", PuvenixTestNamespace);
    // A sixteenth or seventeenth operation changes this count, and its requests are then checked
    // by the same loop.
    ASSERT_EQ(PuvenixOperations().size(), 16u);
    for (const TPuvenixOperation& operation : PuvenixOperations()) {
        SCOPED_TRACE(operation.Request.Name.toStdString());
        QVariantList values;
        for (const TSoapField& field : operation.Request.Fields)
            values << SampleValue(field.Type);
        QDomDocument document;
        // Parsed namespace-aware, so localName and namespaceURI are filled in for the checks
        // below.
        ASSERT_TRUE(document.setContent(proxy.Envelope(operation, values), true));
        const QDomElement request = document.documentElement().firstChildElement("Body").firstChildElement();
        EXPECT_EQ(request.localName(), operation.Request.Name);
        EXPECT_EQ(request.namespaceURI(), PuvenixTestNamespace);
        QDomElement parameter = request.firstChildElement();
        // Walks the parameters in table order; each must carry the service namespace and its
        // sample text, and no element may follow the last one.
        for (const TSoapField& field : operation.Request.Fields) {
            EXPECT_EQ(parameter.localName(), field.Name);
            EXPECT_EQ(parameter.namespaceURI(), PuvenixTestNamespace);
            EXPECT_EQ(parameter.text(), SampleText(field.Type)) << field.Name;
            parameter = parameter.nextSiblingElement();
        }
        EXPECT_TRUE(parameter.isNull()) << "more parameters than the table has";
        // The action is the namespace, then IService1/, then the operation name.
        EXPECT_EQ(proxy.SoapAction(operation.Request.Name),
                  QString(PuvenixTestNamespace) + "IService1/" + operation.Request.Name);
        EXPECT_NE(operation.Result, nullptr);
    }
}

TEST_F(PuvenixServiceTest, EveryClassIsReadFromItsAnswerByLocalNames)
{
    // Each of the nineteen classes is read twice, once filled with samples and once with an empty
    // result.
    ASSERT_EQ(PuvenixClasses().size(), 19u);
    for (const TSoapClass* cls : PuvenixClasses()) {
        SCOPED_TRACE(cls->Name.toStdString());
        // An operation named Islem with no request fields returns the class under test, so every
        // class goes through the same reading path.
        const TPuvenixOperation operation {{"Islem", {}}, cls};
        const TPuvenixAnswer full = IService1::ReadAnswer(operation, AnswerOf("Islem", AnswerFields(*cls)));
        ASSERT_TRUE(full.Delivered()) << full.Error.toStdString();
        ExpectSampleFields(full.Result);

        // An empty result is still delivered, with none of its fields specified.
        const TPuvenixAnswer empty = IService1::ReadAnswer(operation, AnswerOf("Islem", QString()));
        ASSERT_TRUE(empty.Delivered());
        for (const TSoapField& field : cls->Fields)
            EXPECT_FALSE(empty.Result.Specified(field.Name)) << field.Name;
    }
}

TEST_F(PuvenixServiceTest, OnlyTheFieldsSetAreWritten)
{
    // Built on AlisverisBilgi's result class; only the two fields set here are written.
    TSoapObject object(*PuvenixOperation("AlisverisBilgi")->Result);
    object.Set("puan", 12.5);
    object.Set("uyeMi", false);
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartElement("x");
    object.Write(writer, "urn:n");
    writer.writeEndElement();
    // A flag set to false is still written. QXmlStreamWriter declares the namespace on each
    // element with a generated prefix, n1 then n2.
    EXPECT_EQ(xml, "<x><n1:puan xmlns:n1=\"urn:n\">12.5</n1:puan><n2:uyeMi xmlns:n2=\"urn:n\">false</n2:uyeMi></x>");
    EXPECT_TRUE(object.Specified("puan"));
    EXPECT_FALSE(object.Specified("ad"));
}

TEST_F(PuvenixServiceTest, TheServicesErrorTextIsAnAnswer)
{
    // An error text inside the answer is no transport failure: the answer is delivered, and Hata
    // and Failure both give the text.
    service.failNext("UyeIsYeriBilgiler", PuvenixSoapService::Fault::Hata, "Hesap askıda");
    const TPuvenixAnswer answer = CreateIService1Proxy()->UyeIsYeriBilgiler("kafe01", "gizli99");
    EXPECT_TRUE(answer.Delivered());
    EXPECT_EQ(answer.Hata(), "Hesap askıda");
    EXPECT_EQ(answer.Failure(), "Hesap askıda");
}

namespace {

struct FailureCase {
    const char* name;
    PuvenixSoapService::Fault fault;
    // Only a part is compared, because the full text can carry details around the cause.
    const char* cause;  // a piece of the error text
};
using CaseNames::PrintTo;

class PuvenixFailureTest : public PuvenixServiceTest, public ::testing::WithParamInterface<FailureCase> { };

}  // namespace

TEST_P(PuvenixFailureTest, ComesBackAsAnErrorWithItsCause)
{
    // Only the next SifreGonder call fails, in the row's way.
    service.failNext("SifreGonder", GetParam().fault);
    // The service that never answers is given up on after a hundredth of the time-out.
    TimeService::SetTimeScale(0.01);
    const TPuvenixAnswer answer = CreateIService1Proxy()->SifreGonder("kafe01", "gizli99", "5321112233", 0);
    // A transport failure is not delivered: Failure equals Error, Hata stays empty, and the
    // account password from the settings must not appear in the error.
    EXPECT_FALSE(answer.Delivered());
    EXPECT_TRUE(answer.Error.contains(GetParam().cause)) << answer.Error.toStdString();
    EXPECT_EQ(answer.Failure(), answer.Error);
    EXPECT_EQ(answer.Hata(), "");
    EXPECT_FALSE(answer.Error.contains("gizli99"));
}

INSTANTIATE_TEST_SUITE_P(
    Puvenix, PuvenixFailureTest,
    ::testing::Values(FailureCase {"SoapFault", PuvenixSoapService::Fault::SoapFault, "Sunucu meşgul"},
                      FailureCase {"Http500", PuvenixSoapService::Fault::Http500, "HTTP 500"},
                      FailureCase {"NoAnswer", PuvenixSoapService::Fault::Silent, "cevap vermedi"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PuvenixServiceTest, ARefusedConnectionOrNoAddressComesBackAsAnError)
{
    QTcpServer closed;
    // Listening on port 0 takes a free port; closing it at once leaves a port where the connection
    // is refused.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QString url = QString("http://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    WriteIniValue("PUVENIX", "URL", url);
    const TPuvenixAnswer refused = CreateIService1Proxy()->Giris("kafe01", "gizli99");
    EXPECT_FALSE(refused.Delivered());
    EXPECT_FALSE(refused.Error.isEmpty());

    // An empty URL fails before any connection, with a message naming the setting to fill in.
    WriteIniValue("PUVENIX", "URL", "");
    const TPuvenixAnswer none = CreateIService1Proxy()->Giris("kafe01", "gizli99");
    EXPECT_EQ(none.Error, "Puvenix servis adresi ayarlanmamış ([PUVENIX] URL)");
}

TEST_F(PuvenixServiceTest, AnUnreadableAnswerIsAnError)
{
    // An HTML page where a SOAP envelope is expected has no result to read.
    const TPuvenixAnswer answer
        = IService1::ReadAnswer(*PuvenixOperation("Giris"), "<html><body>Bakımdayız</body></html>");
    EXPECT_EQ(answer.Error, "Puvenix cevabı okunamadı");
}
