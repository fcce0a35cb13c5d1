/*
 * Describes each SOAP operation as a table entry: a request class whose fields are its parameters
 * in wire order, plus a pointer to its answer class. `Call` looks the entry up by name, `Envelope`
 * fills the request positionally and writes a SOAP 1.1 envelope, and the body is posted with a
 * quoted SOAPAction. `ReadAnswer` then finds `<Op>Response/<Op>Result` and reads it as the answer
 * class. Each failure along that path becomes an answer whose Error is set and whose Result is an
 * empty object. The typed wrappers only pack their arguments in table order, and
 * `CreateIService1Proxy` derives the address and namespace from the settings.
 */
#include "payments/model/PuvenixService.h"

#include "core/data/untIniSettings.h"
#include "core/net/XmlAnswer.h"
#include "core/net/untHttpClients.h"
#include "platform/ValidText.h"

#include <QXmlStreamWriter>

#include <optional>

namespace {

using T = TSoapType;

// The SOAP 1.1 envelope namespace, bound to the prefix "s" in every request.
constexpr char SoapEnvelopeNs[] = "http://schemas.xmlsoap.org/soap/envelope/";

// The data classes in their declaration order; the element classes of arrays come first.
const TSoapClass KartlarListClass {"KartlarList", {{"id", T::Long}, {"kart", T::String}}};
// Within each class the fields are listed in ordinal name order, capitals first (SektorIndirim
// starts with SonAlisverisListe). Keep that order when adding one.
const TSoapClass SonAlisverisListeClass {
    "SonAlisverisListe",
    {{"alisverisTutar", T::Double}, {"puanKullanim", T::Double}, {"tarih", T::DateTime}, {"uye", T::String}}};
// Built with QStringLiteral because the name holds a non-ASCII letter.
const TSoapClass IndirimListeClass {QStringLiteral("İndirimListe"), {{"id", T::Int}, {"oran", T::Double}}};

const TSoapClass AlisverisBilgiClass {"AlisverisBilgi",
                                      {{"ad", T::String},
                                       {"alisverisTutar", T::Double},
                                       {"gsm", T::String},
                                       {"hata", T::String},
                                       {"kartVarMi", T::Boolean},
                                       {"puan", T::Double},
                                       {"soyad", T::String},
                                       {"uyeMi", T::Boolean}}};
const TSoapClass ConSifreleClass {"ConSifrele", {{"hata", T::String}}};
const TSoapClass UyeKayitClass {"UyeKayit",
                                {{"ad", T::String},
                                 {"avantaj", T::Boolean},
                                 {"gsm", T::String},
                                 {"hata", T::String},
                                 {"sektorID", T::Int},
                                 {"soyad", T::String},
                                 {"tutar", T::Double}}};
const TSoapClass UyeKayitSmsOnayClass {
    "UyeKayitSmsOnay",
    {{"alisverisID", T::Long}, {"avantaj", T::Double}, {"hata", T::String}, {"puan", T::Double}, {"tutar", T::Double}}};
const TSoapClass KartlarClass {"Kartlar",
                               {{"gsm", T::String},
                                {"hata", T::String},
                                {"list", T::Array, &KartlarListClass},
                                {"puan", T::Double},
                                {"sektorID", T::Int},
                                {"tutar", T::Double}}};
const TSoapClass AlisverisSmsOnayClass {"AlisverisSmsOnay",
                                        {{"gsm", T::String},
                                         {"hata", T::String},
                                         {"kartID", T::Long},
                                         {"odemetip", T::UnsignedByte},
                                         {"puan", T::Double},
                                         {"sektorID", T::Int},
                                         {"tutar", T::Double}}};
const TSoapClass AlisverisSonClass {"AlisverisSon",
                                    {{"alisverisID", T::Long},
                                     {"avantaj", T::Double},
                                     {"hata", T::String},
                                     {"odemeKartAd", T::String},
                                     {"odemeTip", T::UnsignedByte},
                                     {"puan", T::Double},
                                     {"tutar", T::Double}}};
const TSoapClass BilgiClass {"Bilgi",
                             {{"hata", T::String}, {"list", T::Array, &KartlarListClass}, {"puan", T::Double}}};
const TSoapClass SifreGonderClass {"SifreGonder", {{"hata", T::String}}};
const TSoapClass GirisClass {"Giris",
                             {{"ad", T::String}, {"hata", T::String}, {"kasaID", T::Long}, {"kobiID", T::Long}}};
const TSoapClass SektorIndirimClass {"SektorIndirim",
                                     {{"SonAlisverisListe", T::Array, &SonAlisverisListeClass},
                                      {"android_kontrol", T::Boolean},
                                      {"android_versiyon", T::String},
                                      {"hata", T::String},
                                      {"indirimListe", T::Array, &IndirimListeClass},
                                      {"ios_kontrol", T::Boolean},
                                      {"ios_versiyon", T::String}}};
const TSoapClass AlisverisIptalEtClass {"AlisverisIptalEt", {{"hata", T::String}}};
const TSoapClass PuvenixYBakiyeClass {"PuvenixYBakiye", {{"bakiye", T::Double}, {"hata", T::String}}};
const TSoapClass PuvenixYAlisverisIsleClass {"PuvenixYAlisverisIsle", {{"bakiye", T::Double}, {"hata", T::String}}};
const TSoapClass PnrDogrulamaClass {"PnrDogrulama", {{"hata", T::String}, {"pnr", T::String}}};
const TSoapClass UyeIsYeriBilgilerClass {"UyeIsYeriBilgiler",
                                         {{"SonAlisverisListe", T::Array, &SonAlisverisListeClass},
                                          {"hata", T::String},
                                          {"indirimListe", T::Array, &IndirimListeClass}}};

// The parameters of an operation that takes the business's account first.
std::vector<TSoapField> WithAccount(std::initializer_list<TSoapField> Rest)
{
    // Account fields go first, so Bilgi's request becomes kadi, sifre, gsm, which is the order its
    // wrapper passes.
    std::vector<TSoapField> fields {{"kadi", T::String}, {"sifre", T::String}};
    fields.insert(fields.end(), Rest);
    return fields;
}

const TSoapField ParamGsm {"gsm", T::String};
const TSoapField ParamTutar {"tutar", T::Double};
const TSoapField ParamSektorID {"sektorID", T::Int};
const TSoapField ParamKayitYeri {"kayitYeri", T::UnsignedByte};
const TSoapField ParamKod {"kod", T::String};

// Envelope fills fields by position, so each list must match its wrapper's argument order.
// AlisverisBilgi puts kadi and sifre last, ConSifrele takes tip and sifre, and SektorIndirim takes
// only kobiID. These three build their lists by hand instead of using WithAccount.
const std::vector<TPuvenixOperation> Operations {
    {{"AlisverisBilgi", {ParamGsm, ParamTutar, {"kadi", T::String}, {"sifre", T::String}}}, &AlisverisBilgiClass},
    {{"ConSifrele", {{"tip", T::String}, {"sifre", T::String}}}, &ConSifreleClass},
    {{"UyeKayit",
      WithAccount(
          {ParamGsm, {"ad", T::String}, {"soyad", T::String}, {"avantaj", T::Boolean}, ParamTutar, ParamSektorID})},
     &UyeKayitClass},
    {{"UyeKayitSmsOnay",
      WithAccount({ParamGsm,
                   {"ad", T::String},
                   {"soyad", T::String},
                   {"avantaj", T::Boolean},
                   ParamKod,
                   ParamTutar,
                   ParamSektorID,
                   ParamKayitYeri})},
     &UyeKayitSmsOnayClass},
    {{"Kartlar", WithAccount({ParamGsm, ParamTutar, ParamSektorID, {"puan", T::Double}})}, &KartlarClass},
    {{"AlisverisSmsOnay",
      WithAccount({ParamGsm,
                   ParamTutar,
                   ParamSektorID,
                   {"kartID", T::Long},
                   {"puan", T::Double},
                   {"odemetip", T::UnsignedByte}})},
     &AlisverisSmsOnayClass},
    {{"AlisverisSon",
      WithAccount({ParamGsm,
                   ParamTutar,
                   ParamSektorID,
                   {"kartID", T::Long},
                   {"puan", T::Double},
                   {"odemetip", T::UnsignedByte},
                   ParamKod,
                   ParamKayitYeri})},
     &AlisverisSonClass},
    {{"Bilgi", WithAccount({ParamGsm})}, &BilgiClass},
    {{"SifreGonder", WithAccount({ParamGsm, {"tip", T::UnsignedByte}})}, &SifreGonderClass},
    {{"Giris", WithAccount({})}, &GirisClass},
    {{"SektorIndirim", {{"kobiID", T::Long}}}, &SektorIndirimClass},
    {{"AlisverisIptalEt", WithAccount({{"alisverisID", T::Long}})}, &AlisverisIptalEtClass},
    {{"PuvenixYBakiye", WithAccount({ParamGsm, ParamTutar})}, &PuvenixYBakiyeClass},
    {{"PuvenixYAlisverisIsle", WithAccount({ParamGsm, ParamTutar, ParamKod, ParamKayitYeri})},
     &PuvenixYAlisverisIsleClass},
    {{"PnrDogrulama", WithAccount({ParamGsm, ParamKod})}, &PnrDogrulamaClass},
    {{"UyeIsYeriBilgiler", WithAccount({})}, &UyeIsYeriBilgilerClass},
};

// The class of the empty Result carried by failed answers.
const TSoapClass NoClass {"", {}};

// The first child element with the local name; nullptr when there is none or no parent.
const XmlElement* FirstChild(const XmlElement* Parent, const QString& LocalName)
{
    // Tolerating a null parent lets lookups be chained without checks; the first missing level
    // yields nullptr.
    return Parent ? Parent->Child(LocalName) : nullptr;
}

// Only Error is set, so Delivered() is false and Failure() returns this text.
TPuvenixAnswer Failed(const QString& Error)
{
    TPuvenixAnswer answer;
    answer.Error = Error;
    return answer;
}

// The fault's text of a SOAP fault answer; empty when the body is none.
QString FaultText(const XmlElement* Body)
{
    // No Fault element means no fault (empty text). A fault with a blank faultstring still gets a
    // generic non-empty text, so callers can use "non-empty" to mean "was a fault".
    const XmlElement* fault = FirstChild(Body, QStringLiteral("Fault"));
    if (!fault)
        return QString();
    const XmlElement* faultString = fault->Child(QStringLiteral("faultstring"));
    const QString text = faultString ? faultString->Text.trimmed() : QString();
    return text.isEmpty() ? QStringLiteral("SOAP hatası") : text;
}

// The body of an answer envelope; nullptr when the bytes are no document or it has no body.
const XmlElement* EnvelopeBody(const std::optional<XmlElement>& Envelope)
{
    // Also nullptr when ReadXmlAnswer could not parse the bytes, which keeps FaultText usable on
    // any body.
    return Envelope ? Envelope->Child(QStringLiteral("Body")) : nullptr;
}

}  // namespace

