/*
 * Sends a request string to the card-terminal companion program's window and turns its reply into
 * "OK" or a text beginning "Hata" for the cashier. When the window cannot be found, nothing is
 * sent: the program is started and the caller gets a retry message instead. Every request, answer
 * and start-up goes through KrediLog.
 */
#include "payments/model/PosCihaziProgram.h"

#include "sales/model/keypad/AnswerMessages.h"

#include "core/data/untIniSettings.h"
#include "core/system/untProcessHelpers.h"
#include "platform/AppDir.h"
#include "platform/Shell.h"
#include "platform/TimeService.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Pause after killing a running copy, before a new one is launched.
constexpr int ProgramEndMs = 1000;

// A request is an end-of-day request when it begins "ZRP".
bool IsGunSonu(const QString& Data) { return Data.left(3) == QLatin1String("ZRP"); }

// Called only when the window is missing, so any running copy is treated as stuck and killed
// before the relaunch. The result always begins "Hata": "reopening, try again" when the file
// exists, or "not found" naming the path.
QString StartProgram()
{
    KrediLog(QStringLiteral("Pos Kredi Kart Programı Kapalı, Açılıyor..."));
    QString folder = ReadIniValue("POS", "PATHKREDIKART");
    if (folder.isEmpty())
        folder = AppDir() + u'/';
    const QString path = folder + QString::fromLatin1(PosAraBirimiProgram);
    if (IsProcessRunning(PosAraBirimiProgram)) {
        KillProcess(PosAraBirimiProgram);
        TimeService::Delay(ProgramEndMs);
    }
    QString answer;
    if (QFileInfo::exists(path)) {
        Shell().shellExecute(QStringLiteral("open"), path, QString(), QString(), TShowMode::Minimized);
        answer = QStringLiteral("Hata : Pos AraBirimi Açılıyor Lütfen Tekrar Deneyin");
    } else {
        answer = QStringLiteral("Hata : ") + path + QStringLiteral(" Bulunamadı");
    }
    KrediLog(QStringLiteral("Kullanıcıya Verilen Uyarı : ") + answer);
    return answer;
}

// Maps the reply, in order. An undelivered or empty reply gives a fixed error. "OK…" for a "ZRP"
// request gives exactly "OK", while "OK 12" for a sale stays "OK 12". A reply starting "İşlem
// başarılı" gives "OK". Anything else not starting "OK" or "Hata" gets "Hata : " in front.
QString Normalised(const QString& Data, const std::optional<QString>& Answer)
{
    const QString answer = Answer.value_or(QString());
    if (answer.isEmpty())
        return QStringLiteral("Hata : Pos Arabirimden Bilgi Alınamadı.!");
    if (answer.startsWith(QLatin1String("OK")) && IsGunSonu(Data))
        return QStringLiteral("OK");
    if (answer.left(14) == QStringLiteral("İşlem başarılı"))
        return QStringLiteral("OK");
    if (!answer.startsWith(QLatin1String("OK")) && !answer.startsWith(QLatin1String("Hata")))
        return QStringLiteral("Hata : ") + answer;
    return answer;
}

}  // namespace

void KrediLog(const QString& Data) { AppendDeviceLog(QStringLiteral("POSKREDI_"), QStringLiteral("MM"), Data); }

QString SendMessageToPosCihazi(const QString& Data, AnswerSlot Slot)
{
    const HWND window = FindWindow(QString(), QString::fromLatin1(PosAraBirimiCaption));
    if (IsGunSonu(Data))
        KrediLog(QStringLiteral("Gün Sonu İsteği Gönderildi -> ") + Data);
    KrediLog(QStringLiteral("Tahsilat Talebi Gönderildi -> ") + Data);
    QCoreApplication::processEvents();
    // No window: start the program instead of sending.
    if (window == 0)
        return StartProgram();
    // Blocks for up to PosCevapSuresiMs (90 s) for the reply in the given slot.
    const AnswerExchangeResult result
        = SendAndWaitForAnswer(window, WM_POSKREDI_CEVAP, 0, Data, Slot, PosCevapSuresiMs);
    const QString answer = Normalised(Data, result.Delivered ? result.Answer : std::nullopt);
    KrediLog(answer);
    return answer;
}
