#pragma once
// Display formats of report fields, in the notation the till's documents have always used.
//
// Numbers: "0" a digit always shown, "#" a digit shown when needed, "," anywhere before the
// decimal point switches on thousand separators, "." the decimal point; text before and after
// the pattern is kept ("0,.#0 TL"). Decimals up to the last "0" are always shown, those after
// it only when not zero; rounding is half away from zero. Output uses the Turkish marks:
//   "0,.#0"  1234.5 -> "1.234,50"     "0.##" 2.5 -> "2,5"     "000" 7 -> "007"     "0" 2.5 -> "3"
// Dates: dd d mm m yyyy yy hh h nn n ss s zzz; "mm"/"m" right after an hour stands for minutes,
// text in quotes is kept: "dd.mm.yyyy" -> "07.03.2025", "hh:nn" -> "14:05".

#include "platform/Currency.h"
#include "platform/report/ReportValue.h"

#include <QDateTime>
#include <QString>

QString FormatReportNumber(Currency value, const QString& pattern);
QString FormatReportDateTime(const QDateTime& moment, const QString& pattern);
// A pattern with date letters (d, y, h, n, s) formats a date, any other a number. Nothing gives
// "". Raises ReportError when the value is not of the pattern's kind.
QString FormatReportValue(const ReportValue& value, const QString& pattern);