// Read from the settings on every call, so a changed account applies without a restart.
TPuvenixHesap ReadPuvenixHesap() { return {ReadIniValue("PUVENIX", "KULLANICIADI"), ReadIniValue("PUVENIX", "SIFRE")}; }

// A failed or default answer still holds a valid object, of the empty class.
TPuvenixAnswer::TPuvenixAnswer()
    : Result(NoClass)
{
}

TPuvenixAnswer::TPuvenixAnswer(const TSoapObject& Value)
    : Result(Value)
{
}

const std::vector<TPuvenixOperation>& PuvenixOperations() { return Operations; }

// Linear, case-sensitive search on the request name; the first match wins.
const TPuvenixOperation* PuvenixOperation(const QString& Name)
{
    for (const TPuvenixOperation& operation : Operations) {
        if (operation.Request.Name == Name)
            return &operation;
    }
    return nullptr;
}

// Built once on first use. The order differs from the definitions: each array element class is
// listed after the class that uses it, for example KartlarList after Kartlar.
const std::vector<const TSoapClass*>& PuvenixClasses()
{
    static const std::vector<const TSoapClass*> classes {&AlisverisBilgiClass,
                                                         &ConSifreleClass,
                                                         &UyeKayitClass,
                                                         &UyeKayitSmsOnayClass,
                                                         &KartlarClass,
                                                         &KartlarListClass,
                                                         &AlisverisSmsOnayClass,
                                                         &AlisverisSonClass,
                                                         &BilgiClass,
                                                         &SifreGonderClass,
                                                         &GirisClass,
                                                         &SektorIndirimClass,
                                                         &SonAlisverisListeClass,
                                                         &IndirimListeClass,
                                                         &AlisverisIptalEtClass,
                                                         &PuvenixYBakiyeClass,
                                                         &PuvenixYAlisverisIsleClass,
                                                         &PnrDogrulamaClass,
                                                         &UyeIsYeriBilgilerClass};
    return classes;
}

