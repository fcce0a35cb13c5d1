#include "platform/AppDir.h"

#include "platform/TurkishLocale.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

QString executableDir()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

// The entry of dir whose name equals component ignoring case; "" when there is none.
QString matchingEntry(const QString& dir, const QString& component)
{
    if (QFileInfo::exists(dir + u'/' + component))
        return component;
    const QStringList entries
        = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (SameNameIgnoringCase(entry, component))
            return entry;
    }
    return QString();
}

}  // namespace

QString AppDir()
{
    const QString home = qEnvironmentVariable("ZENTORIA_HOME");
    const QString dir = home.isEmpty() ? executableDir() : QFileInfo(home).absoluteFilePath();
    return QDir::cleanPath(dir);
}

QString AppFile(const QString& name) { return ResolvePath(AppDir(), name); }

QString ResolvePath(const QString& dir, const QString& name)
{
    QString unixName = name;
    unixName.replace(u'\\', u'/');
    QString path = QDir::isAbsolutePath(unixName) ? QStringLiteral("/") : QDir::cleanPath(dir);
    bool resolving = true;
    for (const QString& component : unixName.split(u'/', Qt::SkipEmptyParts)) {
        const QString entry = resolving ? matchingEntry(path, component) : QString();
        resolving = !entry.isEmpty();
        if (!path.endsWith(u'/'))
            path += u'/';
        path += resolving ? entry : component;
    }
    return path;
}
