#pragma once
// The Inpos interface program over UDP: one request, one answer ("OK", "#" + the fiscal
// receipt number, or an error text). Every request goes from a socket of its own, so that a
// late answer to an abandoned request is never read as the answer to the next one.

#include "payments/model/FiscalResult.h"
#include "payments/model/FiscalSettings.h"

#include <QByteArray>
#include <QString>

#include <optional>

class TFis;

inline constexpr int InposCevapSuresiMs = 180000;
// An answer is "OK", a receipt number or an error text of a line or two.
inline constexpr qsizetype InposCevapSiniri = 1024;

// What the interface program answered.
struct TInposCevap {
    bool Kabul = false;
    std::optional<QString> BelgeKodu;  // "#" and a number the receipt's field takes, padded to 6
    QString Hata;  // a refusal's text
};

// Sends Request (UTF-8) to Host:Port and gives the answer; the client's own error texts when
// no answer came in time or the exchange failed, the connection's text with the module's problem
// behind it when the program's network module cannot be had.
QString InposExchange(const QString& Host, quint16 Port, const QString& Request);

// A datagram (one byte past the bound at most) as the answer's text: past the bound or empty,
// the client's own error text.
QString InposDatagramText(const QByteArray& Datagram);
// What an answer says: "OK" and "#" accept, anything else is a refusal with that text.
TInposCevap InposCevabi(const QString& Answer);

// `SendInposRequest`: a document without a total (unless a collection) is not sent. "#n"
// gives the receipt `BelgeKodu` n, padded to 6 digits.
FiscalResult SendInposRequest(TFis& Fis, const QString& Request, bool IsTahsilat, const FiscalSettings& Settings);
// `SendInposXZRequest`: the X or Z report; only "OK" is an acceptance.
FiscalResult SendInposXZRequest(bool IsZReport, const FiscalSettings& Settings);
