#pragma once
// The layout of a report grid kept per form: column order, widths, hidden columns, the column
// grouped on, the sort, the filter and the footer summaries. It lives in one file per form in
// the application folder ("Layouts/<form>.json") and is replaced whole on every close.

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

struct TRaporDuzeni {
    QStringList Sira;  // field names in view order
    QHash<QString, int> Genislik;  // field -> width in pixels
    QStringList Gizli;  // hidden fields
    QString Gruplama;  // the field grouped on; empty: none
    QString Siralama;  // the field sorted on; empty: record order
    bool Azalan = false;
    QHash<QString, QString> Filtre;  // field -> the one value shown
    QStringList Toplamlar;  // "COUNT:BELGEKODU", "SUM:TUTAR", …
};

// The layout file of the form.
QString RaporDuzeniDosyasi(const QString& FormAdi);
// The stored layout; none when there is none or it cannot be read.
std::optional<TRaporDuzeni> ReadRaporDuzeni(const QString& FormAdi);
// Replaces the stored layout; the error text, empty on success.
QString SaveRaporDuzeni(const QString& FormAdi, const TRaporDuzeni& Duzen);

// The three title lines of the printout: the caption and the report header folded to ASCII
// and upper-cased, an empty line between.
QString BaskiBasligi(const QString& Baslik, const QString& ReportHeader);
