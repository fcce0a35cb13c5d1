/*
 * Holds two table bills as receipts, moves sale lines from the source receipt to the target one
 * step at a time, and writes both back through stored procedures. Load reads each bill's header,
 * lines and own discount, and remembers each read line's id, quantity and amount. Sag moves one
 * step, with its share of the line discount, onto a matching target line or a new one. Kaydet
 * wraps a caller's check and write in one transaction; AdisyonKontrol compares the stored lines
 * with the remembered ones. Subclasses hook in through KuverTasindi, TamamenTasindi and Eslesir.
 */
#include "tables/model/AdisyonAktarimi.h"

#include "tables/model/KuverPayi.h"
#include "tables/model/MasaSecimi.h"
#include "tables/model/SatirEslesmesi.h"

#include "sales/model/tablebill/AdisyonData.h"

#include "core/data/untDataModule.h"
#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "platform/db/DbCall.h"

namespace {

// Sets the quantity and reprices the line from it: 2 units at 50,00 with multiplier 0,5 give
// 50,00. The discount row is left to the caller.
void Fiyatla(TSatisRow& Line, Currency Miktar, Currency Carpan)
{
    Line.SetMiktar(Miktar);
    Line.SetTutar(Line.Miktar() * Line.Fiyat() * Carpan);
}

// When PorsiyonFiyati is on and the stored line has a positive portion price, that price replaces
// the unit price on the receipt line.
TSatisRow* SatisSatiri(const TAdisyonSatir& Satir, bool PorsiyonFiyati)
{
    auto* line = new TSatisRow(Satir.Barkod, Satir.StokAdi, Satir.Birim, Satir.Miktar, Satir.Fiyat, Satir.Tutar,
                               Satir.KDV, Satir.PluNo, Satir.Departman, Satir.PlasiyerKodu, Satir.PlasiyerAdi,
                               TBarkodType(Satir.BarkodType));
    line->SetPorsiyonFiyati(Satir.PorsiyonFiyati);
    if (PorsiyonFiyati && Satir.PorsiyonFiyati > Currency())
        line->SetFiyat(Satir.PorsiyonFiyati);
    line->SetPorsiyon(Currency::fromDouble(Satir.Porsiyon));
    // Set after the price and portion, so the line holds the stored amount whatever the earlier
    // setters worked out.
    line->SetTutar(Satir.Tutar);
    line->SetIsIkram(Satir.IsIkram);
    line->SetIsPrint(Satir.IsPrint);
    line->SetAciklama(Satir.Aciklama);
    line->SetIkramNedeni(Satir.IkramAciklama);
    line->SetID(Satir.ID);
    line->SetDurumu(Satir.Durum);
    line->SetDurumZamani(Satir.SonDurumZamani);
    line->SetSiparisZamani(Satir.CreateDate);
    line->SetCreateKasiyerAdi(Satir.CreateKasiyerAdi);
    // An option amounts to its price for every unit and portion, as on the receipt.
    for (const TAdisyonOzellik& o : Satir.Ozellikler)
        line->AddOzellik(
            new TOzellikRow(line, o.OzellikID, o.Aciklama, o.Fiyat, o.Fiyat * line->NetMiktar().toDouble(), o.IsGenel));
    return line;
}

// Gives the line its discount row; one with an amount stands in the receipt after the line.
void Indirimle(TFis& Fis, TSatisRow* Line, int Yuzde, Currency Tutar, const QString& KasiyerKodu,
               const QString& KasiyerAdi)
{
    auto* indirim = new TIndirimRow(Line, QStringLiteral("04"), false, Yuzde, Tutar);
    indirim->SetKasiyerKodu(KasiyerKodu);
    indirim->SetKasiyerAdi(KasiyerAdi);
    // A zero-amount row is only attached to the line, so every line made here or in YeniSatir has
    // a discount row to read. Only a real discount goes into the receipt through addLineDiscount.
    if (Tutar.isZero())
        Line->SetIndirimRow(indirim);
    else
        Fis.addLineDiscount(Line, indirim);
}

// The step's share of the line's discount, to the kuruş; the line keeps the rest, so that the
// parts of a discount given on several units add up to it (10,00 on three: 3,33, 3,34, 3,33).
Currency IndirimPayi(const TSatisRow& Line, Currency Adim)
{
    const Currency indirim = Line.IndirimRow()->Tutar();
    // A step that covers the whole rest takes all of the remaining discount, so rounding leftovers
    // never stay on an emptied line.
    return Adim >= Line.Miktar() ? indirim : RoundMoney(indirim * Adim / Line.Miktar(), 2);
}

// A line made on the target is the order of the line it came from: it keeps its kitchen state
// and its time, and when and by whom it was ordered, so that an item served or on the fire does
// not wait in the kitchen again on its new bill.
void SiparisiTasi(int DetayID, const TSatisRow& Line)
{
    // An invalid time becomes NULL. For CREATEDATE, COALESCE then keeps the date the procedure
    // stored, while SONDURUMZAMANI is set to NULL.
    const auto zaman = [](const QDateTime& Value) { return Value.isValid() ? QVariant(Value) : QVariant(); };
    db::TQuery query(dmdPrj->connDB);
    query.setSQL(QStringLiteral("UPDATE TBL_ADISYON_DETAY SET DURUM = @DURUM, SONDURUMZAMANI = @SONDURUMZAMANI, "
                                "CREATEDATE = COALESCE(@CREATEDATE, CREATEDATE), "
                                "CREATEKASIYERADI = @CREATEKASIYERADI WHERE ID = @ID"));
    query.addParam(QStringLiteral("@DURUM"), Line.Durumu());
    query.addParam(QStringLiteral("@SONDURUMZAMANI"), zaman(Line.DurumZamani()));
    query.addParam(QStringLiteral("@CREATEDATE"), zaman(Line.SiparisZamani()));
    // There is no COALESCE here, so an empty name clears the stored one.
    query.addParam(QStringLiteral("@CREATEKASIYERADI"),
                   Line.CreateKasiyerAdi().isEmpty() ? QVariant() : QVariant(Line.CreateKasiyerAdi()));
    query.addParam(QStringLiteral("@ID"), DetayID);
    query.execSQL();
}

}  // namespace

