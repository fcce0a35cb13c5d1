#include "tables/model/ParcaliTahsilat.h"

#include "tables/model/KuverPayi.h"
#include "tables/model/MasaSecimi.h"
#include "tables/model/SatirEslesmesi.h"

#include "sales/model/AdisyonData.h"

#include "core/data/untDataModule.h"
#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "platform/db/DbCall.h"

namespace {

bool CanliSatisVar(const TFis& Fis)
{
    const QList<TSatisRow*> lines = Fis.SatisRows();
    return std::any_of(lines.begin(), lines.end(), [](const TSatisRow* line) { return !line->IsIptal(); });
}

// The line's amount by its quantity: a line priced by its portion price counts whole units,
// any other its portion of the unit price.
Currency Carpan(const TSatisRow& Line) { return Line.PorsiyonFiyati() > Currency() ? Currency(1) : Line.Porsiyon(); }

void Fiyatla(TSatisRow& Line, Currency Miktar, Currency Carpan)
{
    Line.SetMiktar(Miktar);
    Line.SetTutar(Line.Miktar() * Line.Fiyat() * Carpan);
}

TSatisRow* SatisSatiri(const TAdisyonSatir& Satir)
{
    auto* line = new TSatisRow(Satir.Barkod, Satir.StokAdi, Satir.Birim, Satir.Miktar, Satir.Fiyat, Satir.Tutar,
                               Satir.KDV, Satir.PluNo, Satir.Departman, Satir.PlasiyerKodu, Satir.PlasiyerAdi,
                               TBarkodType(Satir.BarkodType));
    line->SetPorsiyonFiyati(Satir.PorsiyonFiyati);
    if (Satir.PorsiyonFiyati > Currency())
        line->SetFiyat(Satir.PorsiyonFiyati);
    line->SetPorsiyon(Currency::fromDouble(Satir.Porsiyon));
    line->SetTutar(Satir.Tutar);
    line->SetIsIkram(Satir.IsIkram);
    line->SetIsPrint(Satir.IsPrint);
    line->SetAciklama(Satir.Aciklama);
    line->SetID(Satir.ID);
    for (const TAdisyonOzellik& o : Satir.Ozellikler)
        line->AddOzellik(
            new TOzellikRow(line, o.OzellikID, o.Aciklama, o.Fiyat, o.Fiyat * Satir.Miktar.toDouble(), o.IsGenel));
    return line;
}

TIndirimRow* IndirimSatiri(TSatisRow* Line, int Yuzde, Currency Tutar, const QString& KasiyerKodu,
                           const QString& KasiyerAdi)
{
    auto* indirim = new TIndirimRow(Line, QStringLiteral("04"), false, Yuzde, Tutar);
    indirim->SetKasiyerKodu(KasiyerKodu);
    indirim->SetKasiyerAdi(KasiyerAdi);
    return indirim;
}

// Every sale line of the receipt, the cancelled ones too (a line moved away as a whole).
QList<TSatisRow*> TumSatislar(const TFis& Fis)
{
    QList<TSatisRow*> lines;
    for (TRow* row : Fis.Rows()) {
        if (auto* line = dynamic_cast<TSatisRow*>(row))
            lines.append(line);
    }
    return lines;
}

}  // namespace

TParcaliTahsilat::TParcaliTahsilat(const TAdisyon& Kaynak, const TAdisyon& Hedef, const TKasiyer& Kasiyer)
    : fKaynak(AdisyonKopyasi(Kaynak))
    , fHedef(AdisyonKopyasi(Hedef))
    , fKasiyer(Kasiyer)
    , fKaynakFis(std::make_unique<TFis>())
    , fHedefFis(std::make_unique<TFis>())
{
    fHedef->SetKisiSayisi(0);
}

TParcaliTahsilat::~TParcaliTahsilat() = default;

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

