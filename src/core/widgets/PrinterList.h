#pragma once
// The printers a till can print on: the system's printers (CUPS) in the system's order, then
// the virtual printers (folders under "VirtualPrinters" beside the executable) by name. A
// virtual printer named like a system printer takes its place: the name is listed once and
// jobs for it go to the folder, so a test or a till without paper never reaches a real printer.

#include <QString>
#include <QStringList>

QStringList AllPrinterNames();
bool IsVirtualPrinter(const QString& name);
