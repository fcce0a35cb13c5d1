#include "core/widgets/PrinterList.h"

#include "core/widgets/Printing.h"
#include "platform/report/VirtualPrinter.h"

QStringList AllPrinterNames()
{
    QString problem;
    QStringList names = SystemPrinterNames(problem);
    // A till installed without its print module lists its virtual printers only; a job sent to a
    // system printer then says why.
    if (!problem.isEmpty())
        qWarning("%s", qPrintable(problem));
    for (const QString& name : VirtualPrinter::names()) {
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

bool IsVirtualPrinter(const QString& name) { return !name.isEmpty() && VirtualPrinter::exists(name); }
