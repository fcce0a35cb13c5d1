#include "core/system/untSystemHelpers.h"

#include "core/net/untHttpClients.h"
#include "core/data/untIniSettings.h"
#include "platform/AppDir.h"
#include "platform/Shell.h"
#include "platform/TimeService.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

constexpr int BeepCount = 3;
constexpr int BeepHz = 2000;
constexpr int BeepMs = 300;
constexpr int BeepPauseMs = 300;
constexpr int BuzzerFileWaitMs = 1500;
constexpr int UnpackTimeoutMs = 120000;

void beepThreeTimes()
{
    for (int i = 0; i < BeepCount; ++i) {
        Shell().beep(BeepHz, BeepMs);
        TimeService::Delay(BeepMs);
        if (i + 1 < BeepCount)
            TimeService::Delay(BeepPauseMs);
    }
}

// The fiscal interface program sounds the device's buzzer while the file exists and deletes it.
void signalThroughBuzzerFile()
{
    const QString path = AppFile(QStringLiteral("buzzer.txt"));
    if (QFileInfo::exists(path))
        return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        file.write("1\n");
    file.close();
    TimeService::Delay(BuzzerFileWaitMs);
}

int wholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

QString remoteSupportUrl()
{
    const QString configured = ReadIniValue("SETTINGS", "UZAKDESTEKADRESI").trimmed();
    return configured.isEmpty() ? QString::fromLatin1(DefaultRemoteSupportUrl) : configured;
}

void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        throw std::runtime_error(("Hata :" + file.errorString()).toStdString());
}

// Keeps the running tool's predecessor so that a failed unpack can put it back.
void keepOldTool(const QString& tool, const QString& oldTool)
{
    if (!QFileInfo::exists(tool))
        return;
    QFile::remove(oldTool);
    QFile::rename(tool, oldTool);
}

void unpack(const QString& archive, const QString& folder)
{
    const TStartResult result = Shell().startProgram(QStringLiteral("unzip"), {QStringLiteral("-q"), QStringLiteral("-o"), archive, QStringLiteral("-d"), folder},
                                                     TShowMode::Hidden, true, folder, UnpackTimeoutMs);
    if (!result.ok || result.exitCode != 0)
        throw std::runtime_error(result.error.isEmpty() ? QStringLiteral("arşiv açılamadı (%1)").arg(result.exitCode).toStdString()
                                                        : result.error.toStdString());
}

}  // namespace

void Buzzer()
{
    try {
        if (ReadIniValue("SETTINGS", "KASATIP") == QLatin1String("4"))
            signalThroughBuzzerFile();
        else
            beepThreeTimes();
    } catch (...) {
        // A signal that cannot be given is not worth an error on top of the refusal.
    }
}

bool HasPosPaymentType()
{
    for (int n = 1; n <= 20; ++n) {
        if (wholeNumber(ReadProgramIniValue("KREDI", QStringLiteral("ISPOS%1").arg(n))) != 0)
            return true;
    }
    return false;
}

void DownloadRemoteSupport()
{
    const QString folder = AppDir();
    const QString archive = AppFile(QStringLiteral("ammyy.zip"));
    const QString tool = AppFile(QStringLiteral("ammyy.Exe"));
    const QString oldTool = AppFile(QStringLiteral("ammyyOld.Exe"));

    QFile::remove(archive);
    QByteArray data;
    QString error;
    if (!HttpsDownload(remoteSupportUrl(), data, error))
        throw std::runtime_error(("Hata :" + error).toStdString());
    writeFile(archive, data);

    keepOldTool(tool, oldTool);
    try {
        unpack(archive, folder);
    } catch (const std::exception& e) {
        if (QFileInfo::exists(oldTool)) {
            QFile::remove(tool);  // whatever the failed unpack left
            QFile::rename(oldTool, tool);
        }
        throw std::runtime_error((QFileInfo(archive).fileName() + " Dosyasını Açarken Hata : " + QString::fromUtf8(e.what())).toStdString());
    }
    if (QFileInfo::exists(tool))
        Shell().shellExecute(QStringLiteral("open"), tool, QString(), folder, TShowMode::Normal);
}
