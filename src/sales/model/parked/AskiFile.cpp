#include "sales/model/parked/AskiFile.h"

#include "sales/model/receipt/untFis.h"

#include "platform/TurkishLocale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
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
            lines += AskiLine(fis.MusteriKodu(), line->Barkod(), line->Miktar(), line->ToplamTutar());
    }
    // A receipt without lines leaves the file empty: an empty slot, as the Z report reads it.
    return lines.isEmpty() ? lines : AskiKimlikLine(fis.AskiKimligi()) + lines;
}

// Written with the system's calls rather than QSaveFile: its staging file (made unnamed, then
// linked, its rights copied) cost a fifth of an ENTER's work. The staging name is this process's
// and this write's own, so two writers never share one.
bool WriteAskiFile(const QString& path, const QByteArray& content)
{
    static std::atomic<unsigned> writes {0};
    const QByteArray target = QFile::encodeName(path);
    const QByteArray staging = target + '.' + QByteArray::number(::getpid()) + '.' + QByteArray::number(++writes);
    const auto open = [&] { return ::open(staging.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); };
    int fd = open();
    if (fd < 0 && errno == ENOENT && QDir().mkpath(QFileInfo(path).absolutePath()))
        fd = open();
    if (fd < 0)
        return false;
    qsizetype written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.constData() + written, size_t(content.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += n;
    }
    const bool whole = written == content.size() && ::fdatasync(fd) == 0;
    if (::close(fd) != 0 || !whole || ::rename(staging.constData(), target.constData()) != 0) {
        ::unlink(staging.constData());
        return false;
    }
    return true;
}
