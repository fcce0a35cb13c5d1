#include "tables/model/AdisyonSatirListesi.h"

#include "sales/model/receipt/untFis.h"

namespace {

constexpr int Genislik = 32;

QString SatisMetni(const TSatisRow& Line)
{
    const QString ad = Line.StokAdi().left(16).leftJustified(16);
    const QString miktar = MiktarMetni(Line.Miktar());
    QString metin = Line.Porsiyon() == Currency(1) ? miktar + " X " + ad
                                                   : miktar + "(" + MiktarMetni(Line.Porsiyon()) + ")X" + ad;
    return metin + Line.Tutar().display(2).rightJustified(Genislik - int(metin.size()));
}

// An option of a complimentary line reads 0 by itself.
QString OzellikMetni(const TOzellikRow& Ozellik)
{
    return QString(5, u' ') + Ozellik.Aciklama().left(15).leftJustified(15)
        + Ozellik.Tutar().display(2).rightJustified(12);
}

QString IndirimMetni(const TIndirimRow& Indirim)
{
    const QString baslik = QStringLiteral("İNDİRİM TUTARI");
    return baslik + Indirim.Tutar().display(2).rightJustified(Genislik - int(baslik.size()));
}

}  // namespace

QString MiktarMetni(Currency Value)
{
    QString metin = Value.display(4);
    metin.remove(u'.');
    while (metin.endsWith(u'0'))
        metin.chop(1);
    if (metin.endsWith(u','))
        metin.chop(1);
    return metin;
}

std::vector<TListeSatiri> AdisyonSatirListesi(const TFis& Fis)
{
    std::vector<TListeSatiri> satirlar;
    for (TSatisRow* line : Fis.SatisRows()) {
        if (line->IsIptal())
            continue;
        satirlar.push_back({SatisMetni(*line), TListeSatiriTuru::Satis, line});
        for (TOzellikRow* ozellik : line->Ozellikler())
            satirlar.push_back({OzellikMetni(*ozellik), TListeSatiriTuru::Ozellik, ozellik});
        TIndirimRow* indirim = line->IndirimRow();
        if (indirim && !indirim->Tutar().isZero())
            satirlar.push_back({IndirimMetni(*indirim), TListeSatiriTuru::Indirim, indirim});
    }
    return satirlar;
}
