/*
 * ScriptedVerifone implements IVerifoneLibrary. Each of its three overrides passes its own name
 * and arguments to Answer, which appends them to calls and takes the first scripted answer, or
 * Ok() when the script is empty. Ok, Refused and Charged build the JSON answers a test puts into
 * answers.
 */
#pragma once
// The Verifone vendor library's stand-in, inside the test: records the arguments of every call
// and answers from its script (a line "<raise>" fails the call as the library would).

#include "payments/model/VerifoneLibrary.h"

#include <QList>
#include <QStringList>

#include <stdexcept>

class ScriptedVerifone : public IVerifoneLibrary {
public:
    QStringList answers;
    QList<QStringList> calls;

    QString Sales(const QString& Date, const QString& Id, const QString& Type, const QString& Amount) override
    {
        return Answer({"Sales", Date, Id, Type, Amount});
    }
    QString Cancel(const QString& Date, const QString& Id, const QString& Amount, const QString& BankId,
                   const QString& BatchNo, const QString& StanNo) override
    {
        return Answer({"Cancel", Date, Id, Amount, BankId, BatchNo, StanNo});
    }
    QString EndOfDay(const QString& Date, const QString& Id, const QString& BankId) override
    {
        return Answer({"EndOfDay", Date, Id, BankId});
    }

private:
    QString Answer(const QStringList& Call)
    {
        calls << Call;
        // Answers are used up in order, one per call of any kind; once the script runs out, every
        // further call succeeds.
        const QString answer = answers.isEmpty() ? Ok() : answers.takeFirst();
        // The call is recorded before throwing, so a failed call still shows in calls.
        if (answer == "<raise>")
            throw std::runtime_error("kütüphane çağrılamadı");
        return answer;
    }

public:
    static QString Ok() { return R"({"Result":{"ResultCode":0,"ResultDesc":"Onaylandı"}})"; }
    static QString Refused(const char* Desc)
    {
        return QStringLiteral(R"({"Result":{"ResultCode":5,"ResultDesc":"%1"}})").arg(QString::fromUtf8(Desc));
    }
    static QString Charged(const char* Acquirer, const char* Tutar, const QString& Receipts = "[]")
    {
        // The list is left open here and closed by the "]" in the template below. Charged("12",
        // "30") gives two entries, AcquirerID 12 and Tutar 30, while a null Tutar gives only
        // AcquirerID. Receipts is inserted as raw JSON.
        QString list = QStringLiteral(R"([{"description":"AcquirerID","value":"%1"})").arg(Acquirer);
        if (Tutar)
            list += QStringLiteral(R"(,{"description":"Tutar","value":"%1"})").arg(Tutar);
        return QStringLiteral(R"({"Result":{"ResultCode":0,"ResultDesc":"Onaylandı"},"PaymentDataList":%1],)"
                              R"("ReceiptInfo":%2})")
            .arg(list, Receipts);
    }
};
