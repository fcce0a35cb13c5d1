#include "payments/model/PavoGunSonuPrint.h"

#include "sales/model/payment/TillPrinter.h"

#include "core/data/untPrintItem.h"
#include "platform/AppDir.h"

#include <QFileInfo>

ReportStatus PrintPavoGunSonu(TillPrinter& Printer, int GunSonuId, int PrinterIndex)
{
    const QString sablon = QString::fromLatin1(PosKrediGunSonuSablonu);
    if (!QFileInfo::exists(AppFile(QStringLiteral("Print/") + sablon)))
        return ReportStatus::success();
    TPrintItem item(sablon, QString::fromLatin1(PosKrediGunSonuSets), false, false, false);
    item.SetPrinterIndex(PrinterIndex);
    return Printer.SendPrint(item, QString::number(GunSonuId));
}
