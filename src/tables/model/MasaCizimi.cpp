#include "tables/model/MasaCizimi.h"

#include "core/data/untAdisyon.h"
#include "platform/Currency.h"

#include <array>
#include <cstdlib>

namespace {

struct TDurumGorunumu {
    int Durum;
    unsigned Renk;
    bool BeyazYazi;
    const char* Metin;
    const char* Gorunum;
};

constexpr std::array<TDurumGorunumu, 6> DurumGorunumleri {{
    {0, 0xC08000, true, "<BR> BEKLİYOR", "bekliyor"},
    {1, 0x808000, true, "<BR> HAZIRLANIYOR", "hazirlaniyor"},
    {2, 0x97F295, false, "<BR> HAZIR", "hazir"},
    {3, 0x5E92FF, false, "<BR> SERVİS EDİLDİ", "servis"},
    {4, 0x0000FF, true, "<BR> İPTAL EDİLDİ", "iptal"},
    {5, 0xFF80FF, false, "<BR> REZERVEDİLDİ", "rezerve"},
}};

const TDurumGorunumu* DurumGorunumu(int Durum)
{
    for (const TDurumGorunumu& g : DurumGorunumleri) {
        if (g.Durum == Durum)
            return &g;
    }
    return nullptr;
}

QString KisiMetni(const TAdisyonList& Adisyonlar)
{
    const int kisi = Adisyonlar.ToplamKisi();
    const int adet = Adisyonlar.Count();
    QString kisiMetni;
    if (kisi <= 0)
        kisiMetni = adet > 1 ? QStringLiteral("Adisyon: %1").arg(adet) : QString();
    else
        kisiMetni = QStringLiteral("Kişi: %1  Adisyon: %2").arg(kisi).arg(adet);
    return kisiMetni.isEmpty() ? kisiMetni : kisiMetni + "<BR>";
}

// The colour and the state line; the printed account wins over the waiter warning, which wins
// over the state.
QString RenkVeDurum(const TAdisyonList& Adisyonlar, const TMasaCizimIstegi& Istek, TMasaCizimi& Cizim)
{
    if (Adisyonlar.IsHesapPrint()) {
        Cizim.Renk = MasaRengi::HesapYazdirildi;
        Cizim.BeyazYazi = true;
        Cizim.Gorunum = QStringLiteral("hesap");
        return QStringLiteral("<BR> HESAP YAZDIRILDI");
    }
    if (Adisyonlar.IsMesgul(Istek.ServerZamani)) {
        Cizim.Renk = MasaRengi::GarsonGonderiniz;
        Cizim.Gorunum = QStringLiteral("garson");
        return QStringLiteral("<BR> GARSON GÖNDERİNİZ");
    }
    const TDurumGorunumu* g = DurumGorunumu(Istek.Durum);
    if (!g)
        return QString();
    Cizim.Renk = g->Renk;
    Cizim.BeyazYazi = g->BeyazYazi;
    Cizim.Gorunum = QString::fromLatin1(g->Gorunum);
    return QString::fromUtf8(g->Metin);
}

}  // namespace

TKartRengi AcikMasaKartRengi(int Durum, bool IsHesapPrint, int Sure, int MasaUyariSuresi)
{
    if (IsHesapPrint)
        return {MasaRengi::HesapYazdirildi, true};
    if (Durum == 3 && MasaUyariSuresi > 0 && Sure >= MasaUyariSuresi)
        return {MasaRengi::Sari, false};
    const TDurumGorunumu* g = DurumGorunumu(Durum);
    return g ? TKartRengi {g->Renk, g->BeyazYazi} : TKartRengi {};
}

TMasaCizimi DrawMasa(const TMasa& Masa, const TAdisyonList& Adisyonlar, const TMasaCizimIstegi& Istek, bool MasaTutar,
                     const QDateTime& Simdi)
{
    TMasaCizimi cizim;
    cizim.Durum = Istek.Durum;
    QString kisi;
    QString tutar;
    QString tl;
    if (Adisyonlar.Count() > 0) {
        kisi = KisiMetni(Adisyonlar);
        if (!MasaTutar) {
            tutar = "<BR>" + Currency::fromDouble(Adisyonlar.ToplamTutar()).display(2);
            tl = QStringLiteral(" ₺");
        }
    }
    QString aciklama = Istek.Text.isEmpty() ? QString() : "<BR>" + Istek.Text;
    aciklama += RenkVeDurum(Adisyonlar, Istek, cizim);
    if (Istek.Since) {
        const qint64 dakika = std::abs(Adisyonlar.SonDurumTarihi().secsTo(Simdi)) / 60 + 1;
        aciklama += QStringLiteral("<BR> %1 Dk.").arg(dakika);
    }
    const QString notMetni = Istek.Note.isEmpty() ? QString() : "<BR> " + Istek.Note.left(20).trimmed();

    QString html = QStringLiteral("<P align=\"center\">[KISI]<B>[MASA]</B>[TUTAR][TL][ACIKLAMA][NOT]</center></P>");
    html.replace("[KISI]", kisi);
    html.replace("[MASA]", Masa.MasaAdi());
    html.replace("[TUTAR]", tutar);
    html.replace("[TL]", tl);
    html.replace("[ACIKLAMA]", aciklama);
    html.replace("[NOT]", notMetni);
    cizim.Html = html;
    return cizim;
}
