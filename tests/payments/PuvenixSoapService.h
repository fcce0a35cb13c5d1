/*
 * Answer is the one responder the local server calls. It checks the path, SOAPAction, content type
 * and envelope, and records the parsed Call before comparing its parameter names with the
 * Parameters table. It then takes any fault that failNext armed for that operation. Only a request
 * that passes every check and carries the configured account reaches Serve, whose handlers read
 * and change the public members, vouchers and discounts; WithBalance may then put answeredBalance
 * in place of the bakiye field. Each refused request is listed in refused() and answered with a
 * client SOAP fault and HTTP 500.
 */
#pragma once
// Stands in for the Puvenix loyalty-card service on 127.0.0.1: a SOAP 1.1 endpoint at
// "/Service1.svc/soap" that dispatches on the SOAPAction header, refuses a request whose action,
// element names, namespaces or parameter order are not the service's, and records every call.
// It keeps members with their points, the SMS codes it sent, and voucher balances, so that a
// voucher debited twice shows in the balance. The next call of an operation can be answered
// with a service error (`hata`), a SOAP fault, HTTP 500 or nothing at all.

#include "fixtures/LocalHttpServer.h"

#include "core/data/untIniSettings.h"

#include <QDomDocument>
#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

// This one namespace serves as the SOAPAction prefix, the namespace of the operation element and
// of each parameter, and the NAMESPACE setting written for the till; a request that uses any other
// namespace is refused.
inline constexpr char PuvenixTestNamespace[] = "http://puvenix.test/contract/";

class PuvenixSoapService {
public:
    // None answers normally. Hata answers 200 with the hata field, plus bakiye when
    // answeredBalance is set. SoapFault and Http500 both use status 500, the first with a server
    // fault envelope and the second with plain text.
    enum class Fault { None, Hata, SoapFault, Http500, Silent };

    // Kept in members under the gsm text as sent; Register adds one with Puan 0 and Purchase
    // subtracts the puan spent.
    struct Member {
        QString Ad;
        QString Soyad;
        double Puan = 0;
    };
    // Names keeps every parameter, repeats included, so a repeated name fails the order check;
    // Values keeps only the last text for that name, and operator[] gives an empty QString for a
    // name that is absent.
    struct Call {
        QString Operation;
        QStringList Names;  // the parameters in the order they came
        QMap<QString, QString> Values;
        QString operator[](const QString& Name) const { return Values.value(Name); }
    };
    // DiscountsXml writes each entry as an id/oran pair in the UyeIsYeriBilgiler answer.
    struct Discount {
        int Id;
        QString Oran;
    };

    PuvenixSoapService()
    {
        // Sets a default answer of 200 with an empty text/xml body; every request is then routed
        // to Answer.
        server.setAnswer(200, QByteArray(), "text/xml; charset=utf-8");
        server.setResponder([this](const RecordedRequest& request) { return Answer(request); });
    }

    // The host to write to [PUVENIX] URL.
    QString host() const { return server.url(QString()); }
    // The till's settings for this service: its address, namespace and account.
    void WriteTillSettings() const
    {
        // Answer compares kadi and sifre with account and accountPassword, so a case that changes
        // those fields after writing the settings gets the credentials error.
        WriteIniValue("PUVENIX", "URL", host());
        WriteIniValue("PUVENIX", "NAMESPACE", PuvenixTestNamespace);
        WriteIniValue("PUVENIX", "KULLANICIADI", account);
        WriteIniValue("PUVENIX", "SIFRE", accountPassword);
    }
    const QList<Call>& calls() const { return m_calls; }
    // Gives the matching calls in arrival order. This includes calls later refused for wrong
    // parameters, since Answer records a call before checking its order.
    QList<Call> calls(const QString& Operation) const
    {
        QList<Call> found;
        for (const Call& call : m_calls) {
            if (call.Operation == Operation)
                found << call;
        }
        return found;
    }
    // Requests the service could not take (wrong action, names, namespaces or order).
    const QStringList& refused() const { return m_refused; }

