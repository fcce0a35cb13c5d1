#include "core/data/untSystemHelpers.h"

#include "core/data/untIniSettings.h"
#include "platform/AppDir.h"
#include "platform/Shell.h"
#include "platform/TimeService.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The signal's waits keep the cashier's touches for after it (TimeService::Sleep): a touch served
// inside them ran the next key in the middle of the refusal, which then put its message lines back
// over what that key had shown, or went on over a receipt the key had changed.
constexpr int BeepCount = 3;
constexpr int BeepHz = 2000;
constexpr int BeepMs = 300;
constexpr int BeepPauseMs = 300;
constexpr int BuzzerFileWaitMs = 1500;

void beepThreeTimes()
{
    for (int i = 0; i < BeepCount; ++i) {
        Shell().beep(BeepHz, BeepMs);
        TimeService::Sleep(BeepMs);
        if (i + 1 < BeepCount)
            TimeService::Sleep(BeepPauseMs);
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
    TimeService::Sleep(BuzzerFileWaitMs);
}

int wholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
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
