#pragma once
// The Puvenix loyalty and meal-voucher card service: the SOAP 1.1 interface `IService1`, its
// sixteen operations and the data classes of its answers, all described by tables (SoapObject.h).
// The service's address and contract namespace are the till's settings ([PUVENIX] URL, the
// service's host, and NAMESPACE); nothing is built in. Every call is synchronous, waits at most
// PuvenixTimeoutMs (scaled by TimeService) and never raises: a refused connection, an HTTP error,
// a SOAP fault, no answer or an answer that cannot be read comes back as the answer's Error. The
// service's own error text is the answer's `hata` (empty = done). Neither the request body nor
// the account's password ever reaches a log or an error text.

#include "payments/model/SoapObject.h"

#include <QString>

#include <memory>

inline constexpr int PuvenixTimeoutMs = 30000;
// Where a member registers or buys (`kayitYeri`): at a till, or with a meal voucher.
inline constexpr int PuvenixKayitYeriKasa = 5;
inline constexpr int PuvenixKayitYeriYemekCeki = 0;

// The data-contract namespace of the data classes.
inline constexpr char PuvenixDataNamespace[] = "http://schemas.datacontract.org/2004/07/AppWcfService";
// The contract namespace when [PUVENIX] NAMESPACE is not set (the service framework's own).
inline constexpr char PuvenixDefaultNamespace[] = "http://tempuri.org/";
// The path of the service at its host.
inline constexpr char PuvenixServicePath[] = "/Service1.svc/soap";

// The business's account at the service, [PUVENIX] KULLANICIADI and SIFRE, read anew for every
// call (empty when missing).
struct TPuvenixHesap {
    QString Kadi;
    QString Sifre;
};
TPuvenixHesap ReadPuvenixHesap();

// One answer: the object of the operation's class, or Error with the cause when none came.
struct TPuvenixAnswer {
    TPuvenixAnswer();
    explicit TPuvenixAnswer(const TSoapObject& Value);

    QString Error;
    TSoapObject Result;

    bool Delivered() const { return Error.isEmpty(); }
    // The service's error text of a delivered answer.
    QString Hata() const { return Delivered() ? Result.Text("hata") : QString(); }
    // Why the call did not go through: the cause of a failed call, else the service's error text.
    QString Failure() const { return Delivered() ? Hata() : Error; }
};

// An operation: its name, its parameters (in order, with their wire types) and its answer's class.
struct TPuvenixOperation {
    TSoapClass Request;
    const TSoapClass* Result;
};

// The operations in the interface's order, and the data classes; nullptr for an unknown name.
const std::vector<TPuvenixOperation>& PuvenixOperations();
const TPuvenixOperation* PuvenixOperation(const QString& Name);
const std::vector<const TSoapClass*>& PuvenixClasses();

class IService1 {
public:
    // Endpoint: the service's full address; Namespace: the contract namespace (ending in "/").
    IService1(const QString& Endpoint, const QString& Namespace);

    TPuvenixAnswer AlisverisBilgi(const QString& gsm, double tutar, const QString& kadi, const QString& sifre);
    TPuvenixAnswer ConSifrele(const QString& tip, const QString& sifre);
    TPuvenixAnswer UyeKayit(const QString& kadi, const QString& sifre, const QString& gsm, const QString& ad,
                            const QString& soyad, bool avantaj, double tutar, int sektorID);
    TPuvenixAnswer UyeKayitSmsOnay(const QString& kadi, const QString& sifre, const QString& gsm, const QString& ad,
                                   const QString& soyad, bool avantaj, const QString& kod, double tutar, int sektorID,
                                   int kayitYeri);
    TPuvenixAnswer Kartlar(const QString& kadi, const QString& sifre, const QString& gsm, double tutar, int sektorID,
                           double puan);
    TPuvenixAnswer AlisverisSmsOnay(const QString& kadi, const QString& sifre, const QString& gsm, double tutar,
                                    int sektorID, qint64 kartID, double puan, int odemetip);
    TPuvenixAnswer AlisverisSon(const QString& kadi, const QString& sifre, const QString& gsm, double tutar,
                                int sektorID, qint64 kartID, double puan, int odemetip, const QString& kod,
                                int kayitYeri);
    TPuvenixAnswer Bilgi(const QString& kadi, const QString& sifre, const QString& gsm);
    TPuvenixAnswer SifreGonder(const QString& kadi, const QString& sifre, const QString& gsm, int tip);
    TPuvenixAnswer Giris(const QString& kadi, const QString& sifre);
    TPuvenixAnswer SektorIndirim(qint64 kobiID);
    TPuvenixAnswer AlisverisIptalEt(const QString& kadi, const QString& sifre, qint64 alisverisID);
    TPuvenixAnswer PuvenixYBakiye(const QString& kadi, const QString& sifre, const QString& gsm, double tutar);
    TPuvenixAnswer PuvenixYAlisverisIsle(const QString& kadi, const QString& sifre, const QString& gsm, double tutar,
                                         const QString& kod, int kayitYeri);
    TPuvenixAnswer PnrDogrulama(const QString& kadi, const QString& sifre, const QString& gsm, const QString& kod);
    TPuvenixAnswer UyeIsYeriBilgiler(const QString& kadi, const QString& sifre);

    // Any operation by name with its parameters in the table's order.
    TPuvenixAnswer Call(const QString& Operation, const QVariantList& Parameters);

    // The request of an operation as it goes on the wire, and its SOAP action.
    QByteArray Envelope(const TPuvenixOperation& Operation, const QVariantList& Parameters) const;
    QByteArray SoapAction(const QString& Operation) const;
    // Reads an answer of the operation; the error text when it is a fault or cannot be read.
    static TPuvenixAnswer ReadAnswer(const TPuvenixOperation& Operation, const QByteArray& Body);

private:
    QString m_endpoint;
    QString m_namespace;
};

// A new proxy for one action. Addr empty: [PUVENIX] URL + "/Service1.svc/soap"; otherwise the
// full address. The contract namespace is [PUVENIX] NAMESPACE (or the framework's default).
std::unique_ptr<IService1> CreateIService1Proxy(const QString& Addr = QString());
