#include "sales/model/parked/AskiFile.h"

#include "sales/model/receipt/untFis.h"

#include "platform/ReplaceFile.h"
#include "platform/TurkishLocale.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace {

// Letters the code page cannot hold become "?", as a Windows tool would write them.
QByteArray encode(const QString& text)
{
    if (auto bytes = EncodeWindows1254(text))
        return *bytes;
    QByteArray bytes;
    for (const QChar letter : text)
        bytes += EncodeWindows1254(QString(letter)).value_or(QByteArray("?"));
    return bytes;
}

QString codeRefusal(const QString& code)
{
    if (code.size() > AskiCodeWidth)
        return QStringLiteral("20 KARAKTERDEN UZUN ");
    if (code.contains(u'\r') || code.contains(u'\n'))
        return QStringLiteral("SATIR SONU İÇERİYOR ");
    if (!EncodeWindows1254(code))
        return QStringLiteral("  GEÇERSİZ KARAKTER ");
    return QString();
}

}  // namespace

QString AskiCustomerCodeRefusal(const QString& code) { return codeRefusal(code); }

QString AskiBarcodeRefusal(const QString& barcode)
{
    const QString refusal = codeRefusal(barcode);
    if (refusal.isEmpty() && std::any_of(barcode.begin(), barcode.end(), [](QChar c) { return c.isSpace(); }))
        return QStringLiteral("  BOŞLUK İÇERİYOR   ");
    return refusal;
}

QString AskiAmountRefusal(Currency miktar, Currency tutar)
{
    if (miktar.toDotString().size() > AskiNumberWidth)
        return QStringLiteral("  MİKTAR ÇOK BÜYÜK  ");
    if (tutar.toDotString().size() > AskiNumberWidth)
        return QStringLiteral("   TUTAR ÇOK BÜYÜK  ");
    return QString();
}

QString AskiFileName(int slot) { return QStringLiteral("ASKI.%1").arg(slot, 3, 10, QChar(u'0')); }

QByteArray AskiLine(const QString& musteriKodu, const QString& barkod, Currency miktar, Currency tutar)
{
    return encode(QStringLiteral("SAT") + musteriKodu.leftJustified(AskiCodeWidth) + barkod.leftJustified(AskiCodeWidth)
                  + miktar.toDotString().leftJustified(AskiNumberWidth)
                  + tutar.toDotString().leftJustified(AskiNumberWidth) + QStringLiteral("\r\n"));
}

QByteArray AskiKimlikLine(const QString& kimlik)
{
    return encode(QStringLiteral("FIS") + kimlik.leftJustified(2 * AskiCodeWidth + 2 * AskiNumberWidth)
                  + QStringLiteral("\r\n"));
}

QByteArray AskiFileContent(const TFis& fis)
{
    QByteArray lines;
    for (const TSatisRow* line : fis.SatisRows()) {
        if (line->NetMiktar() > Currency())
            lines += AskiLine(fis.MusteriKodu(), line->Barkod(), line->NetMiktar(), line->ToplamTutar());
    }
    // A receipt without lines leaves the file empty: an empty slot, as the Z report reads it.
    return lines.isEmpty() ? lines : AskiKimlikLine(fis.AskiKimligi()) + lines;
}

// Replaced by rename after one data sync, without QSaveFile: its staging file (made unnamed,
// then linked, its rights copied) cost a fifth of an ENTER's work. The folder is made only when
// the first write finds it missing.
bool WriteAskiFile(const QString& path, const QByteArray& content)
{
    if (ReplaceFile(path, content, 0666, TReplaceSync::Data))
        return true;
    return errno == ENOENT && QDir().mkpath(QFileInfo(path).absolutePath())
        && ReplaceFile(path, content, 0666, TReplaceSync::Data);
}