    // One pending fault per operation: arming the same operation again replaces the earlier one. A
    // request refused before the fault check does not use it up. The Hata text is used only by
    // Fault::Hata.
    void failNext(const QString& Operation, Fault What, const QString& Hata = QStringLiteral("Servis hatası"))
    {
        m_faults[Operation] = {What, Hata};
    }

    QMap<QString, Member> members;
    QMap<QString, double> vouchers;  // phone → balance
    // When set, the balance every answer gives, as written: what a service sends for a balance it
    // cannot compute ("NaN"), or anything else.
    QString answeredBalance;
    QList<Discount> discounts;
    QString voucherPassword = QStringLiteral("4711");  // sent by SifreGonder tip 3
    QString purchasePassword = QStringLiteral("5566");  // sent by SifreGonder tip 0
    QString registrationCode = QStringLiteral("9182");  // sent by UyeKayit
    QString account = QStringLiteral("kafe01");
    QString accountPassword = QStringLiteral("gizli99");

private:
    struct Pending {
        Fault What = Fault::None;
        QString Hata;
    };
    using Fields = QList<QPair<QString, QString>>;

    // The exact names and order each operation must send. An operation missing from this table is
    // refused, so only AlisverisSon reaches Serve's last branch.
    static const QMap<QString, QStringList>& Parameters()
    {
        static const QMap<QString, QStringList> parameters {
            {"UyeIsYeriBilgiler", {"kadi", "sifre"}},
            {"AlisverisBilgi", {"gsm", "tutar", "kadi", "sifre"}},
            {"UyeKayit", {"kadi", "sifre", "gsm", "ad", "soyad", "avantaj", "tutar", "sektorID"}},
            {"UyeKayitSmsOnay",
             {"kadi", "sifre", "gsm", "ad", "soyad", "avantaj", "kod", "tutar", "sektorID", "kayitYeri"}},
            {"SifreGonder", {"kadi", "sifre", "gsm", "tip"}},
            {"PuvenixYBakiye", {"kadi", "sifre", "gsm", "tutar"}},
            {"PuvenixYAlisverisIsle", {"kadi", "sifre", "gsm", "tutar", "kod", "kayitYeri"}},
            {"AlisverisSon",
             {"kadi", "sifre", "gsm", "tutar", "sektorID", "kartID", "puan", "odemetip", "kod", "kayitYeri"}},
        };
        return parameters;
    }

    // The reason goes into the faultstring exactly as given, and the answer is always status 500.
    std::optional<CannedAnswer> Refuse(const QString& Why)
    {
        m_refused << Why;
        return CannedAnswer {500,
                             Envelope("<s:Fault><faultcode>s:Client</faultcode><faultstring>" + Why.toUtf8()
                                      + "</faultstring></s:Fault>")};
    }

    static QByteArray Envelope(const QByteArray& Body)
    {
        return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + Body
            + "</s:Body></s:Envelope>";
    }

    // The answer as the service's framework writes it: the data classes' fields with the "a:"
    // prefix of the data-contract namespace.
    static QByteArray Result(const QString& Operation, const QByteArray& FieldsXml)
    {
        return Envelope("<" + Operation.toUtf8() + "Response xmlns=\"" + PuvenixTestNamespace + "\"><"
                        + Operation.toUtf8()
                        + "Result xmlns:a=\"http://schemas.datacontract.org/2004/07/AppWcfService\" "
                          "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
                        + FieldsXml + "</" + Operation.toUtf8() + "Result></" + Operation.toUtf8() + "Response>");
    }

    // A value that begins with "<" is the elements of an array, written as they stand.
    static QByteArray Xml(const Fields& Values)
    {
        // A null value becomes a nil element, and an empty but non-null value becomes an empty
        // element: {"ad", QString()} gives <a:ad i:nil="true"/>, while {"hata", ""} gives
        // <a:hata></a:hata>. Other values are HTML-escaped.
        QByteArray xml;
        for (const auto& [name, value] : Values) {
            if (value.isNull())
                xml += "<a:" + name.toUtf8() + " i:nil=\"true\"/>";
            else
                xml += "<a:" + name.toUtf8() + ">" + (value.startsWith('<') ? value : value.toHtmlEscaped()).toUtf8()
                    + "</a:" + name.toUtf8() + ">";
        }
        return xml;
    }