void TParcaliTahsilat::Load()
{
    fKaynakFis = std::make_unique<TFis>();
    fHedefFis = std::make_unique<TFis>();
    fYuklenen.clear();
    const std::optional<TAdisyonBaslik> baslik = ReadAdisyonBaslik(fKaynak->AdisyonID());
    if (!baslik)
        return;
    fKaynakFis->SetBelgeTipi(9);
    fKaynakFis->SetIsEFatura(baslik->IsEFatura);
    fKaynakFis->SetVKN(baslik->VergiNo);
    fKaynakFis->SetMusteriKodu(baslik->CariKodu);
    for (const TAdisyonSatir& satir : ReadAdisyonSatirlari(fKaynak->AdisyonID())) {
        fYuklenen.push_back({satir.ID, satir.Miktar, satir.Tutar});
        if (satir.IsIptal)
            continue;
        TSatisRow* line = SatisSatiri(satir);
        fKaynakFis->AddRow(line);
        TIndirimRow* indirim = IndirimSatiri(line, int(satir.IndYuzde.toDouble()), satir.IndTutar,
                                             satir.IndirimKasiyerKodu, satir.IndirimKasiyerAdi);
        if (satir.IndTutar.isZero())
            line->SetIndirimRow(indirim);
        else
            fKaynakFis->addLineDiscount(line, indirim);
    }
}

TSatisRow* TParcaliTahsilat::Bul(const TSatisRow& Moved)
{
    for (TSatisRow* line : fHedefFis->SatisRows()) {
        if (AyniSatis(Moved, *line))
            return line;
    }
    return nullptr;
}

void TParcaliTahsilat::YeniSatir(const TSatisRow& Moved, Currency Adim, Currency Carpan)
{
    auto* line = new TSatisRow(Moved.Barkod(), Moved.StokAdi(), Moved.Birim(), Adim, Moved.Fiyat(),
                               Adim * Carpan * Moved.Fiyat(), Moved.KDV(), Moved.PluNo(), Moved.Departman(),
                               Moved.PlasiyerKodu(), Moved.PlasiyerAdi(), Moved.BarkodType());
    line->SetPorsiyonFiyati(Moved.PorsiyonFiyati());
    line->SetPorsiyon(Moved.Porsiyon());
    line->SetTutar(Adim * Carpan * Moved.Fiyat());
    line->SetIsIkram(Moved.IsIkram());
    line->SetIsPrint(Moved.IsPrint());
    line->SetAciklama(Moved.Aciklama());
    for (const TOzellikRow* o : Moved.Ozellikler())
        line->AddOzellik(new TOzellikRow(line, o->OzellikID(), o->Aciklama(), o->Fiyat(), o->Fiyat() * Adim.toDouble(),
                                         o->IsGenel()));
    fHedefFis->AddRow(line);
    const TIndirimRow* eski = Moved.IndirimRow();
    const Currency tutar = eski && Moved.Miktar() > Currency() ? eski->Tutar() / Moved.Miktar() * Adim : Currency();
    TIndirimRow* indirim = IndirimSatiri(line, eski ? eski->Yuzde() : 0, tutar, eski ? eski->KasiyerKodu() : QString(),
                                         eski ? eski->KasiyerAdi() : QString());
    if (tutar.isZero())
        line->SetIndirimRow(indirim);
    else
        fHedefFis->addLineDiscount(line, indirim);
}

bool TParcaliTahsilat::Sag(TSatisRow* Line)
{
    if (!Line || Line->IsIptal() || Line->Miktar() <= Currency())
        return false;
    const Currency adim = Line->Miktar() > Currency(1) ? Currency(1) : Line->Miktar();
    if (fKuverTanim && IsKuverSatiri(*Line, *fKuverTanim)) {
        fHedef->SetKisiSayisi(fHedef->KisiSayisi() + 1);
        fKaynak->SetKisiSayisi(fKaynak->KisiSayisi() - 1);
    }
    const Currency carpan = Carpan(*Line);
    if (TSatisRow* eslesen = Bul(*Line)) {
        Fiyatla(*eslesen, eslesen->Miktar() + adim, carpan);
        eslesen->SetIsIptal(false);
    } else {
        YeniSatir(*Line, adim, carpan);
    }
    Fiyatla(*Line, Line->Miktar() - adim, carpan);
    if (Line->Miktar() <= Currency())
        Line->SetIsIptal(true);
    return true;
}

void TParcaliTahsilat::TumunuSag()
{
    for (TSatisRow* line : fKaynakFis->SatisRows()) {
        while (!line->IsIptal() && Sag(line)) { }
    }
}

void TParcaliTahsilat::TumunuSol()
{
    fKaynak->SetKisiSayisi(fKaynak->KisiSayisi() + fHedef->KisiSayisi());
    fHedef->SetKisiSayisi(0);
    Load();
}

