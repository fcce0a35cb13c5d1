#include "core/system/ShareNames.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace {

// The mount table writes a blank, a tab, a new line and a backslash as octal escapes.
QString unescaped(const QString& field)
{
    QString text;
    for (qsizetype i = 0; i < field.size(); ++i) {
        bool octal = false;
        const int code = field.mid(i + 1, 3).toInt(&octal, 8);
        if (field[i] == u'\\' && octal && i + 3 < field.size()) {
            text += QChar(code);
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

QString backslashed(QString path)
{
    path.replace(u'/', u'\\');
    return path;
}

bool isNetworkShare(const QString& type) { return type == u"cifs" || type == u"smb3" || type == u"smbfs"; }

}  // namespace

QString SharePathOf(const QString& LocalPath, const QString& Mounts)
{
    if (LocalPath.startsWith(QStringLiteral("\\\\")) || LocalPath.startsWith(QStringLiteral("//")))
        return backslashed(LocalPath);
    const QString path = QDir::cleanPath(LocalPath);
    QString best;
    QString bestSource;
    for (const QString& line : Mounts.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        if (fields.size() < 3 || !isNetworkShare(fields[2]))
            continue;
        const QString point = QDir::cleanPath(unescaped(fields[1]));
        const bool holds = path == point || path.startsWith(point == u"/" ? point : point + u'/');
        if (holds && point.size() > best.size()) {
            best = point;
            bestSource = unescaped(fields[0]);
        }
    }
    if (bestSource.isEmpty())
        return QString();
    QString source = bestSource;
    while (source.endsWith(u'/'))
        source.chop(1);
    return backslashed(source + path.mid(best.size()));
}

QString MountTable()
{
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    return mounts.open(QIODevice::ReadOnly) ? QString::fromUtf8(mounts.readAll()) : QString();
}
