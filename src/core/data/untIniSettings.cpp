#include "core/data/untIniSettings.h"

#include "core/data/untDataModule.h"
#include "platform/AppDir.h"
#include "platform/IniFile.h"
#include "platform/TimeService.h"
#include "platform/TurkishLocale.h"
#include "platform/db/DbCall.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QTextStream>

#include <stdexcept>

namespace {

// Where a settings file lies in the application folder. Finding a name regardless of case
// asks the file system for every part of it, and a receipt looks up several settings: a name
// found is kept while the application folder stays the same (the look-up itself still sees
// every change of the file). A file not found is looked for again each time, so one made
// later, in whatever case, is found.
QString settingsFile(const char* file)
{
    static QMutex mutex;
    static QString foundIn;
    static QHash<QString, QString> found;
    const QString appDir = AppDir();
    const QString name = QString::fromLatin1(file);
    {
        const QMutexLocker lock(&mutex);
        if (foundIn != appDir) {
            foundIn = appDir;
            found.clear();
        }
        if (const auto it = found.constFind(name); it != found.cend())
            return *it;
    }
    const QString path = ResolvePath(appDir, name);
    if (QFileInfo::exists(path)) {
        const QMutexLocker lock(&mutex);
        if (foundIn == appDir)
            found.insert(name, path);
    }
    return path;
}

QString readFrom(const char* file, const QString& section, const QString& key)
{
    return IniRead(settingsFile(file), section, key, QString());
}

void writeTo(const char* file, const QString& section, const QString& key, const QString& value)
{
    // A settings write that cannot be done is not reported: the till keeps running on what it has.
    IniWrite(settingsFile(file), section, key, value);
}

bool appendLine(const QString& fileName, const QString& line)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    const QByteArray bytes = (line + '\n').toUtf8();
    return file.write(bytes) == bytes.size();
}

}  // namespace

QString ReadIniValue(const QString& Section, const QString& Key) { return readFrom(ZentoriaIni, Section, Key); }
void WriteIniValue(const QString& Section, const QString& Key, const QString& Value)
{
    writeTo(ZentoriaIni, Section, Key, Value);
}
QString ReadProgramIniValue(const QString& Section, const QString& Key) { return readFrom(ProgramIni, Section, Key); }
void WriteProgramIniValue(const QString& Section, const QString& Key, const QString& Value)
{
    writeTo(ProgramIni, Section, Key, Value);
}
QString ReadReklamIniValue(const QString& Section, const QString& Key) { return readFrom(ReklamIni, Section, Key); }
void WriteReklamIniValue(const QString& Section, const QString& Key, const QString& Value)
{
    writeTo(ReklamIni, Section, Key, Value);
}

QString ReadDBSetting(const QString& Name)
{
    db::TDbCall call(dmdPrj->connDB, "SP_SETTINGS_LIST;1");
    const db::TStoredProc& sp = call.set("@NAME", Name).open();
    return sp.isEmpty() ? QString() : sp.fieldByName("VALUE").asString();
}

void WriteLog(const QString& Text)
{
    if (ReadIniValue("SETTINGS", "LOG") != "1")
        return;
    appendLine(AppFile("Log.Txt"), Now().toString("HH:mm:ss") + "->" + Text);
}

void AppendDeviceLog(const QString& Prefix, const QString& FileStamp, const QString& Data)
{
    const QDateTime now = Now();
    const QString path
        = AppFile(QStringLiteral("LOGS/") + Prefix + now.toString(FileStamp) + QStringLiteral("_LOG.TXT"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile log(path);
    if (log.open(QIODevice::Append))
        log.write((FormatDateTr(now.date()) + u' ' + FormatTimeTr(now.time()) + QStringLiteral(" -> ") + Data
                   + QStringLiteral("\r\n"))
                      .toUtf8());
}

void AppendProgramLog(const QString& Text)
{
    const QString line = Now().toString("yyyy-MM-dd HH:mm:ss") + " - " + Text;
    if (!appendLine(AppFile("Zentoria_log.txt"), line))
        throw std::runtime_error("Zentoria_log.txt yazılamadı");
}
