#include "tables/model/AdisyonSecimi.h"

TAdisyonSecimi SecimiTopla(const QStringList& SeciliIdler)
{
    TAdisyonSecimi secim;
    QStringList idler;
    for (const QString& metin : SeciliIdler) {
        bool ok = false;
        const int id = metin.trimmed().toInt(&ok);
        secim.AdisyonId = ok ? id : 0;
        if (secim.AdisyonId > 0)
            idler << QString::number(secim.AdisyonId);
    }
    secim.AdisyonIds = idler.join(u',');
    secim.iSelectCount = int(idler.size());
    return secim;
}
