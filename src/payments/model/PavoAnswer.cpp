/*
 * Parses a payment terminal's JSON reply once, then reads typed views from it on demand. The
 * constructor rejects text that is not a JSON object. ReadCommon fills the fields every reply has,
 * and each Data reader returns nothing when Data is absent or null. Required members and
 * unreadable flags throw std::runtime_error through Fail, while optional numbers and texts fall
 * back to 0 and empty. Texts meant for people go through FixTurkishUtf8.
 */
#include "payments/model/PavoAnswer.h"

#include "core/data/untTextHelpers.h"
#include "core/net/JsonPairs.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <stdexcept>

namespace {

// Fail always throws, so the dereference below is reached only when the member exists.
QJsonValue Required(const QJsonObject& Object, const QString& Name)
{
    const std::optional<QJsonValue> value = FindJsonPair(Object, Name);
    if (!value)
        TPavoAnswer::Fail(QStringLiteral("\"%1\" bulunamadı").arg(Name));
    return *value;
}

QString Text(const QJsonObject& Object, const QString& Name) { return TPavoAnswer::MemberText(Object, Name); }

// A missing member gives 0, so a reply without the number reads the same as one holding 0.
int Int(const QJsonObject& Object, const QString& Name)
{
    const std::optional<QJsonValue> value = FindJsonPair(Object, Name);
    return value ? JsonPairInt(*value) : 0;
}

// A missing member, or one that is not an object or array, gives an empty one. Reads from it then
// fall back to 0 and empty text.
QJsonObject Object(const QJsonObject& Parent, const QString& Name)
{
    const std::optional<QJsonValue> value = FindJsonPair(Parent, Name);
    return value ? value->toObject() : QJsonObject();
}

QJsonArray Array(const QJsonObject& Parent, const QString& Name)
{
    const std::optional<QJsonValue> value = FindJsonPair(Parent, Name);
    return value ? value->toArray() : QJsonArray();
}

// Unlike the number readers, a flag that cannot be read as a bool stops the whole reading.
bool Flag(const QJsonValue& Value, const QString& Name)
{
    const std::optional<bool> flag = JsonPairBool(Value);
    if (!flag)
        TPavoAnswer::Fail(QStringLiteral("\"%1\" okunamadı").arg(Name));
    return *flag;
}

// An amount as the terminal writes it, "." or "," as its decimal mark; 0 when unreadable.
Currency AnswerAmount(const QString& Text)
{
    Currency amount;
    // The replace works on a copy, so "12,50" is parsed as 12.50 and the caller's text is left as
    // it was.
    return Currency::tryParse(QString(Text).replace(u',', u'.'), amount) ? amount : Currency();
}

TCompleteSalePayment ReadPayment(const QJsonObject& Item)
{
    TCompleteSalePayment payment;
    payment.StatusId = Int(Item, "StatusId");
    payment.MerchantId = Int(Item, "MerchantId");
    payment.PaymentTypeId = Int(Item, "PaymentTypeId");
    payment.PaymentMediatorId = Int(Item, "PaymentMediatorId");
    payment.OperationTypeId = Int(Item, "OperationTypeId");
    payment.PaymentAmount = AnswerAmount(Text(Item, "PaymentAmount"));
    const QJsonObject online = Object(Item, "OnlinePayment");
    payment.PaymentId = Int(online, "PaymentId");
    payment.SaleId = Int(online, "SaleId");
    payment.CardNo = Text(online, "CardNo");
    payment.TransactionNo = Text(online, "TransactionNo");
    payment.BatchNo = Text(online, "BatchNo");
    payment.AuthorizationCode = Text(online, "AuthorizationCode");
    payment.AcquirerTransaction = Text(online, "AcquirerTransaction");
    payment.AcquirerName = TPavoAnswer::HumanText(online, "AcquirerName");
    payment.AcquirerId = Text(online, "AcquirerId");
    // AdditionalData holds an object as text, and the value of its second member becomes the card
    // brand text.
    if (const std::optional<QJsonValue> additional = FindJsonPair(online, "AdditionalData"))
        payment.CardBrandText = FixTurkishUtf8(TPavoAnswer::SecondMemberText(additional->toString()));
    return payment;
}

QList<TCompleteSalePayment> Payments(const QJsonObject& Data, const QSet<int>& Statuses)
{
    QList<TCompleteSalePayment> payments;
    for (const QJsonValue item : Array(Data, "AddedPayments")) {
        TCompleteSalePayment payment = ReadPayment(item.toObject());
        // Payments whose status is not in Statuses are dropped, so an empty set yields no
        // payments.
        if (Statuses.contains(payment.StatusId))
            payments << payment;
    }
    return payments;
}

// Skips one JSON value starting at Pos (a string, a number or literal, an object or array);
// returns the position after it, or -1 when the text ends first.
qsizetype SkipValue(const QString& Text, qsizetype Pos)
{
    // depth counts open brackets. A comma or closing bracket at depth 0 ends a bare value and is
    // not consumed. A string or bracketed value at depth 0 ends just after its last character.
    int depth = 0;
    bool inString = false;
    for (qsizetype i = Pos; i < Text.size(); ++i) {
        const QChar c = Text.at(i);
        if (inString) {
            if (c == u'\\') {
                // Skips the escaped character, so an escaped quote does not end the string.
                ++i;
            } else if (c == u'"') {
                inString = false;
                if (depth == 0)
                    return i + 1;
            }
            continue;
        }
        if (c == u'"')
            inString = true;
        else if (c == u'{' || c == u'[')
            ++depth;
        else if (c == u'}' || c == u']') {
            if (depth == 0)
                return i;
            if (--depth == 0)
                return i + 1;
        } else if (c == u',' && depth == 0)
            return i;
    }
    return -1;
}

}  // namespace

