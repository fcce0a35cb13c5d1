#pragma once
// The SMS provider: XML over HTTP POST on one account. The credit query and the send, each on
// its own request; a failure comes back as "Error on request: \r\n" + why, never raised.
// Requests are written by an XML writer on one line without a declaration, so a customer's
// name with "&" or "<" reaches the receiver as it is.

#include "tables/model/SmsAyarlari.h"

#include <QString>
#include <QStringList>

struct TSmsCevap {
    QString Deger;  // the answer's value when Hata is empty
    QString Hata;  // "Error on request: \r\n" + why
    bool Ok() const { return Hata.isEmpty(); }
};

class TSms {
public:
    // The account's credit as a decimal integer text: the answer up to its first carriage
    // return, 0 when that is not a number or the answer has no carriage return.
    static TSmsCevap KullaniciKrediSorgula(const TSmsAyarlari& Ayarlar);
    // Sends one message to the numbers (joined with ","); the answer with every "ID:" removed.
    static TSmsCevap SendSms(const TSmsAyarlari& Ayarlar, const QString& SmsBaslik, const QString& Mesaj,
                             const QStringList& ArrPhone);

    // The request documents, as posted.
    static QByteArray KrediIstegi(const TSmsAyarlari& Ayarlar);
    static QByteArray GonderimIstegi(const TSmsAyarlari& Ayarlar, const QString& SmsBaslik, const QString& Mesaj,
                                     const QStringList& ArrPhone);
};

// The first line of a credit answer as a number: 0 without a carriage return or when not a
// number.
int KrediCevabi(const QString& Cevap);