// With a percentage of 10 on a new total of 180,00 the amount is -18,00. An amount of -20,00 on a
// bill that went from 200,00 to 150,00 becomes -15,00. A zero amount or a non-positive first total
// returns the discount unchanged.
TAdisyonIndirimi KalanIndirim(const TAdisyonIndirimi& Indirim, Currency IlkToplam, Currency Toplam)
{
    if (Indirim.Yuzde > Currency())
        return {Indirim.Yuzde, -RoundMoney(Toplam * Indirim.Yuzde / Currency(100), 2)};
    if (Indirim.Tutar.isZero() || IlkToplam <= Currency())
        return Indirim;
    return {Currency(), RoundMoney(Indirim.Tutar * Toplam / IlkToplam, 2)};
}

bool CanliSatisVar(const TFis& Fis) { return !Fis.SatisRows().isEmpty(); }

// Rows() also holds the discount rows added by addLineDiscount; the cast keeps only the sale
// lines.
QList<TSatisRow*> TumSatislar(const TFis& Fis)
{
    QList<TSatisRow*> lines;
    for (TRow* row : Fis.Rows()) {
        if (auto* line = dynamic_cast<TSatisRow*>(row))
            lines.append(line);
    }
    return lines;
}

// The receipts start empty; nothing is read until Load.
TAdisyonAktarimi::TAdisyonAktarimi(const TAdisyon& Kaynak, const TAdisyon& Hedef, const TKasiyer& Kasiyer)
    : fKaynak(AdisyonKopyasi(Kaynak))
    , fHedef(AdisyonKopyasi(Hedef))
    , fKasiyer(Kasiyer)
    , fKaynakFis(std::make_unique<TFis>())
    , fHedefFis(std::make_unique<TFis>())
{
}