IService1::IService1(const QString& Endpoint, const QString& Namespace)
    : m_endpoint(Endpoint)
    , m_namespace(Namespace)
{
}

QByteArray IService1::SoapAction(const QString& Operation) const
{
    // With namespace "N/" and operation "Giris" this gives "N/IService1/Giris". It relies on the
    // trailing "/" that CreateIService1Proxy guarantees.
    return (m_namespace + QStringLiteral("IService1/") + Operation).toUtf8();
}

QByteArray IService1::Envelope(const TPuvenixOperation& Operation, const QVariantList& Parameters) const
{
    TSoapObject request(Operation.Request);
    // Parameters fill fields by index. Extra parameters are ignored, and fields beyond the given
    // parameters are never Set. String values pass through ValidXmlText first; other types go in
    // unchanged.
    for (qsizetype i = 0; i < Parameters.size() && std::size_t(i) < Operation.Request.Fields.size(); ++i) {
        const QVariant& value = Parameters[i];
        request.Set(Operation.Request.Fields[std::size_t(i)].Name,
                    value.typeId() == QMetaType::QString ? QVariant(ValidXmlText(value.toString(), "Puvenix")) : value);
    }
    QByteArray body;
    QXmlStreamWriter xml(&body);
    xml.writeStartDocument();
    // Declares the "s" prefix before the first element so that Envelope and Body carry it.
    xml.writeNamespace(QString::fromLatin1(SoapEnvelopeNs), QStringLiteral("s"));
    xml.writeStartElement(QString::fromLatin1(SoapEnvelopeNs), QStringLiteral("Envelope"));
    xml.writeStartElement(QString::fromLatin1(SoapEnvelopeNs), QStringLiteral("Body"));
    // Makes the contract namespace the default from the operation element down, so it needs no
    // prefix.
    xml.writeDefaultNamespace(m_namespace);
    xml.writeStartElement(m_namespace, Operation.Request.Name);
    request.Write(xml, m_namespace);
    // Closes every element still open (operation, Body, Envelope) and ends the document.
    xml.writeEndDocument();
    return body;
}

