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
#include <QMutex>
#include <QSet>
#include <QTextStream>

#include <stdexcept>

namespace {

// A look-up finds the file's name regardless of case, asking the file system for every part of
// it, and a receipt looks up several settings. When the file lies under its own name (what a
// search would find first), that name is kept for the application folder, and the look-up's own
// check of the file stands in for the search; a look-up that finds nothing there searches anew.
class SettingsFiles {
public:
    QString read(const char* file, const QString& section, const QString& key)
    {
        const QString appDir = AppDir();
        const QString name = QString::fromLatin1(file);
        if (known(appDir, name)) {
            const QString exact = appDir + u'/' + name;
            const QString value = IniRead(exact, section, key, QString());
            if (!value.isEmpty() || QFileInfo::exists(exact))
                return value;
            forget(appDir, name);
        }
        const QString path = ResolvePath(appDir, name);
        if (path == appDir + u'/' + name && QFileInfo::exists(path))
            remember(appDir, name);
        return IniRead(path, section, key, QString());
    }

private:
    bool known(const QString& appDir, const QString& name)
    {
        const QMutexLocker lock(&m_mutex);
        return m_appDir == appDir && m_names.contains(name);
    }
    void remember(const QString& appDir, const QString& name)
    {
        const QMutexLocker lock(&m_mutex);
        if (m_appDir != appDir) {
            m_appDir = appDir;
            m_names.clear();
        }
        m_names.insert(name);
    }
    void forget(const QString& appDir, const QString& name)
    {
        const QMutexLocker lock(&m_mutex);
        if (m_appDir == appDir)
            m_names.remove(name);
    }

    QMutex m_mutex;
    QString m_appDir;
    QSet<QString> m_names;
};

QString readFrom(const char* file, const QString& section, const QString& key)
{
    static SettingsFiles files;
    return files.read(file, section, key);
}

void writeTo(const char* file, const QString& section, const QString& key, const QString& value)
{
    // A settings write that cannot be done is not reported: the till keeps running on what it has.
    IniWrite(AppFile(QString::fromLatin1(file)), section, key, value);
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
