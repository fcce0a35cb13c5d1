#pragma once
// The requests of the Inpos fiscal device: the current receipt, a collection and the X and Z
// reports, as the text `TYazarkasaRequest` makes of them.

#include "platform/Currency.h"

#include <QString>

class TFis;

// `GetInposRequest`: the receipt's document; empty when it must not go to the device (a
// payment by the test bank's card).
QString GetInposRequest(const TFis& Fis, const QString& KuverStokKodu);
// `GetInposTahsilatRequest`: the collection of Tutar for the paper invoice FaturaSeri: as many
// identical items of the collected amount as the receipt has rows, and one payment of type
// KrediNo (bank code BkmNo). The customer is the receipt's.
QString GetInposTahsilatRequest(const TFis& Fis, int KrediNo, const QString& FaturaSeri, const QString& BkmNo,
                                const QString& Tarih, Currency Tutar);
// The X report (IsZReport false) or the Z report.
QString GetInposXZRequest(bool IsZReport);
