#pragma once
// The SMS service that keeps the business's credit and records every message sent: SOAP 1.2,
// document style, UTF-8, over HTTP POST to "/WebSmsService.asmx" at the service's address. The
// action of an operation is the service namespace followed by the operation's name. Its address,
// namespace and password are settings (SmsAyarlari.h). Calls never raise: a refused connection,
// an HTTP error, a fault or an answer that cannot be read comes back as Hata.

#include "tables/model/SmsAyarlari.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

inline constexpr char WebSmsServicePath[] = "/WebSmsService.asmx";

// An argument's wire type; a string array is written as `ArrayOfString3` (one "string" child per
// item) in the service namespace.
enum class TSoapTipi { String, Int, ArrayOfString3 };

struct TSoapArguman {
    const char* Ad;
    TSoapTipi Tip;
};

// An operation of the interface `WebSmsServiceSoap` (port `WebSmsServiceSoap12` of service
// `WebSmsService`) as the plan calls it: its name and its arguments in order.
struct TSoapIslemi {
    const char* Ad;
    std::vector<TSoapArguman> Argumanlar;
};

// The interface's operations the program uses.
const std::vector<TSoapIslemi>& WebSmsServiceIslemleri();

// One argument's value: text (for String and Int) or the items of an array.
struct TSoapDeger {
    QString Metin;
    QStringList Liste;
};

struct TSoapCevap {
    QString Sonuc;  // the operation's result text
    QString Hata;  // why no result came
    bool Ok() const { return Hata.isEmpty(); }
};

// The request envelope of an operation; the arguments in the operation's order.
QByteArray SoapZarfi(const QString& Namespace, const TSoapIslemi& Islem, const std::vector<TSoapDeger>& Degerler);
// The result text of the operation's answer envelope, or the fault's reason.
TSoapCevap SoapCevabi(const QByteArray& Zarf, const QString& Islem);

class WebSmsServiceSoap {
public:
    explicit WebSmsServiceSoap(TSmsAyarlari Ayarlar);

    TSoapCevap SmsKontor(const QString& Sifre, const QString& SmsBaslik, const QString& SmsSifre) const;
    TSoapCevap SmsSave(const QString& Sifre, const QString& SmsBaslik, const QString& SmsSifre, int MesajID,
                       const QString& Mesaj, int Kontor, const QStringList& Phones) const;

private:
    TSoapCevap Cagir(const char* Islem, const std::vector<TSoapDeger>& Degerler) const;

    TSmsAyarlari fAyarlar;
};

// The service interface at the address of the settings, or at Addr when it is given.
WebSmsServiceSoap GetWebSmsServiceSoap(const QString& Addr = QString());