TPuvenixAnswer IService1::ReadAnswer(const TPuvenixOperation& Operation, const QByteArray& Body)
{
    // Bytes that cannot be parsed as XML fail here, before any element is looked at.
    const std::optional<XmlElement> envelope = ReadXmlAnswer(Body);
    if (!envelope)
        return Failed(QStringLiteral("Puvenix cevabı okunamadı"));
    const XmlElement* body = EnvelopeBody(envelope);
    // A fault is checked before the result, so a fault body never reaches TSoapObject::Read.
    if (const QString fault = FaultText(body); !fault.isEmpty())
        return Failed(fault);
    // Either level missing (for example, a Response for another operation) falls through to the
    // single "cannot be read" failure below.
    const XmlElement* response = FirstChild(body, Operation.Request.Name + QStringLiteral("Response"));
    const XmlElement* result = FirstChild(response, Operation.Request.Name + QStringLiteral("Result"));
    if (!result)
        return Failed(QStringLiteral("Puvenix cevabı okunamadı"));
    return TPuvenixAnswer(TSoapObject::Read(*Operation.Result, *result));
}

TPuvenixAnswer IService1::Call(const QString& Operation, const QVariantList& Parameters)
{
    // An unknown name or an empty endpoint fails at once, without any network traffic.
    const TPuvenixOperation* operation = PuvenixOperation(Operation);
    if (!operation)
        return Failed(QStringLiteral("Puvenix servisinde böyle bir işlem yok : ") + Operation);
    if (m_endpoint.isEmpty())
        return Failed(QStringLiteral("Puvenix servis adresi ayarlanmamış ([PUVENIX] URL)"));
    // Waits at most PuvenixTimeoutMs and reads at most ServiceAnswerMaxBytes of the answer.
    const HttpPostAnswer answer = PostWithHeaders(
        m_endpoint, Envelope(*operation, Parameters),
        {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", '"' + SoapAction(Operation) + '"'}},
        PuvenixTimeoutMs, ServiceAnswerMaxBytes);
    // Status 0 means no HTTP answer arrived (refused, timed out or similar); the transport's error
    // text is passed on.
    if (answer.Status == 0)
        return Failed(answer.Error);
    if (answer.Status != 200) {
        // A SOAP fault comes with an error status; any other error says only the status.
        const QString fault = FaultText(EnvelopeBody(ReadXmlAnswer(answer.Body)));
        // Without a readable fault the text is only the status, for example "HTTP 500 Internal
        // Server Error".
        return Failed(fault.isEmpty() ? QStringLiteral("HTTP %1 %2").arg(answer.Status).arg(answer.StatusText) : fault);
    }
    // Only a 200 answer is read as a result, even though it may still carry a fault.
    return ReadAnswer(*operation, answer.Body);
}

// Note the argument order: gsm and tutar come before the account, unlike the other wrappers, to
// match its table entry.
TPuvenixAnswer IService1::AlisverisBilgi(const QString& gsm, double tutar, const QString& kadi, const QString& sifre)
{
    return Call(QStringLiteral("AlisverisBilgi"), {gsm, tutar, kadi, sifre});
}

TPuvenixAnswer IService1::ConSifrele(const QString& tip, const QString& sifre)
{
    return Call(QStringLiteral("ConSifrele"), {tip, sifre});
}

TPuvenixAnswer IService1::UyeKayit(const QString& kadi, const QString& sifre, const QString& gsm, const QString& ad,
                                   const QString& soyad, bool avantaj, double tutar, int sektorID)
{
    return Call(QStringLiteral("UyeKayit"), {kadi, sifre, gsm, ad, soyad, avantaj, tutar, sektorID});
}

TPuvenixAnswer IService1::UyeKayitSmsOnay(const QString& kadi, const QString& sifre, const QString& gsm,
                                          const QString& ad, const QString& soyad, bool avantaj, const QString& kod,
                                          double tutar, int sektorID, int kayitYeri)
{
    return Call(QStringLiteral("UyeKayitSmsOnay"),
                {kadi, sifre, gsm, ad, soyad, avantaj, kod, tutar, sektorID, kayitYeri});
}

TPuvenixAnswer IService1::Kartlar(const QString& kadi, const QString& sifre, const QString& gsm, double tutar,
                                  int sektorID, double puan)
{
    return Call(QStringLiteral("Kartlar"), {kadi, sifre, gsm, tutar, sektorID, puan});
}

TPuvenixAnswer IService1::AlisverisSmsOnay(const QString& kadi, const QString& sifre, const QString& gsm, double tutar,
                                           int sektorID, qint64 kartID, double puan, int odemetip)
{
    return Call(QStringLiteral("AlisverisSmsOnay"), {kadi, sifre, gsm, tutar, sektorID, kartID, puan, odemetip});
}

TPuvenixAnswer IService1::AlisverisSon(const QString& kadi, const QString& sifre, const QString& gsm, double tutar,
                                       int sektorID, qint64 kartID, double puan, int odemetip, const QString& kod,
                                       int kayitYeri)
{
    return Call(QStringLiteral("AlisverisSon"),
                {kadi, sifre, gsm, tutar, sektorID, kartID, puan, odemetip, kod, kayitYeri});
}

TPuvenixAnswer IService1::Bilgi(const QString& kadi, const QString& sifre, const QString& gsm)
{
    return Call(QStringLiteral("Bilgi"), {kadi, sifre, gsm});
}

TPuvenixAnswer IService1::SifreGonder(const QString& kadi, const QString& sifre, const QString& gsm, int tip)
{
    return Call(QStringLiteral("SifreGonder"), {kadi, sifre, gsm, tip});
}

TPuvenixAnswer IService1::Giris(const QString& kadi, const QString& sifre)
{
    return Call(QStringLiteral("Giris"), {kadi, sifre});
}

// The only operation that sends no account fields.
TPuvenixAnswer IService1::SektorIndirim(qint64 kobiID) { return Call(QStringLiteral("SektorIndirim"), {kobiID}); }

TPuvenixAnswer IService1::AlisverisIptalEt(const QString& kadi, const QString& sifre, qint64 alisverisID)
{
    return Call(QStringLiteral("AlisverisIptalEt"), {kadi, sifre, alisverisID});
}

TPuvenixAnswer IService1::PuvenixYBakiye(const QString& kadi, const QString& sifre, const QString& gsm, double tutar)
{
    return Call(QStringLiteral("PuvenixYBakiye"), {kadi, sifre, gsm, tutar});
}

TPuvenixAnswer IService1::PuvenixYAlisverisIsle(const QString& kadi, const QString& sifre, const QString& gsm,
                                                double tutar, const QString& kod, int kayitYeri)
{
    return Call(QStringLiteral("PuvenixYAlisverisIsle"), {kadi, sifre, gsm, tutar, kod, kayitYeri});
}

TPuvenixAnswer IService1::PnrDogrulama(const QString& kadi, const QString& sifre, const QString& gsm,
                                       const QString& kod)
{
    return Call(QStringLiteral("PnrDogrulama"), {kadi, sifre, gsm, kod});
}

TPuvenixAnswer IService1::UyeIsYeriBilgiler(const QString& kadi, const QString& sifre)
{
    return Call(QStringLiteral("UyeIsYeriBilgiler"), {kadi, sifre});
}

// With Addr empty, [PUVENIX] URL is trimmed and stripped of trailing slashes before the path is
// added, so "h//" becomes "h/Service1.svc/soap". An unset URL leaves the endpoint empty, and every
// Call then fails with the settings message.
std::unique_ptr<IService1> CreateIService1Proxy(const QString& Addr)
{
    QString endpoint = Addr;
    if (endpoint.isEmpty()) {
        QString host = ReadIniValue("PUVENIX", "URL").trimmed();
        while (host.endsWith(QLatin1Char('/')))
            host.chop(1);
        if (!host.isEmpty())
            endpoint = host + QLatin1String(PuvenixServicePath);
    }
    // A namespace given without a trailing "/" gets one ("urn:x" becomes "urn:x/"), so SoapAction
    // can append "IService1/" directly.
    QString ns = ReadIniValue("PUVENIX", "NAMESPACE").trimmed();
    if (ns.isEmpty())
        ns = QString::fromLatin1(PuvenixDefaultNamespace);
    else if (!ns.endsWith(QLatin1Char('/')))
        ns += QLatin1Char('/');
    return std::make_unique<IService1>(endpoint, ns);
}
