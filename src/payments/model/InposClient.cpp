#include "payments/model/InposClient.h"

#include "payments/model/DeviceNumbers.h"
#include "payments/model/InposRequests.h"

#include "sales/model/receipt/untFis.h"

#include "platform/TimeService.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

#include <optional>

namespace {

const QString CevapYok = QStringLiteral("Hata : Arabirimden Bilgi Alınamadı.!");
const QString BaglantiYok = QStringLiteral("Hata : Arabirim Bağlantısı Sağlanamadı.!");

// An answer is "OK", a receipt number or an error text of a line or two.
constexpr qsizetype AnswerBound = 1024;
const QString CevapUzun = QStringLiteral("Hata : Arabirimin cevabı %1 baytı aşıyor.!").arg(AnswerBound);

FiscalResult Refused(const QString& Answer) { return FiscalResult::Error(Answer, true); }

}  // namespace

QString InposExchange(const QString& Host, quint16 Port, const QString& Request)
{
    QUdpSocket socket;
    bool failed = false;
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, [&failed] { failed = true; });
    socket.connectToHost(Host, Port);
    const auto connected = [&] { return failed || socket.state() == QAbstractSocket::ConnectedState; };
    if (!TimeService::WaitFor(connected, InposCevapSuresiMs) || failed)
        return BaglantiYok;
    const QByteArray bytes = Request.toUtf8();
    if (socket.write(bytes) != bytes.size())
        return BaglantiYok;
    if (!TimeService::WaitFor([&] { return failed || socket.hasPendingDatagrams(); }, InposCevapSuresiMs))
        return CevapYok;
    if (!socket.hasPendingDatagrams())
        return BaglantiYok;
    const QByteArray answer = socket.receiveDatagram(AnswerBound + 1).data();
    if (answer.size() > AnswerBound)
        return CevapUzun;
    return answer.isEmpty() ? CevapYok : QString::fromUtf8(answer);
}

FiscalResult SendInposRequest(TFis& Fis, const QString& Request, bool IsTahsilat, const FiscalSettings& Settings)
{
    if (!IsTahsilat && Fis.ToplamTutar() <= Currency())
        return FiscalResult::Registered();
    const QString answer = InposExchange(Settings.ArabirimIp, Settings.ArabirimPort, Request);
    if (answer == QStringLiteral("OK"))
        return FiscalResult::Registered();
    if (answer.startsWith(u'#')) {
        // The document is registered whatever follows; a number the receipt's field cannot take
        // leaves the receipt its own.
        if (const std::optional<QString> number = DeviceBelgeKodu(answer.mid(1)))
            Fis.SetBelgeKodu(PadBelgeKodu(*number));
        return FiscalResult::Registered();
    }
    return Refused(answer);
}

FiscalResult SendInposXZRequest(bool IsZReport, const FiscalSettings& Settings)
{
    const QString answer = InposExchange(Settings.ArabirimIp, Settings.ArabirimPort, GetInposXZRequest(IsZReport));
    return answer == QStringLiteral("OK") ? FiscalResult::Registered() : Refused(answer);
}
