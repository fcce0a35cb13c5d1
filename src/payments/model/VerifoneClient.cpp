/*
 * Drives the Verifone library for a sale, a cancel and the end of day. Each call gets today's
 * date, a fresh transaction id and, where needed, the formatted amount. Its JSON answer is traced
 * to a file, parsed and read into a response struct. Every library call runs inside Guarded, so a
 * std::exception raised by the library, the parser or the result reader becomes Error with "Hata :
 * " and its text. The result code decides Error; payment data and slip lines are read only when
 * the code is 0.
 */
#include "payments/model/VerifoneClient.h"

#include "payments/model/DeviceNumbers.h"
#include "payments/model/KrediBanka.h"

#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"
#include "core/net/JsonPairs.h"
#include "platform/AppDir.h"
#include "platform/TimeService.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

#include <functional>
#include <stdexcept>

namespace {

void WriteResponseTrace(const QString& Answer)
{
    // Each answer overwrites the file, so it holds only the last one.
    QFile file(AppFile(QStringLiteral("PosResponse.Txt")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(Answer.toUtf8());
}

QJsonObject ParseAnswer(const QString& Answer)
{
    WriteResponseTrace(Answer);
    QJsonParseError error;
    // Blanks outside quoted strings are removed before parsing. An answer that is not a JSON
    // object raises, and Guarded turns that into an error.
    const QJsonDocument document = QJsonDocument::fromJson(StripBlanksOutsideQuotes(Answer).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw std::runtime_error(("Cevap okunamadı: " + error.errorString()).toStdString());
    return document.object();
}

// Error and Message from Result; raises when the result code is not a number.
template <typename R> void ReadResult(const QJsonObject& Answer, R& Response)
{
    // A missing Result or ResultCode gives empty text, which fails toInt and raises.
    const QJsonObject result = FindJsonPair(Answer, "Result").value_or(QJsonValue()).toObject();
    bool ok = false;
    const int code = JsonPairText(FindJsonPair(result, "ResultCode").value_or(QJsonValue())).trimmed().toInt(&ok);
    if (!ok)
        throw std::runtime_error("ResultCode okunamadı");
    // Any nonzero code, negative ones included, counts as a refusal; the message is kept either
    // way.
    Response.Error = code != 0;
    Response.Message = FixTurkishUtf8(JsonPairText(FindJsonPair(result, "ResultDesc").value_or(QJsonValue())));
}

std::optional<Currency> Kurus(const QString& Text)
{
    Currency value;
    if (!Currency::tryParse(Text.trimmed(), value))
        return std::nullopt;
    // The answer gives the amount in hundredths: "1250" becomes 12.50. Text that does not parse
    // gives none.
    return value / Currency(100);
}

void ReadPayment(const QJsonObject& Answer, TVerifonePaymentResponse& Response)
{
    ReadResult(Answer, Response);
    if (Response.Error)
        return;
    for (const QJsonValue item : FindJsonPair(Answer, "PaymentDataList").value_or(QJsonValue()).toArray()) {
        const QJsonObject data = item.toObject();
        const QString description = JsonPairText(data.value("description"));
        const QString value = JsonPairText(data.value("value"));
        // Other descriptions are ignored, and a later entry with the same description overwrites
        // an earlier one.
        if (description == QLatin1String("AcquirerID"))
            Response.AcquirerId = value;
        else if (description == QLatin1String("Tutar"))
            Response.CekilenTutar = Kurus(value);
    }
    const QJsonArray receipts = FindJsonPair(Answer, "ReceiptInfo").value_or(QJsonValue()).toArray();
    if (receipts.isEmpty())
        return;
    // With two or more receipts the second one is read; with exactly one, that one.
    const QJsonObject receipt = receipts.at(receipts.size() == 1 ? 0 : 1).toObject();
    for (const QJsonValue line : receipt.value("parsedSlipLines").toArray()) {
        // Lines without a decodedData pair are skipped.
        if (const std::optional<QJsonValue> text = FindJsonPair(line.toObject(), "decodedData"))
            Response.SlipData << FixTurkishUtf8(JsonPairText(*text));
    }
}

// Runs one library call inside the guard: a failure becomes "Hata : " + its reason.
template <typename R> void Guarded(R& Response, const std::function<void()>& Call)
{
    try {
        Call();
    } catch (const std::exception& e) {
        Response.Error = true;
        Response.Message = QStringLiteral("Hata : ") + QString::fromUtf8(e.what());
    }
}

}  // namespace

QString TVerifoneVerEvozaZiza::DateText(QDate Date) { return Date.toString(QStringLiteral("yyMMdd")); }

QString TVerifoneVerEvozaZiza::NewGuidText() { return QUuid::createUuid().toString(QUuid::Id128).toUpper(); }

QString TVerifoneVerEvozaZiza::AmountText(Currency Tutar)
{
    // The amount is rounded half up to 2 decimals and any comma becomes a point: 12.345 gives
    // "12.35".
    return RoundHalfUp(Tutar, 2).fixed(2, false).replace(u',', u'.');
}

QString TVerifoneVerEvozaZiza::SaleType(bool IsPuan, int TaksitSayisi)
{
    // Points win over instalments. With no points, a TaksitSayisi below 2 is the plain sale "0",
    // and 2 or more is "2".
    if (IsPuan)
        return QStringLiteral("1");
    return TaksitSayisi < 2 ? QStringLiteral("0") : QStringLiteral("2");
}

TVerifonePaymentResponse TVerifoneVerEvozaZiza::Payment(bool IsPuan, int TaksitSayisi, Currency Tutar) const
{
    TVerifonePaymentResponse response;
    const QString id = NewGuidText();
    const QString type = SaleType(IsPuan, TaksitSayisi);
    const QString amount = AmountText(Tutar);
    Guarded(response,
            [&] { ReadPayment(ParseAnswer(m_library.Sales(DateText(Now().date()), id, type, amount)), response); });
    return response;
}

TVerifoneCancelResponse TVerifoneVerEvozaZiza::Iptal(const QString& BatchNo, const QString& StanNo,
                                                     const QString& BankId, Currency Tutar) const
{
    TVerifoneCancelResponse response;
    const QString id = NewGuidText();
    const QString amount = AmountText(Tutar);
    Guarded(response, [&] {
        ReadPayment(ParseAnswer(m_library.Cancel(DateText(Now().date()), id, amount, BankId, BatchNo, StanNo)),
                    response);
    });
    return response;
}

TVerifonePerformResponse TVerifoneVerEvozaZiza::Perform() const
{
    TVerifonePerformResponse response;
    // Payment types are numbered 1 to LastKrediNo in [KREDI]. A type with an empty BKM code, or
    // with ISPOS other than "1", is skipped.
    for (int n = 1; n <= LastKrediNo; ++n) {
        const QString no = QString::number(n);
        const QString bkm = ReadProgramIniValue("KREDI", "BKM" + no).trimmed();
        if (bkm.isEmpty() || ReadProgramIniValue("KREDI", "ISPOS" + no).trimmed() != QLatin1String("1"))
            continue;
        // The same response is reused for every terminal, so on success it carries the last
        // terminal's message.
        Guarded(response, [&] {
            ReadResult(ParseAnswer(m_library.EndOfDay(DateText(Now().date()), NewGuidText(), bkm)), response);
        });
        // The loop stops at the first error, without the delay; the response then holds that
        // terminal's message.
        if (response.Error)
            return response;
        // The wait follows each terminal's end of day, the last one included.
        TimeService::Delay(VerifoneGunSonuAraMs);
    }
    return response;
}
