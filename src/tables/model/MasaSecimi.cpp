#include "tables/model/MasaSecimi.h"

#include "sales/model/tablebill/AdisyonData.h"

std::optional<QString> AdisyonIslemKontrol(int MasaID, const QString& KasiyerKodu)
{
    const std::optional<TAdisyonIslem> islem = AdisyonIslemBul(MasaID, KasiyerKodu);
    if (!islem)
        return std::nullopt;
    return AdisyonIslemMesaji(*islem);
}

TYeniAdisyonKarari YeniAdisyonKarari(int AcikAdisyonSayisi, bool CokluAdisyon)
{
    if (AcikAdisyonSayisi <= 0)
        return TYeniAdisyonKarari::Ac;
    return CokluAdisyon ? TYeniAdisyonKarari::Dur : TYeniAdisyonKarari::YetkiGerekli;
}

std::unique_ptr<TAdisyon> YeniAdisyon(const TMasa& Masa, const QString& AdisyonKodu, const QDateTime& ServerZamani)
{
    return std::make_unique<TAdisyon>(Masa, QString(), AdisyonKodu, QString(), QString(), QString(), QString(),
                                      QString(), QString(), 0.0, 0, ServerZamani, ServerZamani, 0, false, Currency());
}

std::unique_ptr<TAdisyon> AdisyonKopyasi(const TAdisyon& Adisyon)
{
    auto kopya = std::make_unique<TAdisyon>(
        Adisyon.Masa(), Adisyon.AdisyonID(), Adisyon.AdisyonKodu(), Adisyon.AdisyonCariID(), Adisyon.AdisyonCariKodu(),
        Adisyon.AdisyonCariAdi(), Adisyon.AdisyonAdresID(), Adisyon.Aciklama(), Adisyon.Rumuz(),
        Adisyon.AdisyonTutari(), Adisyon.KisiSayisi(), Adisyon.SonDurumTarihi(), Adisyon.CreateDate(),
        Adisyon.SonDurum(), Adisyon.IsHesapPrint(), Adisyon.HarcamaLimiti());
    kopya->SetOtoHesap(Adisyon.OtoHesap());
    kopya->SetIndirimTutar(Adisyon.IndirimTutar());
    kopya->SetIndirimYuzde(Adisyon.IndirimYuzde());
    kopya->SetIndirimKasiyerAdi(Adisyon.IndirimKasiyerAdi());
    kopya->SetIndirimKasiyerKodu(Adisyon.IndirimKasiyerKodu());
    return kopya;
}

TTeslimSonucu AdisyonTeslimEt(const TAdisyon& Adisyon, bool IsAdisyon, const TKasiyer& Kasiyer)
{
    const std::optional<TAdisyonIslem> sahibi
        = AdisyonKilitle(AdisyonKilitAnahtari(Adisyon), IsAdisyon ? QStringLiteral("A") : QStringLiteral("H"), Kasiyer.KasiyerNo,
                         Kasiyer.KasiyerAdi);
    if (sahibi)
        return {std::nullopt, AdisyonIslemMesaji(*sahibi)};
    return {TMasaSecimi {AdisyonKopyasi(Adisyon), IsAdisyon}, QString()};
}
