#include "tables/model/WebSmsService.h"

#include "core/net/XmlAnswer.h"
#include "core/net/untHttpClients.h"
#include "platform/ValidText.h"

#include <QXmlStreamWriter>

#include <algorithm>
#include <optional>

namespace {

constexpr char Soap12Namespace[] = "http://www.w3.org/2003/05/soap-envelope";

const TSoapIslemi& Islem(const char* Ad)
{
    const auto& islemler = WebSmsServiceIslemleri();
    return *std::find_if(islemler.begin(), islemler.end(),
                         [&](const TSoapIslemi& i) { return qstrcmp(i.Ad, Ad) == 0; });
}

// The first element below Parent with the local name, at any depth; nullptr without a parent.
const XmlElement* Eleman(const XmlElement* Parent, const QString& LocalName)
{
    return Parent ? Parent->Find(LocalName) : nullptr;
}

}  // namespace

const std::vector<TSoapIslemi>& WebSmsServiceIslemleri()
{
    static const std::vector<TSoapIslemi> islemler {
        {"SmsKontor",
         {{"Sifre", TSoapTipi::String}, {"SmsBaslik", TSoapTipi::String}, {"SmsSifre", TSoapTipi::String}}},
        {"SmsSave",
         {{"Sifre", TSoapTipi::String},
          {"SmsBaslik", TSoapTipi::String},
          {"SmsSifre", TSoapTipi::String},
          {"MesajID", TSoapTipi::Int},
          {"Mesaj", TSoapTipi::String},
          {"Kontor", TSoapTipi::Int},
          {"Phones", TSoapTipi::ArrayOfString3}}},
    };
    return islemler;
}

QByteArray SoapZarfi(const QString& Namespace, const TSoapIslemi& Islem, const std::vector<TSoapDeger>& Degerler)
{
    QByteArray body;
    QXmlStreamWriter w(&body);
    w.writeStartDocument();
    w.writeNamespace(QString::fromLatin1(Soap12Namespace), QStringLiteral("soap12"));
    w.writeStartElement(QString::fromLatin1(Soap12Namespace), QStringLiteral("Envelope"));
    w.writeStartElement(QString::fromLatin1(Soap12Namespace), QStringLiteral("Body"));
    w.writeDefaultNamespace(Namespace);
    w.writeStartElement(Namespace, QString::fromLatin1(Islem.Ad));
    for (size_t i = 0; i < Islem.Argumanlar.size() && i < Degerler.size(); ++i) {
        const TSoapArguman& a = Islem.Argumanlar[i];
        if (a.Tip != TSoapTipi::ArrayOfString3) {
            w.writeTextElement(Namespace, QString::fromLatin1(a.Ad), ValidXmlText(Degerler[i].Metin, "SOAP"));
            continue;
        }
        w.writeStartElement(Namespace, QString::fromLatin1(a.Ad));
        for (const QString& item : Degerler[i].Liste)
            w.writeTextElement(Namespace, QStringLiteral("string"), ValidXmlText(item, "SOAP"));
        w.writeEndElement();
    }
    w.writeEndDocument();
    return body;
}

TSoapCevap SoapCevabi(const QByteArray& Zarf, const QString& Islem)
{
    const std::optional<XmlElement> zarf = ReadXmlAnswer(Zarf);
    if (!zarf)
        return {QString(), QStringLiteral("SMS servisinin cevabı okunamadı")};
    // The body is looked for from the document element itself on.
    const XmlElement* body = zarf->Name == QLatin1String("Body") ? &*zarf : zarf->Find(QStringLiteral("Body"));
    if (const XmlElement* fault = Eleman(body, QStringLiteral("Fault"))) {
        // A fault is a failure even when its reason says nothing.
        const XmlElement* text = fault->Find(QStringLiteral("Text"));
        const QString reason = text ? text->Text.trimmed() : QString();
        return {QString(), reason.isEmpty() ? QStringLiteral("SMS servisi hata bildirdi") : reason};
    }
    const XmlElement* result = Eleman(body, Islem + QStringLiteral("Result"));
    if (!result)
        return {QString(), QStringLiteral("SMS servisinin cevabında %1Result yok").arg(Islem)};
    return {result->Text, QString()};
}

WebSmsServiceSoap::WebSmsServiceSoap(TSmsAyarlari Ayarlar)
    : fAyarlar(std::move(Ayarlar))
{
}

TSoapCevap WebSmsServiceSoap::Cagir(const char* Ad, const std::vector<TSoapDeger>& Degerler) const
{
    if (fAyarlar.ServisAdresi.isEmpty() || fAyarlar.ServisNamespace.isEmpty())
        return {QString(), QStringLiteral("SMS servis adresi ayarlanmamış")};
    const TSoapIslemi& islem = Islem(Ad);
    const QByteArray action = (fAyarlar.ServisNamespace + QString::fromLatin1(islem.Ad)).toUtf8();
    const HttpPostAnswer cevap
        = PostWithHeaders(fAyarlar.ServisAdresi + QString::fromLatin1(WebSmsServicePath),
                          SoapZarfi(fAyarlar.ServisNamespace, islem, Degerler),
                          {{"Content-Type", "application/soap+xml; charset=utf-8; action=\"" + action + "\""}},
                          SmsTimeoutMs, ServiceAnswerMaxBytes);
    if (cevap.Status == 0)
        return {QString(), cevap.Error};
    // A fault comes with status 500 and says why in its reason.
    TSoapCevap sonuc = SoapCevabi(cevap.Body, QString::fromLatin1(islem.Ad));
    if (sonuc.Ok() && cevap.Status != 200)
        return {QString(), QStringLiteral("HTTP %1 %2").arg(cevap.Status).arg(cevap.StatusText)};
    if (!sonuc.Ok() && cevap.Status != 200 && cevap.Status != 500)
        sonuc.Hata = QStringLiteral("HTTP %1 %2").arg(cevap.Status).arg(cevap.StatusText);
    return sonuc;
}

TSoapCevap WebSmsServiceSoap::SmsKontor(const QString& Sifre, const QString& SmsBaslik, const QString& SmsSifre) const
{
    return Cagir("SmsKontor", {{Sifre, {}}, {SmsBaslik, {}}, {SmsSifre, {}}});
}

TSoapCevap WebSmsServiceSoap::SmsSave(const QString& Sifre, const QString& SmsBaslik, const QString& SmsSifre,
                                      int MesajID, const QString& Mesaj, int Kontor, const QStringList& Phones) const
{
    return Cagir("SmsSave",
                 {{Sifre, {}},
                  {SmsBaslik, {}},
                  {SmsSifre, {}},
                  {QString::number(MesajID), {}},
                  {Mesaj, {}},
                  {QString::number(Kontor), {}},
                  {QString(), Phones}});
}

WebSmsServiceSoap GetWebSmsServiceSoap(const QString& Addr)
{
    TSmsAyarlari ayarlar = ReadSmsAyarlari();
    if (!Addr.isEmpty())
        ayarlar.ServisAdresi = Addr;
    return WebSmsServiceSoap(std::move(ayarlar));
}
