#pragma once
// The database side of the X, Z and day-end reports: the XZ log record of a printed report,
// the rebuild of a date range's Z records, and the table bills the report keys look at. Every
// call works on the branch connection and raises EDatabaseError on a database fault, but for
// the rebuild, which reports its failure as a value after rolling back.

#include "platform/report/ReportDataSets.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// The period of a report rebuilt for a past day; none for a report since the last Z.
struct TXZAralik {
    QDateTime IlkTarih;
    QDateTime SonTarih;
};

// Who and where a report is taken.
struct TXZKasa {
    QString KasaNo;  // [SETTINGS] KASANO
    QString KasiyerAdi;  // the logged-in cashier
};

// `SaveXZLog` without its screen: the totals of "SP_POS_XZ_REPORT_TOPLAM;1" recorded by
// "SP_POS_XZ_LOG_INSERT;1" for Tip "X" or "Z", dated Tarih (the server's time), or the end of
// the range for a rebuilt day.
void SaveXZLog(const QString& Tip, const TXZKasa& Kasa, const std::optional<TXZAralik>& Aralik, const QDateTime& Tarih);

// The parameters of "SP_POS_XZ_REPORT" for a report of Tip.
std::vector<ReportParameter> XZRaporParametreleri(const QString& Tip, const TXZKasa& Kasa,
                                                  const std::optional<TXZAralik>& Aralik);

// The open table bills (type 9, not cancelled).
int AcikAdisyonSayisi();
// Bills already paid by a stored receipt stop being table bills (type 0).
void OdenmisAdisyonlariKapat();

// One day of a rebuild that has stored receipts, with its Z report's data set.
struct TZGunu {
    TXZAralik Aralik;
    ReportDataSets Veri;
};
struct TZYenidenResult {
    bool Ok = true;
    QString Hata;  // "XZ Logları Silinirken Hata : …" or "XZ Logları Kaydedilirken Hata : …"
    std::vector<TZGunu> Gunler;
};

// The Z rebuild of the days from Ilk to Son in one transaction: the log records of the range
// deleted, then for every day with a stored receipt (from 00:00:00 to 23:59:59, or to Simdi
// when it is Simdi's day) the Z report's data set opened and a "Z" record written. Any
// failure rolls everything back; nothing of the range is then lost.
TZYenidenResult ZRaporlariniYenidenAl(const TXZKasa& Kasa, const QDate& Ilk, const QDate& Son, const QDateTime& Simdi);
