/*
 * Sends one text request to the fiscal interface program over a datagram socket and turns the
 * reply into a result. InposExchange connects, writes and waits for the reply. InposDatagramText
 * bounds and decodes it, InposCevabi classifies it, and SendInposRequest stores an accepted
 * receipt number on the receipt. Failures come back as the client's own error texts rather than
 * exceptions, so every path yields a string the cashier can read.
 */
#include "payments/model/InposClient.h"

#include "payments/model/DeviceNumbers.h"
#include "payments/model/InposRequests.h"

#include "sales/model/receipt/untFis.h"

#include "platform/Network.h"
#include "platform/TimeService.h"

#include <memory>
#include <optional>

namespace {

const QString CevapYok = QStringLiteral("Hata : Arabirimden Bilgi Alınamadı.!");
const QString BaglantiYok = QStringLiteral("Hata : Arabirim Bağlantısı Sağlanamadı.!");

FiscalResult Refused(const QString& Answer) { return FiscalResult::Error(Answer, true); }

}  // namespace

QString InposExchange(const QString& Host, quint16 Port, const QString& Request)
{
    QString problem;
    const std::unique_ptr<IDatagramSocket> socket = NewDatagramSocket(problem);
    // A till installed without its network module can reach no device: the cashier reads that,
    // the installer the module's own words behind it.
    if (!socket)
        return BaglantiYok + QStringLiteral(" (") + problem + u')';
    socket->connectToHost(Host, Port);
    // The wait ends early on a socket failure, so a refused connection does not hold the till for
    // the full timeout.
    const auto connected = [&] { return socket->failed() || socket->isConnected(); };
    if (!TimeService::WaitFor(connected, InposCevapSuresiMs) || socket->failed())
        return BaglantiYok;
    const QByteArray bytes = Request.toUtf8();
    if (socket->write(bytes) != bytes.size())
        return BaglantiYok;
    // This wait also ends on a socket failure. The check below then tells a failure, which leaves
    // no datagram, from a real answer.
    if (!TimeService::WaitFor([&] { return socket->failed() || socket->hasPendingDatagram(); }, InposCevapSuresiMs))
        return CevapYok;
    if (!socket->hasPendingDatagram())
        return BaglantiYok;
    // Reading one byte past the bound lets an oversize reply be detected: 1025 bytes come back as
    // the over-1024 error text instead of a cut answer.
    return InposDatagramText(socket->receiveDatagram(InposCevapSiniri + 1));
}

QString InposDatagramText(const QByteArray& Datagram)
{
    if (Datagram.size() > InposCevapSiniri)
        return QStringLiteral("Hata : Arabirimin cevabı %1 baytı aşıyor.!").arg(InposCevapSiniri);
    return Datagram.isEmpty() ? CevapYok : QString::fromUtf8(Datagram);
}

TInposCevap InposCevabi(const QString& Answer)
{
    // Only the exact text "OK" accepts without a number; case and blanks matter.
    if (Answer == QStringLiteral("OK"))
        return {true, std::nullopt, QString()};
    // A "#" answer registers the document whatever follows; a number the receipt's field cannot
    // take leaves the receipt its own.
    if (Answer.startsWith(u'#')) {
        const std::optional<QString> number = DeviceBelgeKodu(Answer.mid(1));
        return {true, number ? std::optional<QString>(PadBelgeKodu(*number)) : std::nullopt, QString()};
    }
    return {false, std::nullopt, Answer};
}

FiscalResult SendInposRequest(TFis& Fis, const QString& Request, bool IsTahsilat, const FiscalSettings& Settings)
{
    // A sale whose total is zero or less is reported as registered without any exchange. A
    // collection is sent whatever its total.
    if (!IsTahsilat && Fis.ToplamTutar() <= Currency())
        return FiscalResult::Registered();
    const TInposCevap cevap = InposCevabi(InposExchange(Settings.ArabirimIp, Settings.ArabirimPort, Request));
    if (!cevap.Kabul)
        return Refused(cevap.Hata);
    if (cevap.BelgeKodu)
        Fis.SetBelgeKodu(*cevap.BelgeKodu);
    return FiscalResult::Registered();
}

FiscalResult SendInposXZRequest(bool IsZReport, const FiscalSettings& Settings)
{
    const QString answer = InposExchange(Settings.ArabirimIp, Settings.ArabirimPort, GetInposXZRequest(IsZReport));
    // A "#" answer counts as a refusal here, unlike for receipts.
    return answer == QStringLiteral("OK") ? FiscalResult::Registered() : Refused(answer);
}