void TPavoAnswer::Fail(const QString& Reason) { throw std::runtime_error(Reason.toStdString()); }

QString TPavoAnswer::MemberText(const QJsonObject& Object, const QString& Name)
{
    const std::optional<QJsonValue> value = FindJsonPair(Object, Name);
    return value ? JsonPairText(*value) : QString();
}

QString TPavoAnswer::HumanText(const QJsonObject& Object, const QString& Name)
{
    return FixTurkishUtf8(MemberText(Object, Name));
}

TPavoAnswer::TPavoAnswer(const QString& Text)
{
    QJsonParseError error;
    // The text passes through StripBlanksOutsideQuotes before parsing. A parse error throws with
    // Qt's error string, and valid JSON that is not an object throws too.
    const QJsonDocument document = QJsonDocument::fromJson(StripBlanksOutsideQuotes(Text).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        TPavoAnswer::Fail(error.errorString());
    if (!document.isObject())
        TPavoAnswer::Fail(QStringLiteral("JSON nesnesi değil"));
    m_root = document.object();
}

void TPavoAnswer::ReadCommon(TPavoResponse& Response) const
{
    // Members are read in this order, so the first missing one names the failure. HasError must be
    // a readable flag.
    Response.HasError = Flag(Required(m_root, "HasError"), "HasError");
    Response.Message = FixTurkishUtf8(JsonPairText(Required(m_root, "Message")));
    const QJsonObject handle = Required(m_root, "TransactionHandle").toObject();
    Response.TransactionHandle.SerialNumber = JsonPairText(Required(handle, "SerialNumber"));
    Response.TransactionHandle.Fingerprint = JsonPairText(Required(handle, "Fingerprint"));
    Response.TransactionHandle.TransactionSequence = JsonPairInt(Required(handle, "TransactionSequence"));
    const QString date = JsonPairText(Required(handle, "TransactionDate"));
    // The date is parsed as ISO 8601 with optional milliseconds and stored converted to UTC.
    const QDateTime time = QDateTime::fromString(date, Qt::ISODateWithMs);
    if (!time.isValid())
        TPavoAnswer::Fail(QStringLiteral("\"TransactionDate\" okunamadı"));
    Response.TransactionHandle.TransactionDate = time.toUTC();
}

void TPavoAnswer::ReadHasAbondon(TPavoResponse& Response) const
{
    // HasAbondon is optional; when it is absent, the response keeps whatever value it already had.
    if (const std::optional<QJsonValue> value = FindJsonPair(m_root, "HasAbondon"))
        Response.HasAbondon = Flag(*value, "HasAbondon");
}

std::optional<QJsonObject> TPavoAnswer::DataObject() const
{
    const std::optional<QJsonValue> data = FindJsonPair(m_root, "Data");
    // A missing Data, a JSON null, or a value whose text reads "null" all mean no data. Any other
    // value that is not an object throws.
    if (!data || data->isNull() || JsonPairText(*data) == QLatin1String("null"))
        return std::nullopt;
    if (!data->isObject())
        TPavoAnswer::Fail(QStringLiteral("\"Data\" okunamadı"));
    return data->toObject();
}

std::optional<TCompleteSaleResponseData> TPavoAnswer::SaleData(const QSet<int>& PaymentStatuses) const
{
    const std::optional<QJsonObject> data = DataObject();
    if (!data)
        return std::nullopt;
    TCompleteSaleResponseData sale;
    sale.SaleNumber = Text(*data, "SaleNumber");
    sale.StatusId = Int(*data, "StatusId");
    sale.TerminalId = Int(*data, "TerminalId");
    const QJsonArray documents = Array(*data, "FinancialDocuments");
    if (!documents.isEmpty()) {
        // Only the first financial document is read; any further ones are ignored.
        const QJsonObject document = documents.first().toObject();
        sale.InvoiceNo = Text(document, "InvoiceNo");
        sale.DocumentNo = Text(document, "DocumentNo");
        const QJsonObject type = Object(document, "Type");
        sale.InvoiceTypeName = TPavoAnswer::HumanText(type, "Name");
        sale.InvoiceTypeId = Int(type, "Id");
    }
    sale.AddedPayments = Payments(*data, PaymentStatuses);
    return sale;
}

std::optional<TCancelSaleResponseData> TPavoAnswer::CancelData(const QSet<int>& PaymentStatuses) const
{
    const std::optional<QJsonObject> data = DataObject();
    if (!data)
        return std::nullopt;
    TCancelSaleResponseData cancel;
    cancel.SaleNumber = Text(*data, "SaleNumber");
    // The invoice number is set to the sale number, and the document number is read from OrderNo.
    cancel.InvoiceNo = cancel.SaleNumber;
    cancel.StatusId = Int(*data, "StatusId");
    cancel.TerminalId = Int(*data, "TerminalId");
    cancel.DocumentNo = Text(*data, "OrderNo");
    cancel.AddedPayments = Payments(*data, PaymentStatuses);
    return cancel;
}

std::optional<QList<TPaymentMediator>> TPavoAnswer::Mediators() const
{
    const std::optional<QJsonObject> data = DataObject();
    if (!data)
        return std::nullopt;
    QList<TPaymentMediator> mediators;
    for (const QJsonValue item : Array(*data, "PaymentMediators")) {
        const QJsonObject mediator = item.toObject();
        mediators << TPaymentMediator {TPavoAnswer::HumanText(mediator, "Name"), Int(mediator, "Id")};
    }
    return mediators;
}

std::optional<TPaymentResponseData> TPavoAnswer::PaymentData() const
{
    const std::optional<QJsonObject> data = DataObject();
    if (!data)
        return std::nullopt;
    TPaymentResponseData payment;
    // This reply's member names start lower-case, unlike those read by the other Data readers.
    payment.AcquirerId = Text(*data, "acquirerId");
    payment.AcquirerName = TPavoAnswer::HumanText(*data, "acquirerName");
    payment.Amount = AnswerAmount(Text(*data, "amount"));
    payment.AuthorizationCode = Text(*data, "authorizationCode");
    payment.BatchNo = Text(*data, "batchNo");
    payment.CardBrandText = TPavoAnswer::HumanText(*data, "cardBrandText");
    payment.CardNo = Text(*data, "cardNo");
    payment.InstallmentCount = Int(*data, "installmentCount");
    // A missing or unreadable isSuccessful counts as false rather than throwing.
    payment.IsSuccessful = JsonPairBool(FindJsonPair(*data, "isSuccessful").value_or(QJsonValue())).value_or(false);
    payment.Stan = Text(*data, "stan");
    payment.Status = Int(*data, "status");
    payment.StatusText = TPavoAnswer::HumanText(*data, "statusText");
    payment.TransactionNo = Text(*data, "transactionNo");
    return payment;
}

QString TPavoAnswer::DataText(const QString& Name) const
{
    const std::optional<QJsonObject> data = DataObject();
    // Empty when there is no Data or no such member.
    return data ? TPavoAnswer::HumanText(*data, Name) : QString();
}

QString TPavoAnswer::SecondMemberText(const QString& ObjectText)
{
    // Reads only as far as the second member, and the first member must be followed by a comma.
    // For {"a":1,"b":"x"}, the first key ends at 4, its value ends at the comma at 6, and the
    // second value spans 11 up to 14; "x" is returned without its quotes.
    const QString text = ObjectText.trimmed();
    if (!text.startsWith(u'{'))
        return {};
    qsizetype pos = 1;
    for (int member = 0; member < 2; ++member) {
        const qsizetype key = SkipValue(text, pos);
        const qsizetype colon = key < 0 ? -1 : text.indexOf(u':', key);
        if (colon < 0)
            return {};
        const qsizetype end = SkipValue(text, colon + 1);
        if (end < 0)
            return {};
        // Quotes are removed anywhere in the value, so a nested object comes back with all its
        // quotes stripped.
        if (member == 1)
            return text.mid(colon + 1, end - colon - 1).trimmed().remove(u'"');
        // A first member not followed by a comma, as in a one-member object, gives empty.
        if (end >= text.size() || text.at(end) != u',')
            return {};
        pos = end + 1;
    }
    return {};
}
