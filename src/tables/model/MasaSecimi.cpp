#include "tables/model/MasaSecimi.h"

#include "sales/model/tablebill/AdisyonData.h"

#include "core/data/untDataModule.h"
#include "platform/db/DbCall.h"

int MasaAcikAdisyonSayisi(int MasaID)
{
    db::TQuery query(dmdPrj->connDB);
    query.setSQL(QStringLiteral("SELECT COUNT(*) FROM TBL_ADISYON_MAIN WHERE MASAID = @MASAID AND BELGETIPI = 9 "
                                "AND ISIPTAL = 0 AND FISID IS NULL"));
    query.addParam(QStringLiteral("@MASAID"), MasaID);
    query.open();
    return query.isEmpty() ? 0 : query.fields(0).value().toInt();
}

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

TTeslimSonucu AdisyonTeslimEt(const TAdisyon& Adisyon, bool IsAdisyon, const TKasiyer& Kasiyer,
                              std::optional<int> GorulenAdisyonSayisi)
{
    // The count is read after the lock is taken, in one transaction with it: a till that stores a
    // bill on the table holds the table until its bill is stored, so no bill can come between.
    db::TTransaction tx(dmdPrj->connDB);
    const std::optional<TAdisyonIslem> sahibi
        = AdisyonKilitle(AdisyonKilitAnahtari(Adisyon), IsAdisyon ? QStringLiteral("A") : QStringLiteral("H"),
                         Kasiyer.KasiyerNo, Kasiyer.KasiyerAdi);
    if (sahibi)
        return {std::nullopt, AdisyonIslemMesaji(*sahibi)};
    if (GorulenAdisyonSayisi && MasaAcikAdisyonSayisi(Adisyon.Masa().ID()) > *GorulenAdisyonSayisi)
        return {std::nullopt, QStringLiteral("Bu Masaya Başka Bir Kasada Adisyon Açıldı.! Masa Yeniden Yüklendi.")};
    tx.commit();
    return {TMasaSecimi {AdisyonKopyasi(Adisyon), IsAdisyon}, QString()};
}
