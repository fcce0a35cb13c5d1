#include "sales/model/AskiFile.h"

#include "sales/model/untFis.h"

#include "platform/TurkishLocale.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr int CodeWidth = 20;
constexpr int NumberWidth = 10;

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

}  // namespace

QString AskiFileName(int slot) { return QStringLiteral("ASKI.%1").arg(slot, 3, 10, QChar(u'0')); }

QByteArray AskiFileContent(const TFis& fis)
{
    QString text;
    for (const TSatisRow* line : fis.SatisRows()) {
        if (line->NetMiktar() <= Currency())
            continue;
        text += QStringLiteral("SAT") + fis.MusteriKodu().leftJustified(CodeWidth)
            + line->Barkod().leftJustified(CodeWidth) + line->Miktar().toDotString().leftJustified(NumberWidth)
            + line->ToplamTutar().toDotString().leftJustified(NumberWidth) + QStringLiteral("\r\n");
    }
    return encode(text);
}

bool WriteAskiFile(const QString& path, const QByteArray& content)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content) != content.size())
        return false;
    return file.commit();
}
