// The loyalty-card service's answer envelopes as servers may write them: the body, the response
// and its result found as the children they are by their local names, the fields of the result
// read by theirs whatever their prefix, text as the document holds it; a fault's text, and an
// answer that is no well-formed document or lacks its result told in Turkish.

#include "fixtures/CaseNames.h"

#include "payments/model/PuvenixService.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

namespace {

// Only wraps the given body in a SOAP 1.1 envelope with the s: prefix; the body's text is inserted
// unchanged, so malformed fragments stay malformed.
QByteArray PuvenixZarfi(const QByteArray& Govde)
{
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + Govde
        + "</s:Body></s:Envelope>";
}

// An answer of AlisverisBilgi with the fields in the data-contract namespace ("a:").
QByteArray BilgiSonucu(const QByteArray& Alanlar)
{
    // The response and result use a default namespace, and a: and i: are declared on the result
    // element so fields can use the a: prefix and the i:nil attribute.
    return PuvenixZarfi("<AlisverisBilgiResponse xmlns=\"http://tempuri.org/\"><AlisverisBilgiResult "
                        "xmlns:a=\"http://schemas.datacontract.org/2004/07/AppWcfService\" "
                        "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
                        + Alanlar + "</AlisverisBilgiResult></AlisverisBilgiResponse>");
}

// Shared expectation for every row whose answer is not a well-formed document or has no result in
// the expected place.
const QString Okunamadi = QStringLiteral("Puvenix cevabı okunamadı");

// One table row: the body to read, the Error expected, and, for delivered answers, what the
// result's ad and puan fields must give.
struct PuvenixCevabiCase {
    const char* name;
    QByteArray body;
    QString error;
    // Defaults of false, empty and 0 are also what a delivered row expects when it leaves the
    // field out, as the nested-field and blank-number rows do.
    bool adSpecified = false;
    QString ad;
    double puan = 0;
};
using CaseNames::PrintTo;

class PuvenixServiceAnswer : public ::testing::TestWithParam<PuvenixCevabiCase> { };

}  // namespace

TEST_P(PuvenixServiceAnswer, GivesTheResultsFieldsOrWhyThereAreNone)
{
    // The AlisverisBilgi operation supplies the response and result names that count, so another
    // operation's result is not taken as this one's.
    const TPuvenixAnswer answer = IService1::ReadAnswer(*PuvenixOperation("AlisverisBilgi"), GetParam().body);
    EXPECT_EQ(answer.Error, GetParam().error);
    // Rows with an error stop after the Error comparison; the field checks apply only to delivered
    // answers.
    if (!answer.Delivered())
        return;
    // Specified separates a field that is present but empty, as in the blank and nil rows, from
    // one that is absent, as in the nested row; Text gives an empty string for both.
    EXPECT_EQ(answer.Result.Specified("ad"), GetParam().adSpecified);
    EXPECT_EQ(answer.Result.Text("ad"), GetParam().ad);
    // Number reads surrounding blanks away, so " 62.5 " gives 62.5, while a field holding only a
    // tab gives 0.
    EXPECT_DOUBLE_EQ(answer.Result.Number("puan"), GetParam().puan);
}

