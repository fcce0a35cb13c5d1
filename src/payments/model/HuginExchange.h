#pragma once
// The Hugin fiscal devices (FP300 and VX675): a sale goes to the device's interface program as
// files in the exchange folder ([POS] PATH), "Mesaj.Txt" last as the go signal; the program
// answers with "VX675Onay.Txt" (accepted, the fiscal receipt number) or "VX675Red.Txt" (refused,
// the reason).

#include "payments/model/FiscalResult.h"
#include "payments/model/FiscalSettings.h"

#include "platform/Currency.h"

#include <QByteArray>
#include <QString>

#include <optional>

class TFis;
class TSatisRow;
class TJSonHugin;

// How long the till waits for the interface program's answer.
inline constexpr int HuginCevapSuresiMs = 120000;
// How much of an answer file is read: an answer is a receipt number or a refusal's reason of a
// few lines; a file past this is no answer of the interface program's.
inline constexpr qint64 HuginCevapSiniri = 4096;

// What the bytes of an answer file (one past the bound at most) say. An acceptance gives the
// receipt number to take: none for "OK", a blank answer, one past the bound or one that is no
// receipt number (`DeviceBelgeKodu`), and the receipt keeps its own. A refusal gives the text the
// cashier is shown: "Belge Yazdırılamadı.!" for a blank one or one starting "OK".
std::optional<QString> HuginOnayNumarasi(const QByteArray& Bytes);
QString HuginRedMesaji(const QByteArray& Bytes);

class THuginExchange {
public:
    explicit THuginExchange(const FiscalSettings& Settings);

    // Whether the document goes to the device at all: returns and later document types, an
    // FP300 invoice while e-documents are in use and an FP300 receipt with nothing to pay never do.
    bool Gonderilir(const TFis& Fis) const;
    // The device's state, the files, and (but for a meal-ticket receipt) the answer. An accepted
    // document with a number gives the receipt that number as `BelgeKodu`.
    FiscalResult Send(TFis& Fis) const;

private:
    // Empty when the sale may go; the refusal when the device cannot take it now.
    std::optional<FiscalResult> CheckStatus() const;
    void AddItems(const TFis& Fis, TJSonHugin& Json, Currency& Kalan, Currency& SonTutar) const;
    void AddPayments(const TFis& Fis, TJSonHugin& Json, Currency& Kalan) const;
    QString WriteFiles(const TFis& Fis, TJSonHugin& Json, Currency SonTutar) const;
    FiscalResult WaitForAnswer(TFis& Fis) const;

    FiscalSettings m_settings;
};
