#pragma once
// What the receipt list shows of a receipt when it is rebuilt as a whole (`RefreshList`): one
// item per shown row, the note, options, discount and surcharge of a sale line under it, and
// the message pair of the last row. Also the caption and status of a sale line, which `AddRow`
// shows the same way.

#include "sales/model/receipt/ReceiptContext.h"
#include "sales/model/receipt/untFisRows.h"

#include "platform/Currency.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

class TFis;

// An amount as the list and the message lines show it ("0,.#0").
QString Para(Currency Value);
// Start, then Text padded on the left so that the whole fills Width (never cut).
QString Doldur(const QString& Start, const QString& Text, int Width);

struct TReceiptListItem {
    QString Caption;
    QString Status;
    TRow* Row = nullptr;  // nullptr: the note of the sale line above
    bool Report = false;  // a line of a report shown in the list, in the list's own look
};

// Quantity, " X " (portion 1) or "(" + portion + ")X", the first 16 characters of the name
// padded to 16, and the line amount padded on the left so that the whole fills 32.
QString SatisRowCaption(const TSatisRow& Row);
// "İPTAL" for a voided line; else the stock left with daily stock tracking; else "İKRAM" or
// "SATIŞ".
QString SatisRowStatus(const TSatisRow& Row, IReceiptContext* Context);

// Every item of the receipt in row order. Option, discount and surcharge rows of the row list
// get no item of their own: a line shows its own under it, and receipt-level discounts and
// surcharges left in the row list after a line edit are not shown.
QList<TReceiptListItem> BuildReceiptListItems(const TFis& Fis, IReceiptContext* Context);

// The two message lines for the last row of the receipt that has a message (a sale line, an
// option, the subtotal, total, VAT-total, payment and change rows); none when there is none.
std::optional<std::pair<QString, QString>> RefreshMessagePair(const TFis& Fis);
