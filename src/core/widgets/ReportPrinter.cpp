#include "core/widgets/ReportPrinter.h"

#include "core/widgets/PrinterList.h"
#include "core/widgets/Printing.h"
#include "platform/report/ReportPainter.h"
#include "platform/report/VirtualPrinter.h"

#include <memory>

namespace {

ReportStatus printOnSystemPrinter(const PreparedReport& report, ISystemPrinter& printer, bool showDialog,
                                  QWidget* parent)
{
    if (showDialog && !printer.choose(parent))
        return ReportStatus::failure(QStringLiteral("%1 yazdırılmadı: yazdırma iptal edildi").arg(report.name));
    if (!printer.isValid())
        return ReportStatus::failure(QStringLiteral("\"%1\" yazıcısı kullanılamıyor").arg(printer.name()));
    return ReportPainter::paint(report, printer.pages());
}

}  // namespace

ReportStatus PrintReport(const PreparedReport& report, const QString& printerName, bool showDialog, QWidget* parent)
{
    if (IsVirtualPrinter(printerName))
        return VirtualPrinter(printerName).print(report).status();
    QString problem;
    const std::unique_ptr<ISystemPrinter> printer = FindSystemPrinter(printerName, report.name, problem);
    if (!printer) {
        QString missing = printerName.isEmpty() ? QStringLiteral("Varsayılan yazıcı bulunamadı")
                                                : QStringLiteral("\"%1\" yazıcısı bulunamadı").arg(printerName);
        // A till installed without its print module reaches no system printer: the cashier reads
        // that, the installer the module's own words behind it.
        if (!problem.isEmpty())
            missing += QStringLiteral(" (") + problem + u')';
        return ReportStatus::failure(missing);
    }
    return printOnSystemPrinter(report, *printer, showDialog, parent);
}
