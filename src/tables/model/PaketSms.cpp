/*
 * Checks SMS credit and sends the on-the-road text through two services: TSms talks to the SMS
 * provider, and WebSmsServiceSoap to the web service that reports credit and records each message.
 * SendSms cleans the phone, runs CheckSms, reads the service's credit again and sends. On success
 * it records the message with the credits the provider used and refreshes the caption. Each step's
 * display comes back as a TSmsGosterim that Goster merges, so a later step replaces an earlier
 * message only where it sets one.
 */
#include "tables/model/PaketSms.h"

#include "tables/model/Sms.h"
#include "tables/model/WebSmsService.h"

#include <QRegularExpression>

namespace {

// Blanks are trimmed and anything that is not a whole number counts as 0: " 42 " gives 42, "abc"
// gives 0.
int Sayi(const QString& Metin)
{
    bool ok = false;
    const int n = Metin.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// An answer that begins with "Hata" is error text even though the call itself succeeded; the match
// is case-sensitive.
bool HataCevabi(const QString& Cevap) { return Cevap.left(4) == QLatin1String("Hata"); }

}  // namespace

QString PaketKontorBasligi(const QString& Kontor) { return QStringLiteral("PAKET [KONTÖR : ") + Kontor + u']'; }

QString SmsTelefonu(const QString& TelefonAlani)
{
    // A dash splits only with whitespace on at least one side, so "0532-111" stays whole. "0532
    // 111 22 33 - 0212 444" keeps "0532 111 22 33", which becomes "05321112233".
    static const QRegularExpression ayrac(QStringLiteral("\\s+-\\s*|\\s*-\\s+|[,;/]"));
    static const QRegularExpression bosluk(QStringLiteral("\\s+"));
    QString telefon = TelefonAlani.trimmed().split(ayrac).value(0);
    telefon.remove(bosluk);
    // The order of the prefixes does not change the result; a first number such as "0212…" matches
    // none and yields an empty phone.
    for (const char* onEk : {"05", "5", "905", "+905"}) {
        if (telefon.startsWith(QLatin1String(onEk)))
            return telefon;
    }
    return QString();
}

QString PaketSmsMetni(const QString& MusteriAdi, const QString& Tutar)
{
    return QStringLiteral("Sayın ") + MusteriAdi + QStringLiteral(" Paketiniz Yola Çıkmıştır. Afiyet Olsun. Tutar : ")
        + Tutar;
}

TPaketSms::TPaketSms(QString SmsBaslik, QString SmsSifre)
    : fSmsBaslik(std::move(SmsBaslik))
    , fSmsSifre(std::move(SmsSifre))
{
}

// Only fields the source sets overwrite the target, so an unset Info or Baslik leaves the earlier
// one shown.
void TPaketSms::Goster(TSmsGosterim& Hedef, const TSmsGosterim& Kaynak)
{
    if (Kaynak.Info)
        Hedef.Info = Kaynak.Info;
    if (Kaynak.Baslik)
        Hedef.Baslik = Kaynak.Baslik;
}

// The service's credit after a send: the caption, or why it could not be read.
TSmsGosterim TPaketSms::ServisKontoru(const TSmsAyarlari& Ayarlar) const
{
    const TSoapCevap kontor = WebSmsServiceSoap(Ayarlar).SmsKontor(Ayarlar.ServisSifre, fSmsBaslik, fSmsSifre);
    if (!kontor.Ok())
        return {QStringLiteral("Kelvora Sms Web Servisine Erişimde Hata : ") + kontor.Hata, std::nullopt};
    if (HataCevabi(kontor.Sonuc))
        return {QStringLiteral("Kelvora Sms Servisi ") + kontor.Sonuc, std::nullopt};
    return {std::nullopt, PaketKontorBasligi(kontor.Sonuc)};
}

TSmsKontrolu TPaketSms::CheckSms() const
{
    // Without both settings the default comes back: not sendable, and nothing changes on screen.
    if (fSmsBaslik.isEmpty() || fSmsSifre.isEmpty())
        return {};
    const TSmsAyarlari ayarlar = ReadSmsAyarlari();
    const TSmsCevap saglayici = TSms::KullaniciKrediSorgula(ayarlar);
    if (!saglayici.Ok())
        return {false,
                {QStringLiteral("Sms Şirketinin Web Servisine Erişimde Hata : ") + saglayici.Hata, std::nullopt}};
    const TSoapCevap servis = WebSmsServiceSoap(ayarlar).SmsKontor(ayarlar.ServisSifre, fSmsBaslik, fSmsSifre);
    if (!servis.Ok())
        return {false, {QStringLiteral("Kelvora Sms Web Servisine Erişimde Hata : ") + servis.Hata, std::nullopt}};
    if (HataCevabi(servis.Sonuc))
        return {false, {QStringLiteral("Kelvora Sms Servisi ") + servis.Sonuc, std::nullopt}};
    // Unparsable credits count as 0. A provider credit of 100 against a service credit of 150 is
    // refused.
    if (Sayi(saglayici.Deger) < Sayi(servis.Sonuc))
        return {false, {QStringLiteral("Sms Firmasında Kontör Bakiyesi Yetersiz"), std::nullopt}};
    return {true, {std::nullopt, PaketKontorBasligi(servis.Sonuc)}};
}

// A send counts only when the provider answers with a message id; an answer that is no id is
// the provider's refusal and is shown, and nothing is recorded.
TPaketSms::TGonderim TPaketSms::SendSms(const QString& SmsPhone, const QString& Tutar, const QString& MusteriAdi) const
{
    TGonderim sonuc;
    const QString telefon = SmsTelefonu(SmsPhone);
    if (telefon.isEmpty())
        return sonuc;
    const TSmsKontrolu kontrol = CheckSms();
    // The check's message and caption are kept even when it refuses.
    Goster(sonuc.Gosterim, kontrol.Gosterim);
    if (!kontrol.Gonderilebilir)
        return sonuc;
    const QString mesaj = PaketSmsMetni(MusteriAdi, Tutar);
    const TSmsAyarlari ayarlar = ReadSmsAyarlari();
    const WebSmsServiceSoap servis(ayarlar);
    // The service's credit is read again just before sending; a failure here goes to Hata, the
    // caller's box, not the message line.
    const TSoapCevap kontor = servis.SmsKontor(ayarlar.ServisSifre, fSmsBaslik, fSmsSifre);
    if (!kontor.Ok()) {
        sonuc.Hata = kontor.Hata;
        return sonuc;
    }
    // A credit below 1, or one that is not a number, stops the send.
    if (Sayi(kontor.Sonuc) < 1) {
        sonuc.Gosterim.Info = QStringLiteral("Kontör bakiyeniz yetersiz.!");
        return sonuc;
    }
    const TSmsCevap once = TSms::KullaniciKrediSorgula(ayarlar);
    // The provider's credit before the send is needed to measure the credits used. If reading it
    // fails, that failure stands in for the send's answer, so its error is shown.
    const TSmsCevap gonderim = once.Ok() ? TSms::SendSms(ayarlar, fSmsBaslik, mesaj, {telefon}) : once;
    // Only an answer of digits, with optional surrounding blanks, counts as a message id.
    static const QRegularExpression mesajNo(QStringLiteral("^\\s*(\\d+)\\s*$"));
    const QRegularExpressionMatch no = mesajNo.match(gonderim.Deger);
    if (!gonderim.Ok() || !no.hasMatch()) {
        sonuc.Gosterim.Info
            = QStringLiteral("Sms Gönderiminde Hata : ") + (gonderim.Ok() ? gonderim.Deger.trimmed() : gonderim.Hata);
        return sonuc;
    }
    const TSmsCevap sonra = TSms::KullaniciKrediSorgula(ayarlar);
    // The text has already gone out here, so Gonderildi is set, but without the second credit
    // reading nothing is recorded.
    if (!sonra.Ok()) {
        sonuc.Gosterim.Info = QStringLiteral("Sms Gönderiminde Hata : ") + sonra.Hata;
        sonuc.Gonderildi = true;
        return sonuc;
    }
    sonuc.Gonderildi = true;
    const QString id = no.captured(1);
    // The credits used are the provider's credit before the send minus the credit after it: 500
    // and 498 give 2.
    const TSoapCevap kayit = servis.SmsSave(ayarlar.ServisSifre, fSmsBaslik, fSmsSifre, id.toInt(), mesaj,
                                            Sayi(once.Deger) - Sayi(sonra.Deger), {telefon});
    // A failed save shows just the message id; an answer other than "OK" is appended after it.
    if (!kayit.Ok())
        sonuc.Gosterim.Info = id + QStringLiteral(" ID li Mesaj ");
    else if (kayit.Sonuc != QLatin1String("OK"))
        sonuc.Gosterim.Info = id + QStringLiteral(" ID li Mesaj ") + kayit.Sonuc;
    // The caption is refreshed last; if reading the credit fails, its message replaces the save's.
    Goster(sonuc.Gosterim, ServisKontoru(ayarlar));
    return sonuc;
}
