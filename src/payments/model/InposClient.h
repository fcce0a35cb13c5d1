#pragma once
// The Inpos interface program over UDP: one request, one answer ("OK", "#" + the fiscal
// receipt number, or an error text). Every request goes from a socket of its own, so that a
// late answer to an abandoned request is never read as the answer to the next one.

#include "payments/model/FiscalResult.h"
#include "payments/model/FiscalSettings.h"

#include <QString>

class TFis;

inline constexpr int InposCevapSuresiMs = 180000;

// Sends Request (UTF-8) to Host:Port and gives the answer; the client's own error texts when
// no answer came in time or the exchange failed.
QString InposExchange(const QString& Host, quint16 Port, const QString& Request);

// `SendInposRequest`: a document without a total (unless a collection) is not sent. "#n"
// gives the receipt `BelgeKodu` n, padded to 6 digits.
FiscalResult SendInposRequest(TFis& Fis, const QString& Request, bool IsTahsilat, const FiscalSettings& Settings);
// `SendInposXZRequest`: the X or Z report; only "OK" is an acceptance.
FiscalResult SendInposXZRequest(bool IsZReport, const FiscalSettings& Settings);
