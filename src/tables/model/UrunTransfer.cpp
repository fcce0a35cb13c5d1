#include "tables/model/UrunTransfer.h"

#include "tables/model/MasaSecimi.h"

#include "sales/model/tablebill/AdisyonData.h"

#include "core/data/untDataModule.h"
#include "platform/db/DbCall.h"

TUrunTransfer::TUrunTransfer(const TAdisyon& Kaynak, const TAdisyon& Hedef, const TKasiyer& Kasiyer)
    : TAdisyonAktarimi(Kaynak, Hedef, Kasiyer)
{
    // A transferred line keeps its stored price; the portion price does not price it.
    fPorsiyonFiyati = false;
}

void TUrunTransfer::Ac()
{
    fKuverTanim = ReadKuverTanim();
    if (fHedef->AdisyonID().toInt() <= 0)
        fHedefMasaAdisyonSayisi = MasaAcikAdisyonSayisi(fHedef->Masa().ID());
    Load();
}

void TUrunTransfer::TamamenTasindi(TSatisRow& Line) { Line.SetIsTransfer(true); }

bool TUrunTransfer::Eslesir(const TSatisRow& Moved, const TSatisRow& Line) const
{
    return Moved.Ozellikler().size() < 2 && TAdisyonAktarimi::Eslesir(Moved, Line);
}

TAktarimKaydi TUrunTransfer::Kaydet()
{
    // The guests left at this table keep their cover, so those moving to the other table take
    // theirs with them.
    if (const auto red = KuverKontrolu(QStringLiteral("HEDEF MASAYA KUVER ÜRÜNÜ EKLENMEMİŞ.!\n"
                                                      "Kuver satırını seçip \">\" ile hedef masaya da "
                                                      "kuver aktarınız.")))
        return {TAktarimSonucu::Reddedildi, *red};
    return TAdisyonAktarimi::Kaydet([this] { return Kontrol(); }, [this] { Yaz(); });
}

// Inside the transaction: neither table is another cashier's, the source is open, unpaid and
// as read, a stored target open and as read, a new target's table without a bill stored since.
std::optional<TAktarimKaydi> TUrunTransfer::Kontrol() const
{
    for (const TAdisyon* adisyon : {fKaynak.get(), fHedef.get()}) {
        if (const auto islem = AdisyonIslemBul(adisyon->Masa().ID(), fKasiyer.KasiyerNo))
            return TAktarimKaydi {TAktarimSonucu::Reddedildi, AdisyonIslemMesaji(*islem)};
    }
    if (auto red = AdisyonKontrol(*fKaynak, fKaynakSatirlari, true))
        return red;
    if (fHedef->AdisyonID().toInt() > 0)
        return AdisyonKontrol(*fHedef, fHedefSatirlari, false);
    if (MasaAcikAdisyonSayisi(fHedef->Masa().ID()) > fHedefMasaAdisyonSayisi)
        return TAktarimKaydi {TAktarimSonucu::Reddedildi,
                              QStringLiteral("HEDEF MASAYA BAŞKA BİR KASADA ADİSYON AÇILDI.!\n"
                                             "Transferi masa planından yeniden başlatınız.")};
    return std::nullopt;
}

void TUrunTransfer::Iptal(const TAdisyon& Adisyon, const QString& Aciklama)
{
    db::TDbCall(dmdPrj->connDB, "SP_ADISYON_MAIN_DELETE;1")
        .set("@ID", Adisyon.AdisyonID().toInt())
        .set("@IPTALACIKLAMA", Aciklama)
        .execute();
}

void TUrunTransfer::Yaz()
{
    const int satirNo = YazKaynak();
    YazHedef(satirNo);
}

// An emptied source is cancelled; else its lines moved as a whole leave it and the others
// (cancelled ones too) are written back. The number of the last line written.
int TUrunTransfer::YazKaynak()
{
    if (!CanliSatisVar(*fKaynakFis)) {
        fHataOnEki = QStringLiteral("KAYNAK IPTALE ÇEKİLİRKEN HATA : ");
        Iptal(*fKaynak, QStringLiteral("URUN TRANSFERI ESKI ADISYON IPTAL EDILDI"));
        fHataOnEki = QStringLiteral("HATA : ");
        return 0;
    }
    const int kaynakID = YazBaslik(*fKaynak, *fKaynakFis, fKaynak->CreateDate(), KaynakIndirimi());
    int satirNo = 0;
    for (const TSatisRow* line : TumSatislar(*fKaynakFis)) {
        if (line->IsTransfer() && line->ID() > 0)
            db::TDbCall(dmdPrj->connDB, "SP_ADISYON_DETAY_DELETE;1").set("@ID", line->ID()).execute();
        else if (!line->IsTransfer())
            YazSatir(*line, kaynakID, ++satirNo, false);
    }
    return satirNo;
}

void TUrunTransfer::YazHedef(int SatirNo)
{
    if (!CanliSatisVar(*fHedefFis) && fHedef->AdisyonID().toInt() > 0) {
        fHataOnEki = QStringLiteral("HEDEF IPTALE ÇEKİLİRKEN HATA : ");
        Iptal(*fHedef, QStringLiteral("URUN TRANSFERI YENI ADISYON IPTAL EDILDI"));
        return;
    }
    // The target keeps its own discount: a percentage now counts the items it took too; the
    // source's discount stays with the source's guests, in proportion to what they kept.
    const int hedefID = YazBaslik(*fHedef, *fHedefFis, fHedef->CreateDate(),
                                  KalanIndirim(fHedefIndirim, Currency(), fHedefFis->ToplamTutar()));
    fHedef->SetAdisyonID(QString::number(hedefID));
    for (const TSatisRow* line : TumSatislar(*fHedefFis))
        YazSatir(*line, hedefID, ++SatirNo, true);
}
