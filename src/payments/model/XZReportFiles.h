#pragma once
// The files around the X and Z reports: the PDF copy of each printed report, the report order
// for the Hugin interface program, and the hold-slot files that keep a Z from being taken.

#include "payments/model/FiscalSettings.h"

#include "sales/model/parked/AskiSlots.h"

#include <QDateTime>
#include <QString>

// "XZReports/<Tip>_<ddmmyyyy>_<hhnnss>.pdf" beside the executable: the date of Tarih and the
// time of Saat (the short date and long time without their separators).
QString XZPdfDosyasi(const QString& Tip, const QDate& Tarih, const QTime& Saat);

// "Report.Txt" in the Hugin exchange folder with the one line Tip ("X" or "Z"), written anew;
// false when it cannot be written.
bool WriteHuginReportOrder(const FiscalSettings& Settings, const QString& Tip);

// True when a hold slot keeps a receipt: a slot's copy in the answering shared folder (one that
// does not answer within its bound holds nothing here), or a local copy with content (the
// current slot's copy of an empty receipt holds nothing).
bool AskidaBelgeVar(const QString& ShareFolder, const TShareTest& ShareAnswers);