TAdisyonAktarimi::~TAdisyonAktarimi() = default;

void TAdisyonAktarimi::Load()
{
    // Fresh receipts are made, so a reload after Degisti drops every move made so far.
    fKaynakFis = std::make_unique<TFis>();
    fHedefFis = std::make_unique<TFis>();
    LoadAdisyon(*fKaynak, *fKaynakFis, fKaynakSatirlari, fKaynakIndirim);
    LoadAdisyon(*fHedef, *fHedefFis, fHedefSatirlari, fHedefIndirim);
    // The source total is taken only here, right after reading, and KaynakIndirimi later shares
    // the bill discount against it.
    fKaynakIlkToplam = fKaynakFis->ToplamTutar();
}

void TAdisyonAktarimi::LoadAdisyon(const TAdisyon& Adisyon, TFis& Fis, std::vector<TKayitliSatir>& Satirlar,
                                   TAdisyonIndirimi& Indirim)
{
    Satirlar.clear();
    // Reset first, so a bill with no id or no stored header ends with no lines and no discount.
    Indirim = {};
    if (Adisyon.AdisyonID().toInt() <= 0)
        return;
    const std::optional<TAdisyonBaslik> baslik = ReadAdisyonBaslik(Adisyon.AdisyonID());
    if (!baslik)
        return;
    // IndTutar is negated into the sign of a discount row: 15,00 in the header becomes -15,00.
    Indirim = {baslik->IndYuzde, -baslik->IndTutar};
    // The same document type that YazBaslik writes as BELGETIPI.
    Fis.SetBelgeTipi(9);
    Fis.SetIsEFatura(baslik->IsEFatura);
    Fis.SetVKN(baslik->VergiNo);
    Fis.SetMusteriKodu(baslik->CariKodu);
    for (const TAdisyonSatir& satir : ReadAdisyonSatirlari(Adisyon.AdisyonID())) {
        // Every stored line is remembered, the cancelled ones too, because AdisyonKontrol compares
        // against everything ReadAdisyonSatirlari returns.
        Satirlar.push_back({satir.ID, satir.Miktar, satir.Tutar});
        if (satir.IsIptal)
            continue;
        TSatisRow* line = SatisSatiri(satir, fPorsiyonFiyati);
        Fis.AddRow(line);
        // The percentage is cut to a whole number for the discount row.
        Indirimle(Fis, line, int(satir.IndYuzde.toDouble()), satir.IndTutar, satir.IndirimKasiyerKodu,
                  satir.IndirimKasiyerAdi);
    }
}

bool TAdisyonAktarimi::Eslesir(const TSatisRow& Moved, const TSatisRow& Line) const
{
    return AyniSatis(Moved, Line) && Moved.Durumu() == Line.Durumu();
}

TSatisRow* TAdisyonAktarimi::Bul(const TSatisRow& Moved)
{
    // Cancelled target lines are searched too, so a line emptied earlier can take units again; Sag
    // clears its cancel flag.
    for (TSatisRow* line : TumSatislar(*fHedefFis)) {
        if (Eslesir(Moved, *line))
            return line;
    }
    return nullptr;
}

