#include "tables/model/Veresiyeler.h"

#include "core/data/untDataModule.h"
#include "platform/db/DbCall.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr int AcikHesapSatisi = 2;

}  // namespace

void TVeresiyeListesi::Load(int CariId)
{
    Clear();
    db::TDbCall call(dmdPrj->connDB, QStringLiteral("SP_FATURA_MAIN_ODEME_BROWSE;1"));
    db::TStoredProc& belgeler = call.set("@CARIID", CariId).set("@HAREKETTIPID", AcikHesapSatisi).open();
    for (; !belgeler.eof(); belgeler.next()) {
        fBelgeler.push_back({belgeler.fieldByName("ID").asInteger(), belgeler.fieldByName("BELGEKODU").asString(),
                             belgeler.fieldByName("BELGETARIHI").asString(),
                             belgeler.fieldByName("FATURATUTARI").asCurrency(),
                             belgeler.fieldByName("TOPLAMTUTAR").asCurrency(), true});
    }
}

void TVeresiyeListesi::Clear()
{
    fBelgeler.clear();
    fSonrakiBaslik = false;
}

void TVeresiyeListesi::Toggle(int Row)
{
    if (Row >= 0 && Row < int(fBelgeler.size()))
        fBelgeler[size_t(Row)].Sec = !fBelgeler[size_t(Row)].Sec;
}

void TVeresiyeListesi::HeaderClick()
{
    for (TVeresiyeBelgesi& belge : fBelgeler)
        belge.Sec = fSonrakiBaslik;
    fSonrakiBaslik = !fSonrakiBaslik;
}

int TVeresiyeListesi::SeciliSayisi() const
{
    return int(std::count_if(fBelgeler.begin(), fBelgeler.end(), [](const TVeresiyeBelgesi& b) { return b.Sec; }));
}

Currency TVeresiyeListesi::SelectTotal() const
{
    Currency toplam;
    for (const TVeresiyeBelgesi& belge : fBelgeler) {
        if (belge.Sec)
            toplam += belge.KalanTutar;
    }
    return toplam;
}

QString TVeresiyeListesi::FaturaValues() const
{
    QStringList values;
    for (const TVeresiyeBelgesi& belge : fBelgeler) {
        if (belge.Sec)
            values << QString::number(belge.Id) + u'~' + belge.KalanTutar.toDotString();
    }
    return values.join(u',');
}

QString TVeresiyeListesi::SayiEtiketi() const
{
    return QStringLiteral("Seçilen Belge Sayısı : %1 Adet").arg(SeciliSayisi());
}

QString TVeresiyeListesi::TutarEtiketi() const
{
    return QStringLiteral("Seçilen Belge Tutarı : ") + SelectTotal().display(2) + QStringLiteral(" TL");
}