// Text is kept as the document holds it, with newlines and spaces, CDATA and entities decoded into
// one string and inner elements giving only their text. A fault gives its trimmed faultstring, or
// "SOAP hatası" when it is missing or blank. A body not directly under the root, a result outside
// its response, another operation's result, an empty or truncated document, an undeclared prefix,
// a DOCTYPE or a second root each give Okunamadi.
INSTANTIATE_TEST_SUITE_P(
    Table, PuvenixServiceAnswer,
    ::testing::Values(
        PuvenixCevabiCase {"IndentedAnswer",
                           "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">\r\n  <s:Body>\n    "
                           "<AlisverisBilgiResponse xmlns=\"http://tempuri.org/\">\n      <AlisverisBilgiResult "
                           "xmlns:a=\"urn:a\">\n        <a:ad>\n Elif \n</a:ad>\n        <a:puan> 62.5 </a:puan>\n"
                           "      </AlisverisBilgiResult>\n    </AlisverisBilgiResponse>\n  </s:Body>\n</s:Envelope>\n",
                           "", true, "\n Elif \n", 62.5},
        PuvenixCevabiCase {"CdataAndEntities", BilgiSonucu("<a:ad><![CDATA[Ali & <Veli>]]> &amp; &#304;pek</a:ad>"), "",
                           true, QStringLiteral("Ali & <Veli> & İpek")},
        PuvenixCevabiCase {"BlankTextIsAnEmptyField", BilgiSonucu("<a:ad> \n </a:ad><a:puan>\t</a:puan>"), "", true,
                           ""},
        PuvenixCevabiCase {"NilField", BilgiSonucu("<a:ad i:nil=\"true\"/>"), "", true, ""},
        PuvenixCevabiCase {"FieldsWithoutPrefixOrInAnotherNamespace",
                           BilgiSonucu("<ad>Elif</ad><b:puan xmlns:b=\"urn:b\">3</b:puan>"), "", true, "Elif", 3},
        PuvenixCevabiCase {"UnknownFieldsCommentsAndInstructionsAreSkipped",
                           BilgiSonucu("<!-- c --><a:soyad2>X</a:soyad2><?pi x?><a:ad>Elif</a:ad>"), "", true, "Elif"},
        PuvenixCevabiCase {"ARepeatedFieldKeepsItsLastValue", BilgiSonucu("<a:ad>X</a:ad><a:ad>Y</a:ad>"), "", true,
                           "Y"},
        PuvenixCevabiCase {"ElementsInsideAFieldGiveTheirText", BilgiSonucu("<a:ad>El<b>i</b><!-- c -->f</a:ad>"), "",
                           true, "Elif"},
        PuvenixCevabiCase {"AFieldDeeperThanTheResultIsNotItsField", BilgiSonucu("<a:x><a:ad>Elif</a:ad></a:x>"), "",
                           false, ""},
        PuvenixCevabiCase {"EnvelopeOfAnyName",
                           "<x:Zarf xmlns:x=\"urn:x\"><Body><AlisverisBilgiResponse><AlisverisBilgiResult><ad>Elif</ad>"
                           "</AlisverisBilgiResult></AlisverisBilgiResponse></Body></x:Zarf>",
                           "", true, "Elif"},
        PuvenixCevabiCase {
            "FaultString",
            PuvenixZarfi("<s:Fault><faultcode>s:Server</faultcode><faultstring xml:lang=\"tr-TR\"> Sunucu "
                         "meşgul </faultstring></s:Fault>"),
            QStringLiteral("Sunucu meşgul")},
        PuvenixCevabiCase {"FaultWithoutString", PuvenixZarfi("<s:Fault><faultcode>s:Client</faultcode></s:Fault>"),
                           QStringLiteral("SOAP hatası")},
        PuvenixCevabiCase {"FaultWithABlankString", PuvenixZarfi("<s:Fault><faultstring>  </faultstring></s:Fault>"),
                           QStringLiteral("SOAP hatası")},
        PuvenixCevabiCase {"ABodyBelowAnotherElement",
                           "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><x>"
                           "<s:Body><AlisverisBilgiResponse><AlisverisBilgiResult/></AlisverisBilgiResponse></s:Body>"
                           "</x></s:Envelope>",
                           Okunamadi},
        PuvenixCevabiCase {"AResultOutsideItsResponse",
                           PuvenixZarfi("<AlisverisBilgiResult><ad>X</ad></AlisverisBilgiResult>"), Okunamadi},
        PuvenixCevabiCase {"AnotherOperationsResult",
                           PuvenixZarfi("<GirisResponse><GirisResult><ad>X</ad></GirisResult></GirisResponse>"),
                           Okunamadi},
        PuvenixCevabiCase {"Empty", "", Okunamadi},
        PuvenixCevabiCase {"Truncated", BilgiSonucu("<a:ad>Elif</a:ad>").chopped(20), Okunamadi},
        PuvenixCevabiCase {"UndeclaredPrefix", BilgiSonucu("<q:ad>Elif</q:ad>"), Okunamadi},
        PuvenixCevabiCase {"DocumentTypeInsideTheBody", BilgiSonucu("<!DOCTYPE x><a:ad>Elif</a:ad>"), Okunamadi},
        PuvenixCevabiCase {"TwoDocumentElements", BilgiSonucu("<a:ad>Elif</a:ad>") + "<x/>", Okunamadi}),
    [](const ::testing::TestParamInfo<PuvenixCevabiCase>& info) { return std::string(info.param.name); });
