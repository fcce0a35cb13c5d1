#pragma once
// The Pavo terminal's end of day: its answer read into records, and stored as one end of day
// with a row per acquirer and a row per card summary. The store is one transaction, so a
// failure leaves nothing behind for a retry to double.

#include "platform/Currency.h"

#include <QDateTime>
#include <QList>
#include <QString>

struct TSummary {
    QString OperationName;
    QString TransactionCount;
    QString TotalAmount;
};

struct TCardTotal {
    QString Currency;
    QString TransactionCount;
    QString TotalAmount;
};

struct TTransaction {
    QString OperationName, TransactionNo, Stan, Date, Time, DateTime, Amount, CardNo, AuthorizationCode, CardTitle;
};

struct TCardTransaction {
    QString Title;
    QList<TTransaction> Transactions;
    QList<TSummary> summaries;
};

struct TAcquirer {
    QString AcquirerId, AcquirerName, AcquirerMerchantId, AcquirerTerminalId;
    bool HasCard = false;
    QList<TCardTransaction> CardTransactions;
    QList<TCardTotal> CardTotals;
};

struct TEodData {
    QString IsyeriSlipIsim, IsyeriSlipAdres, TCKimlikNo, VergiDairesiIsim, VergiNo, SerialNo, BatchNo, DateTime;
    QList<TAcquirer> Acquirers;
    QList<TCardTotal> GrandTotals;
};

struct TMYTransactionHandle {
    QString SerialNumber, Fingerprint, TransactionDate;
    int TransactionSequence = 0;
};

struct TPosGunSonu {
    bool HasError = false;
    QString ErrorCode;
    QString Message;
    TMYTransactionHandle TransactionHandle;
    TEodData Data;
};

// The whole end-of-day answer; raises std::runtime_error when it cannot be read.
TPosGunSonu ParsePosGunSonu(const QString& AnswerText);
// "dd.MM.yyyy HH:mm…" read by position, seconds 0; raises when it is not a date and time.
QDateTime GunSonuTarihSaat(const QString& Text);
// A summary's total ("12.345,60 TL", "+1.250,00"); 0 when unreadable.
Currency GunSonuTutar(const QString& Text);
// Stores the end of day on the branch connection in one transaction; the new end of day's id.
// Raises (with nothing stored) when the database refuses.
int StorePosGunSonu(const TPosGunSonu& GunSonu);
