#pragma once
// The Ingenico fiscal device: the document goes as "~"-separated text records, one at a time,
// each answered before the next one goes (`SendMessageToIngenico` carries them).

#include "payments/model/FiscalResult.h"

#include <QString>

#include <functional>

class TFis;
class TOdemeRow;

// Carries one record and gives the interface program's answer.
using IngenicoSender = std::function<QString(const QString& Record)>;

class TIngenicoRecords {
public:
    TIngenicoRecords(const QString& KuverStokKodu, IngenicoSender Sender);

    // `SendToIngenico`: the header before the first sale line, the sale, option, discount,
    // surcharge and payment records in row order, and the closing record; stops at the first
    // answer that is not an acceptance. An `ODM` answer naming another acquirer moves the
    // payment to that acquirer's payment type; a closing answer "#n" becomes `BelgeKodu`.
    FiscalResult SendToIngenico(TFis& Fis) const;

    // The header record of the document.
    static QString Header(const TFis& Fis);

private:
    class Walk;
    QString m_kuverStokKodu;
    IngenicoSender m_sender;
};

// A value as it goes into a record: "~" would shift every later field.
QString RecordValue(const QString& Value);
