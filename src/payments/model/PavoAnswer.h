#pragma once
// Reading one answer of the Pavo terminal's web service: blanks outside quoted parts removed,
// the text parsed as JSON, members found by their exact names and every value read as its
// text without quotes. A missing member that every answer must carry, or text that is not
// JSON, raises std::runtime_error with the reason; the client turns it into its parse-failure
// message.

#include "payments/model/PavoResponses.h"

#include <QJsonObject>
#include <QSet>
#include <QString>

class TPavoAnswer {
public:
    // Raises when Text is not a JSON object.
    explicit TPavoAnswer(const QString& Text);

    const QJsonObject& Root() const { return m_root; }

    // HasError, Message and the transaction handle; raises when one of them is missing.
    void ReadCommon(TPavoResponse& Response) const;
    // HasAbondon, when the answer has it.
    void ReadHasAbondon(TPavoResponse& Response) const;
    // The sale data of `Data`; none when missing or null. Payments enter only with one of the
    // payment status ids given.
    std::optional<TCompleteSaleResponseData> SaleData(const QSet<int>& PaymentStatuses) const;
    std::optional<TCancelSaleResponseData> CancelData(const QSet<int>& PaymentStatuses) const;
    std::optional<QList<TPaymentMediator>> Mediators() const;
    std::optional<TPaymentResponseData> PaymentData() const;
    // The text of Data.<Name>; empty when missing.
    QString DataText(const QString& Name) const;

    // Raises the parse failure with Reason.
    [[noreturn]] static void Fail(const QString& Reason);
    // The text of member Name (empty when missing); HumanText also repairs Turkish letters.
    static QString MemberText(const QJsonObject& Object, const QString& Name);
    static QString HumanText(const QJsonObject& Object, const QString& Name);

    // The text of the second member of a JSON object written as text, in the order written;
    // empty when the text is not such an object.
    static QString SecondMemberText(const QString& ObjectText);

private:
    std::optional<QJsonObject> DataObject() const;

    QJsonObject m_root;
};
