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
#include <QTextStream>

#include <stdexcept>

namespace {

QString readFrom(const char* file, const QString& section, const QString& key)
{
    return IniRead(AppFile(QString::fromLatin1(file)), section, key, QString());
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