    std::optional<CannedAnswer> Answer(const RecordedRequest& Request)
    {
        // The header is looked up by its lower-case name. Quotes are stripped so that a quoted
        // action and a bare one both match the prefix.
        QByteArray action = Request.headers.value("soapaction");
        action.replace('"', "");
        const QString prefix = QString::fromLatin1(PuvenixTestNamespace) + "IService1/";
        if (Request.path != "/Service1.svc/soap" || !action.startsWith(prefix.toUtf8()))
            return Refuse("unknown address or action: " + QString::fromUtf8(Request.path + " " + action));
        if (Request.headers.value("content-type") != "text/xml; charset=utf-8")
            return Refuse("content type " + QString::fromUtf8(Request.headers.value("content-type")));
        // For example, the action ".../contract/IService1/SifreGonder" leaves "SifreGonder" after
        // the prefix is cut off.
        const QString operation = QString::fromUtf8(action.mid(prefix.toUtf8().size()));
        QDomDocument document;
        // Parsing is namespace-aware so that localName and namespaceURI are filled in for the
        // checks below.
        if (!document.setContent(Request.body, true))
            return Refuse("not XML");
        // The Body must be the envelope's first child element: an envelope whose SOAP Header comes
        // first finds "Header" here and is refused.
        const QDomElement body = document.documentElement().firstChildElement();
        const QDomElement element = body.firstChildElement();
        if (document.documentElement().namespaceURI() != "http://schemas.xmlsoap.org/soap/envelope/"
            || body.localName() != "Body" || element.localName() != operation
            || element.namespaceURI() != PuvenixTestNamespace)
            return Refuse("wrong envelope for " + operation);
        Call call {operation, {}, {}};
        for (QDomElement p = element.firstChildElement(); !p.isNull(); p = p.nextSiblingElement()) {
            if (p.namespaceURI() != PuvenixTestNamespace)
                return Refuse("parameter outside the contract namespace: " + p.localName());
            call.Names << p.localName();
            call.Values[p.localName()] = p.text();
        }
        // The call is recorded before the parameter check, so calls() also shows requests refused
        // for their names or order.
        m_calls << call;
        if (!Parameters().contains(operation) || call.Names != Parameters()[operation])
            return Refuse("parameters of " + operation + ": " + call.Names.join(','));
        // take removes the armed fault so that it hits only one call; when no fault is armed it
        // yields a default Pending, whose What is None.
        const Pending pending = m_faults.take(operation);
        switch (pending.What) {
        case Fault::Silent: return CannedAnswer {200, {}, true};
        case Fault::Http500: return CannedAnswer {500, "Internal error"};
        case Fault::SoapFault:
            return CannedAnswer {500,
                                 Envelope("<s:Fault><faultcode>s:Server</faultcode><faultstring>"
                                          "Sunucu meşgul</faultstring></s:Fault>")};
        // A Hata answer also goes through WithBalance, so answeredBalance adds a bakiye field to a
        // refusal.
        case Fault::Hata: return CannedAnswer {200, Result(operation, Xml(WithBalance({{"hata", pending.Hata}})))};
        case Fault::None: break;
        }
        // Credentials are checked after the armed faults, so a fault is served even for a wrong
        // account. This error answer skips WithBalance.
        if (call["kadi"] != account || call["sifre"] != accountPassword)
            return CannedAnswer {200, Result(operation, Xml({{"hata", "Kullanıcı adı veya şifre hatalı"}}))};
        return CannedAnswer {200, Result(operation, Xml(WithBalance(Serve(call))))};
    }

    // A null answeredBalance leaves the fields as they are, but an empty non-null string still
    // replaces them. Example: Debit's {bakiye "70", hata ""} with "NaN" set becomes {bakiye "NaN",
    // hata ""}. Fields without a bakiye field gain one at the front.
    Fields WithBalance(Fields Values) const
    {
        if (answeredBalance.isNull())
            return Values;
        Values.removeIf([](const auto& field) { return field.first == "bakiye"; });
        Values.prepend({"bakiye", answeredBalance});
        return Values;
    }

