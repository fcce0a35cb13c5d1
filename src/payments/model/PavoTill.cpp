#include "payments/model/PavoTill.h"

#include "core/data/untIniSettings.h"

PavoTill ReadPavoTill(const QString& KuverStokKodu)
{
    PavoTill till;
    till.Url = ReadIniValue("SETTINGS", "ARABIRIMIP").trimmed();
    if (till.Url.isEmpty())
        till.Url = QStringLiteral("127.0.0.1");
    till.PortNo = ReadIniValue("SETTINGS", "ARABIRIMPORTNO").trimmed();
    till.SeriNo = ReadIniValue("SETTINGS", "POSSERINO").trimmed();
    till.KasaNo = ReadIniValue("SETTINGS", "KASANO").trimmed();
    till.ReceiptInformation = ReadIniValue("SETTINGS", "POSPAPERSIZE").trimmed().toInt() == 1;
    till.KuverStokKodu = KuverStokKodu;
    return till;
}
