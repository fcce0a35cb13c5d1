#include "payments/model/InposClient.h"

#include "payments/model/DeviceNumbers.h"
#include "payments/model/InposRequests.h"

#include "sales/model/receipt/untFis.h"

#include "platform/TimeService.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

namespace {

const QString CevapYok = QStringLiteral("Hata : Arabirimden Bilgi Alınamadı.!");
const QString BaglantiYok = QStringLiteral("Hata : Arabirim Bağlantısı Sağlanamadı.!");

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
    const QString answer = QString::fromUtf8(socket.receiveDatagram().data());
    return answer.isEmpty() ? CevapYok : answer;
}

FiscalResult SendInposRequest(TFis& Fis, const QString& Request, bool IsTahsilat, const FiscalSettings& Settings)
{
    if (!IsTahsilat && Fis.ToplamTutar() <= Currency())
        return FiscalResult::Registered();
    const QString answer = InposExchange(Settings.ArabirimIp, Settings.ArabirimPort, Request);
    if (answer == QStringLiteral("OK"))
        return FiscalResult::Registered();
    if (answer.startsWith(u'#')) {
        Fis.SetBelgeKodu(PadBelgeKodu(answer.mid(1)));
        return FiscalResult::Registered();
    }
    return Refused(answer);
}

FiscalResult SendInposXZRequest(bool IsZReport, const FiscalSettings& Settings)
{
    const QString answer = InposExchange(Settings.ArabirimIp, Settings.ArabirimPort, GetInposXZRequest(IsZReport));
    return answer == QStringLiteral("OK") ? FiscalResult::Registered() : Refused(answer);
}
