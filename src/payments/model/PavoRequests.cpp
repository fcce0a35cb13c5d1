#include "payments/model/PavoRequests.h"

#include "payments/model/OrderedJson.h"

#include "core/data/untIniSettings.h"
#include "platform/TimeService.h"

int NextTransactionSequence()
{
    bool ok = false;
    int last = ReadIniValue("PAVO", "ISLEMNUMARASI").trimmed().toInt(&ok);
    if (!ok)
        last = 1;
    const int next = last + 1;
    WriteIniValue("PAVO", "ISLEMNUMARASI", QString::number(next));
    return next;
}

QString PavoTransactionDate(const QDateTime& Time)
{
    QString text = Time.toString(Qt::ISODate);
    if (text.endsWith(QLatin1String("+03:00")))
        text.chop(6);
    return text;
}

QString TransactionHandleJson(const QString& SeriNo, const QDateTime& Time, int Sequence)
{
    OrderedJson handle;
    handle.addString("SerialNumber", SeriNo)
        .addString("TransactionDate", PavoTransactionDate(Time))
        .addNumber("TransactionSequence", Sequence)
        .addString("Fingerprint", QString::fromLatin1(PavoFingerprint));
    return handle.text();
}

QString ReceiptInformationJson()
{
    OrderedJson info;
    info.add("ReceiptImageEnabled", OrderedJson::Bool(true))
        .addString("ReceiptWidth", "80mm")
        .add("PrintCustomerReceipt", OrderedJson::Bool(true))
        .add("PrintCustomerReceiptCopy", OrderedJson::Bool(false))
        .add("PrintMerchantReceipt", OrderedJson::Bool(true))
        .add("EnableExchangeRateField", OrderedJson::Bool(true));
    return info.text();
}

QString TPavoRequests::Handle() const { return TransactionHandleJson(m_till.SeriNo, Now(), NextTransactionSequence()); }

QString TPavoRequests::WithSale(const QString& SaleJson) const
{
    return OrderedJson().add("TransactionHandle", Handle()).add("Sale", SaleJson).text();
}

QString TPavoRequests::TransactionHandleRequest() const
{
    return OrderedJson().add("TransactionHandle", Handle()).text();
}

QString TPavoRequests::GetSaleRequest(const QString& OrderNo) const
{
    return WithSale(OrderedJson().addString("OrderNo", OrderNo).text());
}

void TPavoRequests::AddCancelMembers(OrderedJson& Sale, const QString& InvoiceNo, const QString& OrderNo) const
{
    if (!InvoiceNo.isEmpty())
        Sale.addString("InvoiceNo", InvoiceNo);
    else
        Sale.addString("OrderNo", OrderNo);
    Sale.add("SkipPaymentSummary", OrderedJson::Bool(false))
        .add("EnableRefundMediatorsOnVoidFailure", OrderedJson::Bool(true));
    if (m_till.ReceiptInformation)
        Sale.add("ReceiptInformation", ReceiptInformationJson());
}

QString TPavoRequests::CancelSaleRequest(const QString& InvoiceNo, const QString& OrderNo) const
{
    OrderedJson sale;
    AddCancelMembers(sale, InvoiceNo, OrderNo);
    return WithSale(sale.text());
}

QString TPavoRequests::AbandonRequest(const QString& InvoiceNo, const QString& OrderNo) const
{
    OrderedJson sale;
    sale.addString("RefererApp", "Harici Uygulama").addString("RefererAppVersion", "1.0.0");
    AddCancelMembers(sale, InvoiceNo, OrderNo);
    return WithSale(sale.text());
}

QString TPavoRequests::PerformRequest() const
{
    OrderedJson info;
    info.add("print", OrderedJson::Bool(true))
        .add("receiptImage", OrderedJson::Bool(false))
        .add("useSummary", OrderedJson::Bool(true))
        .add("customerReceiptImageEnabled", OrderedJson::Bool(false))
        .add("merchantReceiptImageEnabled", OrderedJson::Bool(false))
        .addString("receiptWidth", "80mm")
        .addNumber("headUnmaskLength", 4)
        .addNumber("tailUnmaskLength", 4);
    return OrderedJson()
        .add("PerformEOD", OrderedJson().add("AdditionalInfo", info.text()).text())
        .add("TransactionHandle", Handle())
        .text();
}

QString TPavoRequests::PaymentRequest(int TaksitSayisi, Currency Tutar, bool IsPuan, bool IsPrint) const
{
    OrderedJson info;
    info.add("print", OrderedJson::Bool(IsPrint))
        .add("receiptImage", OrderedJson::Bool(true))
        .add("customerReceiptImageEnabled", OrderedJson::Bool(true))
        .add("merchantReceiptImageEnabled", OrderedJson::Bool(false))
        .addString("receiptWidth", "80mm")
        .addNumber("headUnmaskLength", 0)
        .addNumber("tailUnmaskLength", 4);
    OrderedJson payment;
    payment.add("Amount", (IsPuan ? Currency() : Tutar).toDotString())
        .add("puan", (IsPuan ? Tutar : Currency()).toDotString())
        .addNumber("installmentCount", TaksitSayisi)
        .addString("CurrencyCode", "TRY")
        .add("AdditionalInfo", info.text());
    return OrderedJson().add("Payment", payment.text()).add("TransactionHandle", Handle()).text();
}

QString TPavoRequests::ReportRequest(const QString& ReportType) const
{
    return OrderedJson().add("TransactionHandle", Handle()).addString("ReportType", ReportType + "Report").text();
}

QString TPavoRequests::PrintRequest(const QString& InvoiceNo) const
{
    return OrderedJson()
        .add("TransactionHandle", Handle())
        .add("Print", OrderedJson().addString("InvoiceNo", InvoiceNo).text())
        .text();
}
