#pragma once
// Prints a prepared report on a printer chosen by name (see PrinterList): a virtual printer
// writes its PDF, text dump and journal line; a system printer gets the pages through the print
// module (core/widgets/Printing.h: Qt Print Support, CUPS), each page at its own size. An empty name
// means the system's default printer.
// A printer that is not there is an error naming it, never a silent success.

#include "platform/report/PreparedReport.h"
#include "platform/report/ReportResult.h"

#include <QString>

class QWidget;

// showDialog: the print dialog first (printer, copies); cancelling it is a failure.
ReportStatus PrintReport(const PreparedReport& report, const QString& printerName, bool showDialog = false,
                         QWidget* parent = nullptr);
