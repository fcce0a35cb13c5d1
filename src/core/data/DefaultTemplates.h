#pragma once
// The report templates the program ships: one for every document the till prints (receipts,
// invoices, returns, bills, kitchen tickets, cash slips, the drawer kick), in the program's
// resources, installed into the "Print" folder beside the executable where they are missing.
// A template already there is the shop's own and is never overwritten.

#include "platform/report/ReportResult.h"

#include <QString>
#include <QStringList>

// "ADISYON.FR3", "FIS.FR3", … in name order.
QStringList DefaultTemplateNames();

// The shipped text of one template; empty for a name that is not shipped.
QByteArray DefaultTemplate(const QString& name);

// Copies every shipped template missing from folder (made when needed; names compared without
// regard to case) and gives the names copied.
ReportResult<QStringList> InstallDefaultTemplates(const QString& folder);
