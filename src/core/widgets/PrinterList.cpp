#include "core/widgets/PrinterList.h"

#include "platform/report/VirtualPrinter.h"

#include <QPrinterInfo>

QStringList AllPrinterNames()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    for (const QString& name : VirtualPrinter::names()) {
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

bool IsVirtualPrinter(const QString& name) { return !name.isEmpty() && VirtualPrinter::exists(name); }
