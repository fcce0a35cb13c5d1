/*
 * Derives a receipt's document code from the till's stored receipt count: the next number, padded
 * with zeros to six digits.
 */
#include "sales/model/receipt/ReceiptNumber.h"

#include "sales/model/receipt/untFis.h"

#include "core/data/untDataModule.h"
#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"
#include "platform/db/DbCall.h"

// A count of 41 gives "000042".
QString BelgeKoduFromCount(int FisCount) { return PadLeftZero(QString::number(FisCount + 1), 6); }

QString ReadBelgeKodu()
{
    db::TDbCall call(dmdPrj->connDB, "SP_POS_FIS_COUNT;1");
    call.set("@KASANO", ReadIniValue("SETTINGS", "KASANO").trimmed().toInt());
    return BelgeKoduFromCount(call.open().fieldByName("FISCOUNT").asInteger());
}

void EnsureBelgeKodu(TFis& Fis)
{
    // A code already set is kept; the database is asked only when the code is empty.
    if (Fis.BelgeKodu().isEmpty())
        Fis.SetBelgeKodu(ReadBelgeKodu());
}
