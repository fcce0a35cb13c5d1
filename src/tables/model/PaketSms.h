#pragma once
// The delivery texts of the table plan: the credit check that the delivery page's caption shows,
// and the text to a customer whose order went on the road. What the plan shows comes back as
// values: its message line, the page's caption, and the one error that goes to the caller's box.

#include "tables/model/SmsAyarlari.h"

#include <QString>

#include <optional>

// What the plan shows after a step: its message line (none: unchanged) and the delivery page's
// caption (none: unchanged).
struct TSmsGosterim {
    std::optional<QString> Info;
    std::optional<QString> Baslik;
};

struct TSmsKontrolu {
    bool Gonderilebilir = false;
    TSmsGosterim Gosterim;
};

// The phone to text: the first number of the field (a card may hold several, "0532 111 22 33 -
// 0212 …"), blanks removed; empty when it is not a mobile number ("05", "5", "905", "+905").
QString SmsTelefonu(const QString& TelefonAlani);

// "Sayın " + name + " Paketiniz Yola Çıkmıştır. Afiyet Olsun. Tutar : " + amount.
QString PaketSmsMetni(const QString& MusteriAdi, const QString& Tutar);

class TPaketSms {
public:
    // SmsBaslik and SmsSifre: [SETTINGS] SMSBASLIK and SMSSIFRE, read by the caller.
    TPaketSms(QString SmsBaslik, QString SmsSifre);

    // Whether texts can be sent now: both settings set, the provider's and the service's credit
    // read, and the provider holding at least the service's credit.
    TSmsKontrolu CheckSms() const;

    struct TGonderim {
        TSmsGosterim Gosterim;
        std::optional<QString> Hata;  // the service's credit could not be read before sending
        bool Gonderildi = false;
    };
    // Texts the delivery message to the customer's phone; nothing for an empty or landline phone.
    TGonderim SendSms(const QString& SmsPhone, const QString& Tutar, const QString& MusteriAdi) const;

private:
    static void Goster(TSmsGosterim& Hedef, const TSmsGosterim& Kaynak);
    TSmsGosterim ServisKontoru(const TSmsAyarlari& Ayarlar) const;

    QString fSmsBaslik;
    QString fSmsSifre;
};

// "PAKET [KONTÖR : " + credit + "]".
QString PaketKontorBasligi(const QString& Kontor);