std::vector<TParcaliTahsilat::TYuklenenSatir> TParcaliTahsilat::KayitliSatirlar() const
{
    std::vector<TYuklenenSatir> satirlar;
    for (const TAdisyonSatir& satir : ReadAdisyonSatirlari(fKaynak->AdisyonID()))
        satirlar.push_back({satir.ID, satir.Miktar, satir.Tutar});
    return satirlar;
}

// Inside the transaction: the bill is still open, without part payments, with the lines it was
// read with.
std::optional<QString> TParcaliTahsilat::KayitKontrol() const
{
    db::TQuery query(dmdPrj->connDB);
    query.setSQL(QStringLiteral("SELECT ISIPTAL, FISID FROM TBL_ADISYON_MAIN WHERE ID = @ID"));
    query.addParam(QStringLiteral("@ID"), fKaynak->AdisyonID().toInt());
    query.open();
    if (query.isEmpty() || query.fieldByName("ISIPTAL").asBoolean() || !query.fieldByName("FISID").isNull())
        return QStringLiteral("ADİSYON BAŞKA BİR KASADA KAPATILDI.! ADİSYON YENİDEN YÜKLENDİ.");
    if (AdisyonOdemeToplami(fKaynak->AdisyonID()) != Currency())
        return QStringLiteral("ADİSYONDA PARÇALI ÖDEME VAR.! ADİSYON YENİDEN YÜKLENDİ.");
    if (KayitliSatirlar() != fYuklenen)
        return QStringLiteral("ADİSYON BAŞKA BİR KASADA DEĞİŞTİ.! ADİSYON YENİDEN YÜKLENDİ.");
    return std::nullopt;
}

TParcaliKayit TParcaliTahsilat::Kaydet()
{
    if (!CanliSatisVar(*fHedefFis))
        return {TParcaliSonuc::HedefBos, QStringLiteral("Tahsil Edilecek Ürünler Eklenmemiş.!")};
    if (!CanliSatisVar(*fKaynakFis))
        return {TParcaliSonuc::Tumu, QString()};
    const Currency limit = ReadHarcamaLimiti();
    KuverPayiHesapla(*fKaynakFis, fKuverTanim, limit);
    KuverPayiHesapla(*fHedefFis, fKuverTanim, limit);
    if (!KuverKontrol(*fKaynakFis, fHedefFis.get(), fKuverTanim))
        return {TParcaliSonuc::KuverEksik, QStringLiteral("TAHSİL EDİLECEK ÜRÜNLERDE KUVER ÜRÜNÜ EKLENMEMİŞ.!")};
    std::optional<QString> degisti;
    try {
        db::TTransaction tx(dmdPrj->connDB);
        degisti = KayitKontrol();
        if (!degisti) {
            Yaz();
            tx.commit();
        }
    } catch (const db::EDatabaseError& e) {
        fHedef->SetAdisyonID(QString());
        return {TParcaliSonuc::Hata, "HATA : " + e.message()};
    }
    if (degisti) {
        TumunuSol();
        return {TParcaliSonuc::Degisti, *degisti};
    }
    fKaydedildi = true;
    return {TParcaliSonuc::Kaydedildi, QString()};
}

void TParcaliTahsilat::Yaz()
{
    const int kaynakID = YazBaslik(*fKaynak, *fKaynakFis, true);
    fHedef->SetAdisyonID(QString::number(YazBaslik(*fHedef, *fHedefFis, false)));
    int satirNo = 0;
    for (const TSatisRow* line : TumSatislar(*fKaynakFis)) {
        if (line->ID() > 0 && line->IsIptal())
            db::TDbCall(dmdPrj->connDB, "SP_ADISYON_DETAY_DELETE;1").set("@ID", line->ID()).execute();
        else
            YazSatir(*line, kaynakID, ++satirNo, true);
    }
    for (const TSatisRow* line : fHedefFis->SatisRows())
        YazSatir(*line, fHedef->AdisyonID().toInt(), ++satirNo, false);
}

