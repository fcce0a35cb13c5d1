#include "tables/model/ParcaliTahsilat.h"

#include "tables/model/MasaSecimi.h"

#include "sales/model/tablebill/AdisyonData.h"

#include "core/data/untDataModule.h"
#include "core/data/untDbHelpers.h"
#include "platform/db/DbCall.h"

TParcaliTahsilat::TParcaliTahsilat(const TAdisyon& Kaynak, const TAdisyon& Hedef, const TKasiyer& Kasiyer)
    : TAdisyonAktarimi(Kaynak, Hedef, Kasiyer)
{
    fHedef->SetKisiSayisi(0);
}

std::optional<QString> TParcaliTahsilat::Ac()
{
    const TTeslimSonucu kilit = AdisyonTeslimEt(*fKaynak, false, fKasiyer);
    if (!kilit.Secim)
        return kilit.Mesaj;
    fKilitli = true;
    fKuverTanim = ReadKuverTanim();
    Load();
    return std::nullopt;
}

void TParcaliTahsilat::Kapat()
{
    if (fKilitli && !fKaydedildi)
        AdisyonKilidiniKaldir(fKaynak->Masa().ID());
    fKilitli = false;
}

// A cover sold on a bill whose persons were not entered moves no person: the bill keeps none
// rather than fewer than none.
void TParcaliTahsilat::KuverTasindi()
{
    if (fKaynak->KisiSayisi() <= 0)
        return;
    fHedef->SetKisiSayisi(fHedef->KisiSayisi() + 1);
    fKaynak->SetKisiSayisi(fKaynak->KisiSayisi() - 1);
}

void TParcaliTahsilat::TumunuSol()
{
    fKaynak->SetKisiSayisi(fKaynak->KisiSayisi() + fHedef->KisiSayisi());
    fHedef->SetKisiSayisi(0);
    Load();
}

TAktarimKaydi TParcaliTahsilat::Kaydet()
{
    if (!CanliSatisVar(*fHedefFis))
        return {TAktarimSonucu::HedefBos, QStringLiteral("Tahsil Edilecek Ürünler Eklenmemiş.!")};
    if (!CanliSatisVar(*fKaynakFis))
        return {TAktarimSonucu::Tumu, QString()};
    if (const auto red = KuverKontrolu(QStringLiteral("TAHSİL EDİLECEK ÜRÜNLERDE KUVER ÜRÜNÜ EKLENMEMİŞ.!\n"
                                                      "Kuver satırını seçip \">\" ile tahsil edilecek "
                                                      "ürünlere de kuver ekleyiniz.")))
        return {TAktarimSonucu::Reddedildi, *red};
    TAktarimKaydi kayit = TAdisyonAktarimi::Kaydet([this] { return AdisyonKontrol(*fKaynak, fKaynakSatirlari, true); },
                                                   [this] { Yaz(); });
    if (kayit.Sonuc == TAktarimSonucu::Degisti)
        TumunuSol();
    fKaydedildi = kayit.Sonuc == TAktarimSonucu::Kaydedildi;
    return kayit;
}

// The source's remaining lines are numbered first, the new bill's go on from there; a line
// moved away as a whole leaves the source.
void TParcaliTahsilat::Yaz()
{
    // The guest paying the part takes its share of the bill's discount: the same percentage, or
    // what the amount left on the rest of the bill does not take.
    const TAdisyonIndirimi kalan = KaynakIndirimi();
    const TAdisyonIndirimi pay = fKaynakIndirim.Yuzde > Currency()
        ? KalanIndirim(fKaynakIndirim, fKaynakIlkToplam, fHedefFis->ToplamTutar())
        : TAdisyonIndirimi {Currency(), fKaynakIndirim.Tutar - kalan.Tutar};
    const int kaynakID = YazBaslik(*fKaynak, *fKaynakFis, fKaynak->CreateDate(), kalan);
    fHedef->SetAdisyonID(QString::number(YazBaslik(*fHedef, *fHedefFis, GetServerDate(), pay)));
    int satirNo = 0;
    for (const TSatisRow* line : TumSatislar(*fKaynakFis)) {
        if (line->ID() > 0 && line->IsIptal())
            db::TDbCall(dmdPrj->connDB, "SP_ADISYON_DETAY_DELETE;1").set("@ID", line->ID()).execute();
        else
            YazSatir(*line, kaynakID, ++satirNo, true);
    }
    for (const TSatisRow* line : TumSatislar(*fHedefFis))
        YazSatir(*line, fHedef->AdisyonID().toInt(), ++satirNo, false);
}
