// The SMS service's answer envelopes as servers may write them, read for the operation's result
// text or the fault's reason: elements found by their local names at any depth of the body, text
// as the document holds it, and an answer that is no well-formed document told in Turkish.

#include "fixtures/CaseNames.h"

#include "tables/model/WebSmsService.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

namespace {

// Wraps a body fragment in a SOAP 1.2 envelope with an XML declaration, so a case writes only what
// goes inside soap:Body. The fragment is joined in as raw bytes, so the whole answer is
// well-formed only if the fragment is.
QByteArray SmsZarfi(const QByteArray& Govde)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
        + Govde + "</soap:Body></soap:Envelope>";
}

// Builds an SmsKontor answer: the given bytes go unescaped inside SmsKontorResult, inside an
// SmsKontorResponse that sits in a default namespace. Cases use this to pass markup, entities,
// CDATA or a cut-off document through.
QByteArray KontorSonucu(const QByteArray& Metin)
{
    return SmsZarfi("<SmsKontorResponse xmlns=\"http://sms.example.test/\"><SmsKontorResult>" + Metin
                    + "</SmsKontorResult></SmsKontorResponse>");
}

// Expected Hata whenever the bytes do not parse as a single well-formed document. Every case from
// Empty to TwoDocumentTypes expects it together with an empty Sonuc.
const QString Okunamadi = QStringLiteral("SMS servisinin cevabı okunamadı");
// Expected Hata when the document parses but no SmsKontorResult lies under a Body. This includes
// one that sits only in a Header, and a document with no Body at all.
const QString SonucYok = QStringLiteral("SMS servisinin cevabında SmsKontorResult yok");

// One row of the table. name becomes the test's name through the lambda at the end, zarf holds the
// raw answer bytes, and sonuc and hata are the exact strings expected in TSoapCevap. In every row
// at least one of the two is empty.
struct SmsCevabiCase {
    const char* name;
    QByteArray zarf;
    QString sonuc;
    QString hata;
};
using CaseNames::PrintTo;

// Holds no state of its own; the single test reads everything it needs from GetParam().
class SmsServiceAnswer : public ::testing::TestWithParam<SmsCevabiCase> { };

}  // namespace

TEST_P(SmsServiceAnswer, GivesTheResultTextOrWhyThereIsNone)
{
    // The operation name is what selects SmsKontorResult. AnotherOperationsResult shows that a
    // result element of another operation counts as no result.
    const TSoapCevap cevap = SoapCevabi(GetParam().zarf, QStringLiteral("SmsKontor"));
    // Both fields are compared in every case. A result case therefore also proves that Hata stays
    // empty, and a fault case proves that Sonuc stays empty.
    EXPECT_EQ(cevap.Sonuc, GetParam().sonuc);
    EXPECT_EQ(cevap.Hata, GetParam().hata);
}