// Copies the sale data, kitchen state and order time of the moved line, so that Eslesir can join
// later steps of the same line onto it.
void TAdisyonAktarimi::YeniSatir(const TSatisRow& Moved, Currency Adim, Currency Carpan, Currency Indirim)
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
    line->SetIkramNedeni(Moved.IkramNedeni());
    line->SetDurumu(Moved.Durumu());
    line->SetDurumZamani(Moved.DurumZamani());
    line->SetSiparisZamani(Moved.SiparisZamani());
    line->SetCreateKasiyerAdi(Moved.CreateKasiyerAdi());
    for (const TOzellikRow* o : Moved.Ozellikler())
        line->AddOzellik(new TOzellikRow(line, o->OzellikID(), o->Aciklama(), o->Fiyat(),
                                         o->Fiyat() * line->NetMiktar().toDouble(), o->IsGenel()));
    fHedefFis->AddRow(line);
    // eski is read without a check. Lines made by LoadAdisyon and YeniSatir each get a discount
    // row through Indirimle. The new line takes the percentage and the cashier of the moved line,
    // but only the share given in Indirim.
    const TIndirimRow* eski = Moved.IndirimRow();
    Indirimle(*fHedefFis, line, eski->Yuzde(), Indirim, eski->KasiyerKodu(), eski->KasiyerAdi());
}

// Returns false for a null, cancelled or empty line, which is what ends the loop in TumunuSag. A
// line of 2,5 moves in steps of 1, 1 and 0,5.
bool TAdisyonAktarimi::Sag(TSatisRow* Line)
{
    if (!Line || Line->IsIptal() || Line->Miktar() <= Currency())
        return false;
    const Currency adim = Line->Miktar() > Currency(1) ? Currency(1) : Line->Miktar();
    if (fKuverTanim && IsKuverSatiri(*Line, *fKuverTanim))
        KuverTasindi();
    // A line priced by its portion price counts whole units, any other its portion of the price.
    const Currency carpan = fPorsiyonFiyati && Line->PorsiyonFiyati() > Currency() ? Currency(1) : Line->Porsiyon();
    const Currency indirim = Line->IndirimRow()->Tutar();
    const Currency pay = IndirimPayi(*Line, adim);
    TSatisRow* eslesen = Bul(*Line);
    // A match grows by the step and adds the share to its discount; a cancelled match is revived.
    if (eslesen) {
        const Currency eslesenIndirim = eslesen->IndirimRow()->Tutar();
        Fiyatla(*eslesen, eslesen->Miktar() + adim, carpan);
        eslesen->IndirimRow()->SetTutar(eslesenIndirim + pay);
        eslesen->SetIsIptal(false);
    } else {
        YeniSatir(*Line, adim, carpan, pay);
    }
    // The source loses the step and is repriced with the same multiplier: 3 units become 2.
    Fiyatla(*Line, Line->Miktar() - adim, carpan);
    if (Line->Miktar() > Currency()) {
        Line->IndirimRow()->SetTutar(indirim - pay);
    } else {
        // An emptied line is marked cancelled and stays on the receipt. TamamenTasindi is called
        // only when the step made a new target line.
        Line->SetIsIptal(true);
        if (!eslesen)
            TamamenTasindi(*Line);
    }
    return true;
}

void TAdisyonAktarimi::TumunuSag()
{
    // Each source line is stepped until its last step marks it cancelled or Sag refuses.
    for (TSatisRow* line : fKaynakFis->SatisRows()) {
        while (!line->IsIptal() && Sag(line)) { }
    }
}

std::optional<QString> TAdisyonAktarimi::KuverKontrolu(const QString& Mesaj)
{
    // Both receipts get their cover share against the same spending limit before KuverKontrol
    // decides; a refusal carries the caller's message.
    const Currency limit = ReadHarcamaLimiti();
    KuverPayiHesapla(*fKaynakFis, fKuverTanim, limit);
    KuverPayiHesapla(*fHedefFis, fKuverTanim, limit);
    if (KuverKontrol(*fKaynakFis, fHedefFis.get(), fKuverTanim))
        return std::nullopt;
    return Mesaj;
}