    Fields Serve(const Call& C)
    {
        const QString& op = C.Operation;
        if (op == "UyeIsYeriBilgiler")
            return {{"SonAlisverisListe", ""}, {"hata", ""}, {"indirimListe", DiscountsXml()}};
        if (op == "AlisverisBilgi")
            return MemberInfo(C["gsm"]);
        if (op == "UyeKayit")
            return {{"ad", C["ad"]}, {"hata", ""}};
        if (op == "UyeKayitSmsOnay")
            return Register(C);
        if (op == "SifreGonder")
            return {{"hata", ""}};
        if (op == "PuvenixYBakiye")
            return Balance(C);
        if (op == "PuvenixYAlisverisIsle")
            return Debit(C);
        // Only AlisverisSon gets here, because Answer refused every operation missing from
        // Parameters.
        return Purchase(C);
    }

    // The result starts with "<", so Xml writes it as it stands. With no discounts it is empty and
    // gives an empty indirimListe element.
    QString DiscountsXml() const
    {
        QString xml;
        for (const Discount& d : discounts)
            xml += "<a:İndirimListe><a:id>" + QString::number(d.Id) + "</a:id><a:oran>" + d.Oran
                + "</a:oran></a:İndirimListe>";
        return xml;
    }

    Fields MemberInfo(const QString& Gsm) const
    {
        if (!members.contains(Gsm))
            return {{"ad", QString()}, {"hata", "Üye bulunamadı"}, {"puan", "0"}, {"uyeMi", "false"}};
        const Member& m = members[Gsm];
        // QString::number writes 120.0 as "120" and 80.5 as "80.5".
        return {{"ad", m.Ad},       {"gsm", Gsm},     {"hata", ""}, {"puan", QString::number(m.Puan)},
                {"soyad", m.Soyad}, {"uyeMi", "true"}};
    }

    Fields Register(const Call& C)
    {
        // A wrong kod adds no member. The right kod replaces any member already stored under that
        // gsm, resetting Puan to 0.
        if (C["kod"] != registrationCode)
            return {{"hata", "Onay kodu hatalı"}};
        members[C["gsm"]] = {C["ad"], C["soyad"], 0};
        return {{"alisverisID", "0"}, {"hata", ""}};
    }

    Fields Balance(const Call& C) const
    {
        // A tutar containing a comma gets the same answer as an unknown voucher, and the balance
        // is left as it is.
        if (C["tutar"].contains(',') || !vouchers.contains(C["gsm"]))
            return {{"bakiye", "0"}, {"hata", "Çek bulunamadı"}};
        return {{"bakiye", QString::number(vouchers[C["gsm"]])}, {"hata", ""}};
    }

    Fields Debit(const Call& C)
    {
        bool number = false;
        const double tutar = C["tutar"].toDouble(&number);
        if (!number || C["kod"] != voucherPassword || !vouchers.contains(C["gsm"]))
            return {{"bakiye", "0"}, {"hata", "Çek şifresi hatalı"}};
        double& balance = vouchers[C["gsm"]];
        // The small tolerance lets a spend equal to the balance, such as 100 against 100, go
        // through despite rounding.
        if (balance + 1e-9 < tutar)
            return {{"bakiye", QString::number(balance)}, {"hata", "Bakiye yetersiz"}};
        // The debit stays in vouchers, so each repeated call lowers the balance again; this is how
        // a test sees a voucher debited twice.
        balance -= tutar;
        return {{"bakiye", QString::number(balance)}, {"hata", ""}};
    }

    Fields Purchase(const Call& C)
    {
        if (!members.contains(C["gsm"]))
            return {{"hata", "Üye bulunamadı"}};
        // A missing or unreadable puan reads as 0, which needs no purchase password and leaves
        // Puan unchanged.
        const double puan = C["puan"].toDouble();
        if (puan > 0 && C["kod"] != purchasePassword)
            return {{"hata", "Alışveriş şifresi hatalı"}};
        members[C["gsm"]].Puan -= puan;
        return {{"alisverisID", "77"}, {"hata", ""}, {"puan", QString::number(puan)}, {"tutar", C["tutar"]}};
    }

    LocalHttpServer server;
    QList<Call> m_calls;
    QStringList m_refused;
    QMap<QString, Pending> m_faults;
};
