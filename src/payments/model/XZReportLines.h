#pragma once
// The X and Z reports as the receipt list shows them after printing: one line of 31 characters
// per row of the report's data set ("SP_POS_XZ_REPORT": `TIP`, `ACIKLAMA`, `TUTAR`).

#include "platform/Currency.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

// A row with an amount (Tip "1"): the first 20 characters of the text padded to 20, then the
// amount ("0,.#0") padded on the left to 11; any other row: the first 31 characters of the
// text centred in 31. Neither pads cut, so an amount wider than 11 makes a longer line.
QString XZListeSatiri(const QString& Tip, const QString& Aciklama, Currency Tutar);

// Every row of the report's data set, in order.
QStringList XZListeSatirlari(const db::TRecordSet& Rows);
