#include "payments/model/PavoGunSonu.h"

#include "payments/model/PavoAnswer.h"

#include "core/data/untDataModule.h"
#include "core/data/untTextHelpers.h"
#include "core/net/JsonPairs.h"
#include "platform/db/DbCall.h"

#include <QJsonArray>

#include <functional>
#include <stdexcept>

namespace {

QJsonObject ObjectOf(const QJsonValue& Value, const QString& Name)
{
    if (!Value.isObject())
        TPavoAnswer::Fail(QStringLiteral("\"%1\" okunamadı").arg(Name));
    return Value.toObject();
}

QJsonObject Member(const QJsonObject& Parent, const QString& Name)
{
    const std::optional<QJsonValue> value = FindJsonPair(Parent, Name);
    if (!value)
        TPavoAnswer::Fail(QStringLiteral("\"%1\" bulunamadı").arg(Name));
    return ObjectOf(*value, Name);
}

// Each element of the array Name (none when missing) read by Read; an element that is not an
// object fails the whole answer.
template <typename T>
QList<T> List(const QJsonObject& Parent, const QString& Name, const std::function<T(const QJsonObject&)>& Read)
{
    QList<T> items;
    const std::optional<QJsonValue> value = FindJsonPair(Parent, Name);
    if (!value || value->isNull())
        return items;
    if (!value->isArray())
        TPavoAnswer::Fail(QStringLiteral("\"%1\" okunamadı").arg(Name));
    for (const QJsonValue item : value->toArray())
        items << Read(ObjectOf(item, Name));
    return items;
}

TCardTotal CardTotal(const QJsonObject& O)
{
    return {TPavoAnswer::HumanText(O, "currency"), TPavoAnswer::HumanText(O, "transactionCount"),
            TPavoAnswer::HumanText(O, "totalAmount")};
}

TCardTransaction CardTransaction(const QJsonObject& O)
{
    TCardTransaction card;
    card.Title = TPavoAnswer::HumanText(O, "title");
    card.Transactions = List<TTransaction>(O, "transactions", [](const QJsonObject& T) {
        return TTransaction {TPavoAnswer::HumanText(T, "operationName"),
                             TPavoAnswer::HumanText(T, "transactionNo"),
                             TPavoAnswer::HumanText(T, "stan"),
                             TPavoAnswer::HumanText(T, "date"),
                             TPavoAnswer::HumanText(T, "time"),
                             TPavoAnswer::HumanText(T, "dateTime"),
                             TPavoAnswer::HumanText(T, "amount"),
                             TPavoAnswer::HumanText(T, "cardNo"),
                             TPavoAnswer::HumanText(T, "authorizationCode"),
                             TPavoAnswer::HumanText(T, "cardTitle")};
    });
    card.summaries = List<TSummary>(O, "summaries", [](const QJsonObject& S) {
        return TSummary {TPavoAnswer::HumanText(S, "operationName"), TPavoAnswer::HumanText(S, "transactionCount"),
                         TPavoAnswer::HumanText(S, "totalAmount")};
    });
    return card;
}

TAcquirer Acquirer(const QJsonObject& O)
{
    TAcquirer acquirer;
    acquirer.AcquirerId = TPavoAnswer::HumanText(O, "acquirerId");
    acquirer.AcquirerName = TPavoAnswer::HumanText(O, "acquirerName");
    acquirer.AcquirerMerchantId = TPavoAnswer::HumanText(O, "acquirerMerchantId");
    acquirer.AcquirerTerminalId = TPavoAnswer::HumanText(O, "acquirerTerminalId");
    acquirer.HasCard = JsonPairBool(FindJsonPair(O, "hasCard").value_or(QJsonValue())).value_or(false);
    acquirer.CardTransactions = List<TCardTransaction>(O, "cardTransactions", CardTransaction);
    acquirer.CardTotals = List<TCardTotal>(O, "cardTotals", CardTotal);
    return acquirer;
}

int TwoDigits(const QString& Text, int From)
{
    bool ok = false;
    const int value = Text.mid(From, 2).toInt(&ok);
    if (!ok)
        TPavoAnswer::Fail(QStringLiteral("\"dateTime\" okunamadı"));
    return value;
}

}  // namespace

