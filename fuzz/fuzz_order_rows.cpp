// An online order's rows as the order program may leave them, on any bytes: one row a line, its
// type, barcode, quantity and amount apart by tabs, the first line the order's price change; a
// value starting with "#" is a whole number, "~" a REAL, "!" NULL, anything else text. The order
// is read or refused with its id, never with an exception; one that is read is a sale: no line
// rung up with a quantity of 0 or below or an amount below 0, and a discount within its total.

#include "FuzzCheck.h"

#include "tables/model/PlatformSiparis.h"

#include <QList>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int SiparisID = 5012;

QVariant Value(const QString& Text)
{
    if (Text.startsWith(u'#'))
        return Text.mid(1).toLongLong();
    if (Text.startsWith(u'~'))
        return Text.mid(1).toDouble();
    if (Text == u"!")
        return QVariant();
    return Text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(u'\n');
    std::vector<TSiparisSatirDegerleri> rows;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList values = lines[i].split(u'\t');
        rows.push_back(
            {Value(values.value(0)), Value(values.value(1)), Value(values.value(2)), Value(values.value(3))});
    }
    TPlatformSiparis siparis;
    SiparisSatirlariniOku(siparis, SiparisID, Value(lines.value(0)), rows);
    if (!siparis.Red.isEmpty()) {
        check(siparis.Red.contains(QString::number(SiparisID)));
        return 0;
    }
    check(siparis.Satirlar.size() == rows.size());
    Currency toplam;
    for (const TSiparisSatiri& satir : siparis.Satirlar) {
        if (!satir.IsUrun())
            continue;
        check(satir.Tutar >= Currency());
        check(satir.Tutar.isZero() || satir.Miktar > Currency());
        toplam += satir.Tutar;
    }
    check(siparis.FiyatFarki >= 0 || Currency(-siparis.FiyatFarki) / Currency(100) <= toplam);
    return 0;
}
