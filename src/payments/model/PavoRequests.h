#pragma once
// The request bodies of the Pavo terminal's web service, members in the order the service
// reads them. Every body that carries a transaction handle takes the next number of the
// till's transaction sequence, answered or not.

#include "payments/model/OrderedJson.h"
#include "payments/model/PavoTill.h"

#include "platform/Currency.h"

#include <QDateTime>
#include <QString>

// The fixed fingerprint every handle carries.
inline constexpr const char* PavoFingerprint = "zent";

// [PAVO] ISLEMNUMARASI + 1 (an empty or unreadable value counts as 1), written back at once.
int NextTransactionSequence();
// The local time as XML Schema dateTime text; exactly the suffix "+03:00" is taken off.
QString PavoTransactionDate(const QDateTime& Time);
// The handle object: serial number, date, sequence, fingerprint.
QString TransactionHandleJson(const QString& SeriNo, const QDateTime& Time, int Sequence);
// The receipt-image settings of the 80 mm paper.
QString ReceiptInformationJson();

class TPavoRequests {
public:
    explicit TPavoRequests(const PavoTill& Till)
        : m_till(Till)
    {
    }

    // Pairing and the mediator list: the handle alone.
    QString TransactionHandleRequest() const;
    QString GetSaleRequest(const QString& OrderNo) const;
    QString CancelSaleRequest(const QString& InvoiceNo, const QString& OrderNo) const;
    QString AbandonRequest(const QString& InvoiceNo, const QString& OrderNo) const;
    QString PerformRequest() const;
    QString PaymentRequest(int TaksitSayisi, Currency Tutar, bool IsPuan, bool IsPrint) const;
    QString ReportRequest(const QString& ReportType) const;
    QString PrintRequest(const QString& InvoiceNo) const;

private:
    QString Handle() const;
    QString WithSale(const QString& SaleJson) const;
    void AddCancelMembers(OrderedJson& Sale, const QString& InvoiceNo, const QString& OrderNo) const;

    PavoTill m_till;
};