TPosGunSonu ParsePosGunSonu(const QString& AnswerText)
{
    const TPavoAnswer answer(AnswerText);
    const QJsonObject& root = answer.Root();
    TPosGunSonu gunSonu;
    gunSonu.HasError = JsonPairBool(FindJsonPair(root, "HasError").value_or(QJsonValue())).value_or(false);
    gunSonu.ErrorCode = TPavoAnswer::HumanText(root, "ErrorCode");
    gunSonu.Message = TPavoAnswer::HumanText(root, "Message");
    const QJsonObject handle = Member(root, "TransactionHandle");
    gunSonu.TransactionHandle
        = {TPavoAnswer::HumanText(handle, "SerialNumber"), TPavoAnswer::HumanText(handle, "Fingerprint"),
           TPavoAnswer::HumanText(handle, "TransactionDate"),
           TPavoAnswer::HumanText(handle, "TransactionSequence").toInt()};
    const QJsonObject eod = Member(Member(root, "Data"), "eodData");
    TEodData& data = gunSonu.Data;
    data.IsyeriSlipIsim = TPavoAnswer::HumanText(eod, "isyeriSlipIsim");
    data.IsyeriSlipAdres = TPavoAnswer::HumanText(eod, "isyeriSlipAdres");
    data.TCKimlikNo = TPavoAnswer::HumanText(eod, "tcKimlikNo");
    data.VergiDairesiIsim = TPavoAnswer::HumanText(eod, "vergiDairesiIsim");
    data.VergiNo = TPavoAnswer::HumanText(eod, "vergiNo");
    data.SerialNo = TPavoAnswer::HumanText(eod, "serialNo");
    data.BatchNo = TPavoAnswer::HumanText(eod, "batchNo");
    data.DateTime = TPavoAnswer::HumanText(eod, "dateTime");
    data.Acquirers = List<TAcquirer>(eod, "acquirers", Acquirer);
    data.GrandTotals = List<TCardTotal>(eod, "grandTotals", CardTotal);
    return gunSonu;
}

QDateTime GunSonuTarihSaat(const QString& Text)
{
    bool ok = false;
    const int year = Text.mid(6, 4).toInt(&ok);
    const QDate date(ok ? year : 0, TwoDigits(Text, 3), TwoDigits(Text, 0));
    const QTime time(TwoDigits(Text, 11), TwoDigits(Text, 14));
    if (!date.isValid() || !time.isValid())
        TPavoAnswer::Fail(QStringLiteral("\"dateTime\" okunamadı"));
    return QDateTime(date, time);
}

Currency GunSonuTutar(const QString& Text)
{
    QString text = StripBlanksOutsideQuotes(Text);
    text.remove(u'.').replace(u',', u'.').remove(QStringLiteral("TL")).remove(u'+').remove(u'"');
    Currency amount;
    return Currency::tryParse(text.trimmed(), amount) ? amount : Currency();
}

int StorePosGunSonu(const TPosGunSonu& GunSonu)
{
    db::TTransaction tx(dmdPrj->connDB);
    db::TDbCall main(dmdPrj->connDB, QStringLiteral("SP_GMU_POS_GUN_SONU_MAIN_INSERT"));
    main.set("@SERIALNO", GunSonu.Data.SerialNo)
        .set("@BATCHNO", GunSonu.Data.BatchNo)
        .set("@TARIHSAAT", GunSonuTarihSaat(GunSonu.Data.DateTime))
        .execute();
    const int gunSonuId = main.returnValue().toInt();
    db::TDbCall detay(dmdPrj->connDB, QStringLiteral("SP_GMU_POS_GUN_SONU_DETAY_INSERT"));
    db::TDbCall odeme(dmdPrj->connDB, QStringLiteral("SP_GMU_POS_GUN_SONU_ODEME_DETAY_INSERT"));
    for (const TAcquirer& acquirer : GunSonu.Data.Acquirers) {
        detay.reset();
        detay.set("@GUNSONUID", gunSonuId)
            .set("@BANKAADI", acquirer.AcquirerName)
            .set("@ISYERINO", acquirer.AcquirerMerchantId)
            .set("@TERMINALNO", acquirer.AcquirerTerminalId)
            .execute();
        const int detayId = detay.returnValue().toInt();
        for (const TCardTransaction& card : acquirer.CardTransactions) {
            for (const TSummary& summary : card.summaries) {
                odeme.reset();
                odeme.set("@DETAYID", detayId)
                    .set("@TITLE", card.Title)
                    .set("@OPERATIONNAME", summary.OperationName)
                    .set("@TRANSACTIONCOUNT", summary.TransactionCount.trimmed().toInt())
                    .set("@TOTALAMOUNT", GunSonuTutar(summary.TotalAmount))
                    .execute();
            }
        }
    }
    tx.commit();
    return gunSonuId;
}