std::optional<TAktarimKaydi> TAdisyonAktarimi::AdisyonKontrol(const TAdisyon& Adisyon,
                                                              const std::vector<TKayitliSatir>& Yuklenen,
                                                              bool OdemesizOlmali) const
{
    // A bill that is gone, cancelled or tied to a receipt (FISID set) counts as closed elsewhere;
    // Kaydet rereads both bills on Degisti.
    const auto degisti = [](const QString& Mesaj) { return TAktarimKaydi {TAktarimSonucu::Degisti, Mesaj}; };
    db::TQuery query(dmdPrj->connDB);
    query.setSQL(QStringLiteral("SELECT ISIPTAL, FISID FROM TBL_ADISYON_MAIN WHERE ID = @ID"));
    query.addParam(QStringLiteral("@ID"), Adisyon.AdisyonID().toInt());
    query.open();
    if (query.isEmpty() || query.fieldByName("ISIPTAL").asBoolean() || !query.fieldByName("FISID").isNull())
        return degisti(QStringLiteral("ADİSYON BAŞKA BİR KASADA KAPATILDI.! ADİSYON YENİDEN YÜKLENDİ."));
    if (OdemesizOlmali && AdisyonOdemeToplami(Adisyon.AdisyonID()) != Currency())
        return TAktarimKaydi {TAktarimSonucu::Reddedildi,
                              QStringLiteral("PARÇALI ÖDEMESİ OLAN ADİSYONDAN ÜRÜN ALINAMAZ.!")};
    // The vector comparison is ordered and exact. A line added, removed or in another place, or a
    // changed quantity or amount, gives Degisti.
    std::vector<TKayitliSatir> kayitli;
    for (const TAdisyonSatir& satir : ReadAdisyonSatirlari(Adisyon.AdisyonID()))
        kayitli.push_back({satir.ID, satir.Miktar, satir.Tutar});
    if (kayitli != Yuklenen)
        return degisti(QStringLiteral("ADİSYON BAŞKA BİR KASADA DEĞİŞTİ.! ADİSYON YENİDEN YÜKLENDİ."));
    return std::nullopt;
}

TAktarimKaydi TAdisyonAktarimi::Kaydet(const std::function<std::optional<TAktarimKaydi>()>& Kontrol,
                                       const std::function<void()>& Yaz)
{
    std::optional<TAktarimKaydi> red;
    // Reset for every store; Yaz may set a more specific prefix while it writes.
    fHataOnEki = QStringLiteral("HATA : ");
    // A new target is given its id as it is written; the rollback takes the bill back, so the
    // next try makes it anew.
    const QString hedefID = fHedef->AdisyonID();
    try {
        // The check runs in the same transaction as the writes. When it refuses, commit is never
        // reached.
        db::TTransaction tx(dmdPrj->connDB);
        red = Kontrol();
        if (!red) {
            Yaz();
            tx.commit();
        }
    } catch (const db::EDatabaseError& e) {
        fHedef->SetAdisyonID(hedefID);
        return {TAktarimSonucu::Hata, fHataOnEki + e.message()};
    }
    if (!red)
        return {TAktarimSonucu::Kaydedildi, QString()};
    // Only a changed bill is reread; after Reddedildi the receipts and the moves stay as they are.
    if (red->Sonuc == TAktarimSonucu::Degisti)
        Load();
    return *red;
}

TAdisyonIndirimi TAdisyonAktarimi::KaynakIndirimi() const
{
    return KalanIndirim(fKaynakIndirim, fKaynakIlkToplam, fKaynakFis->ToplamTutar());
}

