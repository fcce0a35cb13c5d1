#include "payments/model/PoleDisplay.h"

#include "core/data/untTextHelpers.h"
#include "platform/SerialPort.h"
#include "platform/TimeService.h"

namespace {

constexpr int SatirUzunlugu = 20;
// The display needs this long to take a text before the next one may come.
constexpr int GostergeBeklemeMs = 100;

QString GostergeSatiri(QString Satir)
{
    Satir.replace(u'\r', u' ');
    Satir.remove(u'\n');
    QString satir = TurkishToAscii(PadRightSpace(Satir.left(SatirUzunlugu), SatirUzunlugu));
    for (QChar& c : satir) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            c = u'?';
    }
    return satir;
}

bool Yaz(ISerialPort& Port, int PortNo, const QString& Settings, const QString& Metin)
{
    Port.close();
    if (!Port.open(PortNo, Settings, {}).ok || !Port.write(Metin.toLatin1()).ok)
        return false;
    TimeService::Delay(GostergeBeklemeMs);
    return true;
}

}  // namespace

QString TPoleDisplay::GostergeMetni(const QString& Satir1, const QString& Satir2)
{
    return GostergeSatiri(Satir1) + GostergeSatiri(Satir2);
}

void TPoleDisplay::GostergeYaz(const QString& Satir1, const QString& Satir2, bool PortOpen)
{
    if (PortOpen)
        GostergeKuyrugu.append(GostergeMetni(Satir1, Satir2));
}

// A text that could not be written is not remembered as shown: the same pair queued later is
// sent again.
void TPoleDisplay::tmrGostergeTimer(ISerialPort& Port, int PortNo, const QString& Settings)
{
    if (GostergeKuyrugu.isEmpty())
        return;
    const QString metin = GostergeKuyrugu.last();
    GostergeKuyrugu.clear();
    if (metin == GostergeSonYazi)
        return;
    if (Yaz(Port, PortNo, Settings, metin) || Yaz(Port, PortNo, Settings, metin))
        GostergeSonYazi = metin;
}
