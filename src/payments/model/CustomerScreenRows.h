#pragma once
// The customer screen's copy of the sales list: for each item with a caption, what the screen
// draws of it (caption, kind of row, voided and complimentary marks) and what its picture is
// found by (the sale line's PLU number and barcode). It is taken when the screen rebuilds its
// list, so a receipt that changes or goes between two rebuilds never reaches the drawing.

#include "sales/model/receipt/ReceiptListItems.h"
#include "sales/model/receipt/ReceiptListModel.h"

#include <QList>
#include <QString>

enum class TMusteriSatirTipi { Diger, Satis, AraToplam, Odeme, Indirim, Arttirim, ParaUstu, Toplam, Ozellik };

struct TMusteriEkraniSatiri {
    QString Caption;
    TMusteriSatirTipi Tip = TMusteriSatirTipi::Diger;
    bool IsIptal = false;  // a voided sale line, or an option of one
    bool IsIkram = false;  // a complimentary sale line
    int PluNo = 0;  // of a sale line
    QString Barkod;  // of a sale line
};

// The items with a caption, in list order.
QList<TMusteriEkraniSatiri> MusteriEkraniSatirlari(const QList<TReceiptListItem>& Items);

// By kind: voided sale lines red, bold and struck out; complimentary ones orange and bold;
// subtotals blue, payments green, change grey, totals maroon, all bold; discounts purple and
// surcharges olive, bold italic; options teal at 12 points, bold italic, struck out with a
// voided line; anything else as the list draws it.
TReceiptItemStyle MusteriEkraniStyle(const TMusteriEkraniSatiri& Satir);