int TParcaliTahsilat::YazBaslik(const TAdisyon& Adisyon, const TFis& Fis, bool Kaynak)
{
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_MAIN_INSERT_UPDATE;1");
    if (Kaynak && !Adisyon.AdisyonID().isEmpty())
        call.set("@ID", Adisyon.AdisyonID().toInt());
    call.set("@BELGEKODU", Adisyon.AdisyonKodu())
        .set("@BELGETIPI", 9)
        .set("@TARIH", Kaynak ? Adisyon.CreateDate() : GetServerDate())
        .set("@KASANO", ReadIniValue("SETTINGS", "KASANO").trimmed().toInt())
        .set("@MASAID", Adisyon.Masa().ID())
        .set("@MASANO", Adisyon.Masa().MasaNo())
        .set("@MASAADI", Adisyon.Masa().MasaAdi())
        .set("@KISISAYISI", Adisyon.KisiSayisi())
        .set("@CARIKODU", Adisyon.AdisyonCariKodu())
        .set("@CARIADI", Adisyon.AdisyonCariAdi())
        .set("@TUTAR", Fis.ToplamTutar())
        .set("@KASIYERKODU", fKasiyer.KasiyerNo)
        .set("@KASIYERADI", fKasiyer.KasiyerAdi)
        .set("@VERGINO", Fis.VKN())
        .set("@ISEFATURA", Fis.IsEFatura())
        .set("@ACIKLAMA", Adisyon.Aciklama())
        .set("@RUMUZ", Adisyon.Rumuz())
        .set("@HARCAMALIMITI", Adisyon.HarcamaLimiti())
        .set("@INDIRIMKASIYERKODU", Adisyon.IndirimKasiyerKodu())
        .set("@INDIRIMKASIYERADI", Adisyon.IndirimKasiyerAdi())
        .set("@APPNAME", QStringLiteral("EXE"));
    for (const char* empty : {"@ALIAS", "@UNIQUEID", "@PLASIYERKODU", "@PLASIYERADI"})
        call.set(QString::fromLatin1(empty), QString(""));
    if (!Adisyon.AdisyonAdresID().isEmpty())
        call.set("@ADRESID", Adisyon.AdisyonAdresID().toInt());
    call.execute();
    return call.returnValue().toInt();
}

void TParcaliTahsilat::YazSatir(const TSatisRow& Line, int AdisyonID, int SatirNo, bool IsTransfer)
{
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_DETAY_INSERT_UPDATE;1");
    if (Line.ID() > 0)
        call.set("@ID", Line.ID());
    if (IsTransfer)
        call.set("@ISTRANSFER", true);
    call.set("@ADISYONID", AdisyonID)
        .set("@SATIRNO", SatirNo)
        .set("@ISIPTAL", Line.IsIptal())
        .set("@ISIKRAM", Line.IsIkram())
        .set("@PLUNO", Line.PluNo())
        .set("@BARKOD", Line.Barkod())
        .set("@STOKADI", Line.StokAdi())
        .set("@KDV", Line.KDV())
        .set("@DEPARTMAN", Line.Departman())
        .set("@MIKTAR", Line.Miktar())
        .set("@PORSIYON", Line.Porsiyon())
        .set("@BIRIM", Line.Birim())
        .set("@FIYAT", Line.Fiyat())
        .set("@PORSIYONFIYATI", Line.PorsiyonFiyati())
        .set("@TUTAR", Line.Tutar())
        .set("@KASIYERKODU", fKasiyer.KasiyerNo)
        .set("@KASIYERADI", fKasiyer.KasiyerAdi)
        .set("@PLASIYERKODU", Line.PlasiyerKodu())
        .set("@PLASIYERADI", Line.PlasiyerAdi())
        .set("@ACIKLAMA", Line.Aciklama())
        .set("@BARKODTYPE", int(Line.BarkodType()))
        .set("@ISPRINT", Line.IsPrint());
    const TIndirimRow* indirim = Line.IndirimRow();
    call.set("@INDYUZDE", Currency(indirim ? indirim->Yuzde() : 0));
    call.set("@INDTUTAR", indirim ? indirim->Tutar() : Currency());
    if (indirim && !indirim->KasiyerKodu().isEmpty())
        call.set("@INDIRIMKASIYERKODU", indirim->KasiyerKodu()).set("@INDIRIMKASIYERADI", indirim->KasiyerAdi());
    call.execute();
    const int detayID = call.returnValue().toInt();
    for (const TOzellikRow* o : Line.Ozellikler()) {
        db::TDbCall(dmdPrj->connDB, "SP_ADISYON_DETAY_OZELLIK_INSERT;1")
            .set("@ADISYONDETAYID", detayID)
            .set("@OZELLIKID", o->OzellikID())
            .set("@FIYAT", o->Fiyat())
            .set("@ACIKLAMA", o->Aciklama())
            .execute();
    }
}