// Taken together, the rows set the text rules. Inner blanks and line ends are kept, with CR LF
// read as LF ("\r\n  180\r\n " gives "\n  180\n "). Text that is only blanks becomes empty, and so
// does a lone no-break space, yet a blank CDATA section is kept. A fault's reason comes back
// trimmed (" Kontör yok " gives "Kontör yok"). A fault overrides a result that comes earlier in
// the same body.
INSTANTIATE_TEST_SUITE_P(
    Table, SmsServiceAnswer,
    ::testing::Values(
        SmsCevabiCase {"IndentedTextKeepsItsBlanks", KontorSonucu("\r\n  180\r\n "), "\n  180\n ", ""},
        SmsCevabiCase {"BlankTextIsEmpty", KontorSonucu(" \r\n\t "), "", ""},
        SmsCevabiCase {"NoBreakSpaceAloneIsEmpty", KontorSonucu("&#160;"), "", ""},
        SmsCevabiCase {"CdataIsText", KontorSonucu("<![CDATA[<b>180</b> & ]]>"), "<b>180</b> & ", ""},
        SmsCevabiCase {"BlankCdataIsKept", KontorSonucu("<![CDATA[ ]]>"), " ", ""},
        SmsCevabiCase {"EntitiesAndCharacterReferences", KontorSonucu("&lt;1&amp;2&gt;&quot;&apos; &#304;&#x15E;"),
                       QStringLiteral("<1&2>\"' İŞ"), ""},
        SmsCevabiCase {"MixedContentInDocumentOrder", KontorSonucu("1<!-- c -->8<?pi x?><b>0<c/></b> \n"), "180", ""},
        SmsCevabiCase {"EntityOfTheAnswersOwnDocumentType",
                       "<!DOCTYPE Envelope [<!ENTITY k \"180\">]><Envelope><Body><SmsKontorResult>&k;</SmsKontorResult>"
                       "</Body></Envelope>",
                       "180", ""},
        SmsCevabiCase {"AnyPrefixOrNone",
                       "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body><r:SmsKontorResponse "
                       "xmlns:r=\"urn:r\"><r:SmsKontorResult>7</r:SmsKontorResult></r:SmsKontorResponse></e:Body>"
                       "</e:Envelope>",
                       "7", ""},
        SmsCevabiCase {"NoNamespaces", "<Envelope><Body><SmsKontorResult>5</SmsKontorResult></Body></Envelope>", "5",
                       ""},
        SmsCevabiCase {"TheBodyAsDocumentElement", "<Body><x><y><SmsKontorResult>5</SmsKontorResult></y></x></Body>",
                       "5", ""},
        SmsCevabiCase {"Utf8ByteOrderMark", "\xEF\xBB\xBF" + KontorSonucu("5"), "5", ""},
        SmsCevabiCase {"DeclaredLatin5",
                       "<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?><Body><SmsKontorResult>\xDD\xFE"
                       "</SmsKontorResult></Body>",
                       QStringLiteral("İş"), ""},
        SmsCevabiCase {"AResultOutsideTheBodyIsNone",
                       "<Envelope><Header><SmsKontorResult>5</SmsKontorResult></Header><Body/></Envelope>", "",
                       SonucYok},
        SmsCevabiCase {"NoBody", "<Envelope><SmsKontorResult>5</SmsKontorResult></Envelope>", "", SonucYok},
        SmsCevabiCase {"AnotherOperationsResult", SmsZarfi("<SmsSaveResult>5</SmsSaveResult>"), "", SonucYok},
        SmsCevabiCase {"FaultReason",
                       SmsZarfi("<soap:Fault><soap:Code><soap:Value>soap:Receiver</soap:Value></soap:Code><soap:Reason>"
                                "<soap:Text xml:lang=\"tr\"> Kontör yok </soap:Text></soap:Reason></soap:Fault>"),
                       "", QStringLiteral("Kontör yok")},
        SmsCevabiCase {"FaultWithoutReason", SmsZarfi("<soap:Fault><soap:Reason/></soap:Fault>"), "",
                       "SMS servisi hata bildirdi"},
        SmsCevabiCase {
            "FaultAfterAResult",
            SmsZarfi("<SmsKontorResult>5</SmsKontorResult><soap:Fault><soap:Text>Yok</soap:Text></soap:Fault>"), "",
            "Yok"},
        SmsCevabiCase {"Empty", "", "", Okunamadi}, SmsCevabiCase {"NotXml", "not xml", "", Okunamadi},
        SmsCevabiCase {"Truncated", KontorSonucu("180").chopped(12), "", Okunamadi},
        SmsCevabiCase {"UndeclaredPrefix",
                       "<soap:Envelope><soap:Body><SmsKontorResult>5</SmsKontorResult></soap:Body>"
                       "</soap:Envelope>",
                       "", Okunamadi},
        SmsCevabiCase {"MismatchedEndTag", "<Body><SmsKontorResult>5</SmsKontorresult></Body>", "", Okunamadi},
        SmsCevabiCase {"TwoDocumentElements", "<Body><SmsKontorResult>5</SmsKontorResult></Body><Body/>", "",
                       Okunamadi},
        SmsCevabiCase {"TextAfterTheDocumentElement", "<Body><SmsKontorResult>5</SmsKontorResult></Body>5", "",
                       Okunamadi},
        SmsCevabiCase {"UndeclaredEntity", KontorSonucu("&k;"), "", Okunamadi},
        SmsCevabiCase {"DocumentTypeInsideTheBody", KontorSonucu("5<!DOCTYPE Body>"), "", Okunamadi},
        SmsCevabiCase {"TwoDocumentTypes",
                       "<!DOCTYPE Body [<!ENTITY k \"1\">]><!DOCTYPE Body><Body><SmsKontorResult>5"
                       "</SmsKontorResult></Body>",
                       "", Okunamadi}),
    [](const ::testing::TestParamInfo<SmsCevabiCase>& info) { return std::string(info.param.name); });
