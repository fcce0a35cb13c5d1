#pragma once
// The stock-count file ("Sayim.Txt", and the day's copy in the movement folder): one counted
// product a line, "barcode;name;unit;quantity". A name may itself hold ";", so a line is read
// from both ends: the barcode is the first field, the quantity the last, the unit the one
// before it, and the name is everything in between.

#include "platform/Currency.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct TSayimSatiri {
    QString Barkod;
    QString StokAdi;
    QString Birim;
    // 1 when the file's quantity is not a number.
    Currency Miktar;
};

TSayimSatiri ParseSayimSatiri(const QString& Line);

// The lines of a count file as text, blank lines left out; none when it cannot be read. The
// file is the Windows Turkish code page as the till writes it (UTF-8 taken too), its lines
// ended by CR LF, LF or CR.
std::optional<QStringList> ReadSayimLines(const QString& Path);

// The counted lines of a count file, blank lines left out; none when it cannot be read.
std::optional<std::vector<TSayimSatiri>> ReadSayimFile(const QString& Path);

// The list caption of a counted line: the first 20 characters of the name padded to 20, then
// the quantity and the unit right-aligned in 12.
QString SayimCaption(const TSayimSatiri& Satir);
