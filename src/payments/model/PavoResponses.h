#pragma once
// What the Pavo terminal's web service answers, as the sales screen reads it. Every answer
// carries the error flag, a message and the transaction handle; sale, cancel, mediator and
// card-payment answers carry data that may be absent. A client fills these and never raises.

#include "platform/Currency.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct TTransactionHandle {
    QString Fingerprint;
    QString SerialNumber;
    QDateTime TransactionDate;  // UTC
    int TransactionSequence = 0;
};

struct TPavoResponse {
    // The service's answer came and was read; false when the request could not be delivered,
    // no answer came or what came could not be read.
    bool Answered = false;
    bool HasAbondon = false;
    bool HasError = false;
    QString Message;
    TTransactionHandle TransactionHandle;
};

using TPairingResponse = TPavoResponse;

struct TCompleteSalePayment {
    int StatusId = 0;
    int SaleId = 0;
    QString AcquirerName;
    QString AuthorizationCode;
    int MerchantId = 0;
    int PaymentTypeId = 0;
    QString AcquirerId;
    int OperationTypeId = 0;
    QString TransactionNo;
    int PaymentId = 0;
    QString AcquirerTransaction;
    Currency PaymentAmount;
    QString CardNo;
    int PaymentMediatorId = 0;
    QString BatchNo;
    QString CardBrandText;
};

struct TCompleteSaleResponseData {
    QString InvoiceNo;
    QString DocumentNo;
    QString InvoiceTypeName;
    int InvoiceTypeId = 0;
    int StatusId = 0;
    QList<TCompleteSalePayment> AddedPayments;
    int TerminalId = 0;
    QString SaleNumber;
};

// The answer of "/CompleteSale", "/GetSaleResult" and "/AbandonSuspendedSale".
struct TCompleteSaleResponse : TPavoResponse {
    std::optional<TCompleteSaleResponseData> Data;
};

struct TCancelSaleResponseData {
    QList<TCompleteSalePayment> AddedPayments;
    QString InvoiceNo;
    QString DocumentNo;  // the terminal's order number of the sale
    int StatusId = 0;
    int TerminalId = 0;
    QString SaleNumber;
};

struct TCancelSaleResponse : TPavoResponse {
    std::optional<TCancelSaleResponseData> Data;
};

struct TPaymentMediator {
    QString Name;
    int Id = 0;
};

struct TPaymentMediatorResponse : TPavoResponse {
    std::optional<QList<TPaymentMediator>> Data;
};

// The answer of "/PerformEOD", "/CreateReport" and "/PrintOut".
struct TPerformResponse : TPavoResponse {
    QStringList Resimler;
    int GunSonuId = 0;  // the stored end of day
};

// The card payment of "/StartPayment".
struct TPaymentResponseData {
    QString AcquirerId;
    QString AcquirerName;
    Currency Amount;
    QString AuthorizationCode;
    QString BatchNo;
    QString CardBrandText;
    QString CardNo;
    int InstallmentCount = 0;
    bool IsSuccessful = false;
    QString Stan;
    int Status = 0;
    QString StatusText;
    QString TransactionNo;
};

struct TPaymentResponse : TPavoResponse {
    std::optional<TPaymentResponseData> Data;
};
