#pragma once
// Rounding of money by the database, the server clock, connection keep-alive and the text
// conversions that tolerate thousand separators and blanks.

#include "platform/Currency.h"
#include "platform/db/Database.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

// Rounds a float to abs(Digits) decimals the way the database server rounds a decimal: halves
// away from zero. Database errors pass to the caller.
Currency RoundSQL(double Value, int8_t Digits);
// Money rounded exactly to Decimals places by the branch database (db::ServerRound on connDB).
// Database errors pass to the caller.
Currency RoundMoney(Currency Value, int Decimals);
// RoundSQL, then the value as shortest text with "." as decimal mark (e-document amounts).
QString MoneyToDotStr(double Value, int8_t Digits);
// Server time; the local clock when the server cannot be asked.
QDateTime GetServerDate();
// Keep-alive of connDB: reconnects once on error; raises only when that reconnect fails.
void CheckConnection();
void ReopenQuery(db::TQuery& Query, const QString& Sql);
// True when the file exists and another program holds it open for writing.
bool IsFileInUse(const QString& FileName);

// Text in the Turkish format with or without thousand separators ("1.234,5"); a dot that does
// not group the whole part by three is no separator: "12.5" is 12,5 as money (Currency reads
// either decimal mark) and no number as a float, "1,234.56" neither.
Currency StrToCurrNoGroup(const QString& Text, Currency Default);
double StrToFloatNoGroup(const QString& Text, double Default);
QDateTime StrToDateTimeDefTrim(const QString& Text, const QDateTime& Default);
// These two raise EConvertError on text that does not convert.
QDate StrToDateTrim(const QString& Text);
QDateTime StrToDateTimeTrim(const QString& Text);

class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
