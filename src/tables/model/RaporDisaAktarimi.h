#pragma once
// The report grid written to files: the CSV export (the visible columns' captions, then every
// record, ";" between values written as they stand, CR LF after each line, Windows-1254) and
// the Excel export, a SpreadsheetML (XML Spreadsheet 2003) workbook that Excel opens as ".xls".

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

struct TRaporTablosu {
    QStringList Basliklar;  // the visible columns' captions in view order
    std::vector<QStringList> Satirlar;  // each record's values of those columns, as shown
};

// The file the CSV export writes for the chosen name: ".csv" is always appended.
QString CsvDosyaAdi(const QString& SecilenAd);
// The CSV bytes; a letter without a place in Windows-1254 is written "?".
QByteArray CsvMetni(const TRaporTablosu& Tablo);
// The workbook's bytes (UTF-8 XML), one sheet named after the report; what XML cannot hold is
// written as U+FFFD.
QByteArray ExcelMetni(const TRaporTablosu& Tablo, const QString& SayfaAdi);
// Writes the bytes to the file; the error text, empty on success.
QString DosyayaYaz(const QString& DosyaAdi, const QByteArray& Icerik);
