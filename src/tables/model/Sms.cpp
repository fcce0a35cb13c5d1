/*
 * Builds the SMS provider's XML requests and posts them. Gonder turns every failure (no address,
 * no answer, a non-2xx status) into TSmsCevap's Hata text. Each public call builds its body, posts
 * it through Gonder and reshapes the answer only on success.
 */
#include "tables/model/Sms.h"

#include "core/net/untHttpClients.h"
#include "platform/ValidText.h"

#include <QXmlStreamWriter>

namespace {

const QString IstekHatasi = QStringLiteral("Error on request: \r\n");

// One document on one line: no declaration, no indentation, texts escaped by the writer.
class SmsBelgesi {
public:
    // fWriter writes into fBody, which is declared first so that it exists when the writer is
    // built. The root element opens here, so Bitir must be called once, last, to close it.
    explicit SmsBelgesi(const QString& Kok)
        : fWriter(&fBody)
    {
        fWriter.writeStartElement(Kok);
    }
    SmsBelgesi& Alan(const QString& Ad, const QString& Deger)
    {
        // ValidXmlText replaces characters that XML cannot hold before the writer escapes the
        // rest.
        fWriter.writeTextElement(Ad, ValidXmlText(Deger, "SMS"));
        return *this;
    }
    QByteArray Bitir()
    {
        fWriter.writeEndElement();
        return fBody;
    }

private:
    QByteArray fBody;
    QXmlStreamWriter fWriter;
};

TSmsCevap Gonder(const TSmsAyarlari& Ayarlar, const QByteArray& Govde)
{
    // An empty address is refused before any network call.
    if (Ayarlar.SaglayiciAdresi.isEmpty())
        return {QString(), IstekHatasi + QStringLiteral("SMS firmasının adresi ayarlanmamış")};
    const HttpPostAnswer cevap
        = PostWithHeaders(Ayarlar.SaglayiciAdresi, Govde, {{"Content-Type", "application/xml; charset=utf-8"}},
                          SmsTimeoutMs, ServiceAnswerMaxBytes);
    // Status 0 is taken as no HTTP answer at all, and the client's Error text is reported.
    if (cevap.Status == 0)
        return {QString(), IstekHatasi + cevap.Error};
    if (cevap.Status < 200 || cevap.Status >= 300)
        return {QString(), IstekHatasi + QStringLiteral("HTTP %1 %2").arg(cevap.Status).arg(cevap.StatusText)};
    return {QString::fromUtf8(cevap.Body), QString()};
}

}  // namespace

int KrediCevabi(const QString& Cevap)
{
    // "1250\r\n" gives 1250; "1250" without a carriage return, or "abc\r", gives 0.
    const qsizetype cr = Cevap.indexOf(u'\r');
    if (cr < 0)
        return 0;
    bool ok = false;
    const int kredi = Cevap.left(cr).toInt(&ok);
    return ok ? kredi : 0;
}

QByteArray TSms::KrediIstegi(const TSmsAyarlari& Ayarlar)
{
    return SmsBelgesi(QStringLiteral("MainReportRoot"))
        .Alan(QStringLiteral("UserName"), Ayarlar.SaglayiciKullanici)
        .Alan(QStringLiteral("PassWord"), Ayarlar.SaglayiciSifre)
        .Alan(QStringLiteral("Action"), QStringLiteral("4"))
        .Bitir();
}

QByteArray TSms::GonderimIstegi(const TSmsAyarlari& Ayarlar, const QString& SmsBaslik, const QString& Mesaj,
                                const QStringList& ArrPhone)
{
    return SmsBelgesi(QStringLiteral("MainmsgBody"))
        .Alan(QStringLiteral("UserName"), Ayarlar.SaglayiciKullanici)
        .Alan(QStringLiteral("PassWord"), Ayarlar.SaglayiciSifre)
        .Alan(QStringLiteral("Action"), QStringLiteral("0"))
        .Alan(QStringLiteral("Mesgbody"), Mesaj)
        .Alan(QStringLiteral("Numbers"), ArrPhone.join(u','))
        .Alan(QStringLiteral("Originator"), SmsBaslik)
        .Alan(QStringLiteral("SDate"), QString())
        .Bitir();
}

TSmsCevap TSms::KullaniciKrediSorgula(const TSmsAyarlari& Ayarlar)
{
    TSmsCevap cevap = Gonder(Ayarlar, KrediIstegi(Ayarlar));
    if (cevap.Ok())
        cevap.Deger = QString::number(KrediCevabi(cevap.Deger));
    return cevap;
}

TSmsCevap TSms::SendSms(const TSmsAyarlari& Ayarlar, const QString& SmsBaslik, const QString& Mesaj,
                        const QStringList& ArrPhone)
{
    TSmsCevap cevap = Gonder(Ayarlar, GonderimIstegi(Ayarlar, SmsBaslik, Mesaj, ArrPhone));
    if (cevap.Ok())
        cevap.Deger.remove(QStringLiteral("ID:"));
    return cevap;
}
