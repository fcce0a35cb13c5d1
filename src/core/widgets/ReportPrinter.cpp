#include "core/widgets/ReportPrinter.h"

#include "core/widgets/PrinterList.h"
#include "platform/report/ReportPainter.h"
#include "platform/report/VirtualPrinter.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

ReportStatus printOnSystemPrinter(const PreparedReport& report, const QPrinterInfo& info, bool showDialog,
                                  QWidget* parent)
{
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(report.name);
    if (showDialog) {
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted)
            return ReportStatus::failure(QStringLiteral("%1 yazdırılmadı: yazdırma iptal edildi").arg(report.name));
    }
    if (!printer.isValid())
        return ReportStatus::failure(QStringLiteral("\"%1\" yazıcısı kullanılamıyor").arg(info.printerName()));
    return ReportPainter::paint(report, printer);
}

}  // namespace

ReportStatus PrintReport(const PreparedReport& report, const QString& printerName, bool showDialog, QWidget* parent)
{
    if (IsVirtualPrinter(printerName))
        return VirtualPrinter(printerName).print(report).status();
    const QPrinterInfo info
        = printerName.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(printerName);
    if (info.isNull()) {
        return ReportStatus::failure(printerName.isEmpty()
                                         ? QStringLiteral("Varsayılan yazıcı bulunamadı")
                                         : QStringLiteral("\"%1\" yazıcısı bulunamadı").arg(printerName));
    }
    return printOnSystemPrinter(report, info, showDialog, parent);
}
