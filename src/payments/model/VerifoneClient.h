#pragma once
// The client of the Verifone card terminal: builds the library's arguments (date "yyMMdd", a
// 32-digit transaction id, the amount with a point and two decimals, the sale type), leaves
// each raw answer in "PosResponse.Txt" beside the program and reads the answer back. Nothing
// raises: a refusal or a library failure comes back as Error with the message.

#include "payments/model/VerifoneLibrary.h"

#include "platform/Currency.h"

#include <QDate>
#include <QStringList>

#include <optional>

struct TVerifonePaymentResponse {
    QString Message;
    bool Error = false;
    QStringList SlipData;
    QString AcquirerId;
    // What the terminal says it charged; none when the answer names no amount.
    std::optional<Currency> CekilenTutar;
};

using TVerifoneCancelResponse = TVerifonePaymentResponse;

struct TVerifonePerformResponse {
    QString Message;
    bool Error = false;
};

// Waits between the end of day of two terminals (through the time service).
inline constexpr int VerifoneGunSonuAraMs = 1000;

class TVerifoneVerEvozaZiza {
public:
    explicit TVerifoneVerEvozaZiza(IVerifoneLibrary& Library)
        : m_library(Library)
    {
    }

    TVerifonePaymentResponse Payment(bool IsPuan, int TaksitSayisi, Currency Tutar) const;
    TVerifoneCancelResponse Iptal(const QString& BatchNo, const QString& StanNo, const QString& BankId,
                                  Currency Tutar) const;
    // The end of day of every payment type with a bank code and [KREDI] ISPOS "1", stopping
    // at the first refusal.
    TVerifonePerformResponse Perform() const;

    static QString DateText(QDate Date);
    static QString NewGuidText();
    static QString AmountText(Currency Tutar);
    static QString SaleType(bool IsPuan, int TaksitSayisi);

private:
    IVerifoneLibrary& m_library;
};
