#pragma once
// What the till's templates read besides their data sets: the report variables the sales form
// has always answered, and amounts in words.
//   KASANO        [SETTINGS] KASANO padded on the left with "0" to 3 characters
//   YAZIILE       the field TUTAR of the first data set (its first row), in Turkish words
//   BELGETEKRARI  the reprint marker ("**** FİŞ KOPYASIDIR ****" while reprinting, else "")
// Any other name is unknown.

#include "platform/report/ReportEngine.h"

#include <QString>

// The environment for a print job over these data sets; the image folder is "Print" beside the
// executable. data must outlive the returned environment.
ReportEnvironment TillReportEnvironment(const ReportDataSets& data, const QString& reprintMarker = QString());