int TAdisyonAktarimi::YazBaslik(const TAdisyon& Adisyon, const TFis& Fis, const QDateTime& Tarih,
                                const TAdisyonIndirimi& Indirim)
{
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_MAIN_INSERT_UPDATE;1");
    // An empty id means a new bill, so no @ID is sent and this cashier opens it.
    if (!Adisyon.AdisyonID().isEmpty())
        call.set("@ID", Adisyon.AdisyonID().toInt());
    else
        call.set("@KASIYERKODU", fKasiyer.KasiyerNo).set("@KASIYERADI", fKasiyer.KasiyerAdi);
    call.set("@BELGEKODU", Adisyon.AdisyonKodu())
        .set("@BELGETIPI", 9)
        .set("@TARIH", Tarih)
        .set("@KASANO", ReadIniValue("SETTINGS", "KASANO").trimmed().toInt())
        .set("@MASAID", Adisyon.Masa().ID())
        .set("@MASANO", Adisyon.Masa().MasaNo())
        .set("@MASAADI", Adisyon.Masa().MasaAdi())
        .set("@KISISAYISI", Adisyon.KisiSayisi())
        .set("@CARIKODU", Adisyon.AdisyonCariKodu())
        .set("@CARIADI", Adisyon.AdisyonCariAdi())
        .set("@TUTAR", Fis.ToplamTutar())
        .set("@VERGINO", Fis.VKN())
        .set("@ISEFATURA", Fis.IsEFatura())
        .set("@ACIKLAMA", Adisyon.Aciklama())
        .set("@RUMUZ", Adisyon.Rumuz())
        .set("@HARCAMALIMITI", Adisyon.HarcamaLimiti())
        .set("@INDYUZDE", Indirim.Yuzde)
        .set("@INDTUTAR", Indirim.Tutar)
        .set("@INDIRIMKASIYERKODU", Adisyon.IndirimKasiyerKodu())
        .set("@INDIRIMKASIYERADI", Adisyon.IndirimKasiyerAdi())
        .set("@APPNAME", QStringLiteral("EXE"));
    // These four parameters are sent empty on every call.
    for (const char* empty : {"@ALIAS", "@UNIQUEID", "@PLASIYERKODU", "@PLASIYERADI"})
        call.set(QString::fromLatin1(empty), QString(""));
    if (!Adisyon.AdisyonAdresID().isEmpty())
        call.set("@ADRESID", Adisyon.AdisyonAdresID().toInt());
    call.execute();
    // The procedure's return value, read as an int.
    return call.returnValue().toInt();
}

// Every line keeps its own kitchen flag: a line not yet sent to the kitchen must still be.
void TAdisyonAktarimi::YazSatir(const TSatisRow& Line, int AdisyonID, int SatirNo, bool IsTransfer)
{
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_DETAY_INSERT_UPDATE;1");
    // A line with an id updates its stored row; any other is inserted, and @ISTRANSFER is sent
    // only when IsTransfer is set.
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
        .set("@ISPRINT", Line.IsPrint())
        .set("@IKRAMACIKLAMA", Line.IsIkram() && !Line.IsIptal() ? Line.IkramNedeni() : QString(""));
    const TIndirimRow* indirim = Line.IndirimRow();
    // A line without a discount row writes 0 percent and no amount. The discount's cashier is sent
    // only when one is known.
    call.set("@INDYUZDE", Currency(indirim ? indirim->Yuzde() : 0));
    call.set("@INDTUTAR", indirim ? indirim->Tutar() : Currency());
    if (indirim && !indirim->KasiyerKodu().isEmpty())
        call.set("@INDIRIMKASIYERKODU", indirim->KasiyerKodu()).set("@INDIRIMKASIYERADI", indirim->KasiyerAdi());
    call.execute();
    const int detayID = call.returnValue().toInt();
    // Only an inserted line gets its order state copied, under the id the procedure returned; a
    // stored line keeps its own.
    if (Line.ID() <= 0)
        SiparisiTasi(detayID, Line);
    // Options are inserted on every write, updates too, with their unit price and text only.
    for (const TOzellikRow* o : Line.Ozellikler()) {
        db::TDbCall(dmdPrj->connDB, "SP_ADISYON_DETAY_OZELLIK_INSERT;1")
            .set("@ADISYONDETAYID", detayID)
            .set("@OZELLIKID", o->OzellikID())
            .set("@FIYAT", o->Fiyat())
            .set("@ACIKLAMA", o->Aciklama())
            .execute();
    }
}
