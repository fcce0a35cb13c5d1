/*
 * Reads and writes table bills through stored procedures on dmdPrj->connDB: the per-table lock
 * between tills, the header, the lines with their options, the promotions and the part payments.
 * SaveAdisyonToDb writes the header, then the lines, then the round-down promotions, then removes
 * the parked copy, all in one transaction, and records in its result which step was running when a
 * database error was thrown. Reading a bill takes the header, then the lines, each followed by its
 * options, then promotions and payments. The two customer-flag helpers read the customer table
 * directly with a query.
 */
#include "sales/model/tablebill/AdisyonData.h"

#include "sales/model/parked/Bekletme.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untAdisyon.h"
#include "core/data/untDataModule.h"
#include "platform/db/DbCall.h"

#include <QSet>

namespace {

// The lock procedures answer with the holder's row; an empty result set becomes none, meaning no
// other cashier holds the table.
std::optional<TAdisyonIslem> FirstIslem(db::TStoredProc& Islem)
{
    if (Islem.isEmpty())
        return std::nullopt;
    return TAdisyonIslem {Islem.fieldByName("ISLEMTIPI").asString(), Islem.fieldByName("KASIYERADI").asString(),
                          Islem.fieldByName("MASAADI").asString(), Islem.fieldByName("DAKIKASURE").asInteger()};
}

QString Text(const db::TStoredProc& Proc, const char* Field) { return Proc.fieldByName(Field).asString(); }
Currency Para(const db::TStoredProc& Proc, const char* Field) { return Proc.fieldByName(Field).asCurrency(); }
bool Flag(const db::TStoredProc& Proc, const char* Field) { return Proc.fieldByName(Field).asBoolean(); }
// An id kept as text by the bill: empty for none.
QString IdText(const db::TStoredProc& Proc, const char* Field)
{
    // A NULL id gives empty text rather than "0", so callers can test for none with isEmpty.
    const db::TField field = Proc.fieldByName(Field);
    return field.isNull() ? QString() : QString::number(field.asInteger());
}

// Reads only the cursor's current row; Ozellikler is left empty here and filled by
// ReadAdisyonSatirlari once all lines are read.
TAdisyonSatir ReadSatir(const db::TStoredProc& Satir)
{
    TAdisyonSatir s;
    s.ID = Satir.fieldByName("ID").asInteger();
    s.Barkod = Text(Satir, "BARKOD");
    s.StokAdi = Text(Satir, "STOKADI");
    s.Birim = Text(Satir, "BIRIM");
    s.Miktar = Para(Satir, "MIKTAR");
    s.Fiyat = Para(Satir, "FIYAT");
    s.PorsiyonFiyati = Para(Satir, "PORSIYONFIYATI");
    s.Tutar = Para(Satir, "TUTAR");
    s.KDV = Para(Satir, "KDV");
    s.PluNo = Satir.fieldByName("PLUNO").asInteger();
    s.Departman = Satir.fieldByName("DEPARTMAN").asInteger();
    s.PlasiyerKodu = Text(Satir, "PLASIYERKODU");
    s.PlasiyerAdi = Text(Satir, "PLASIYERADI");
    s.BarkodType = Satir.fieldByName("BARKODTYPE").asInteger();
    s.IndYuzde = Para(Satir, "INDYUZDE");
    s.IndTutar = Para(Satir, "INDTUTAR");
    s.IndirimKasiyerKodu = Text(Satir, "INDIRIMKASIYERKODU");
    s.IndirimKasiyerAdi = Text(Satir, "INDIRIMKASIYERADI");
    s.IsIkram = Flag(Satir, "ISIKRAM");
    s.IsIptal = Flag(Satir, "ISIPTAL");
    s.IkramAciklama = Text(Satir, "IKRAMACIKLAMA");
    s.IptalAciklama = Text(Satir, "IPTALACIKLAMA");
    s.Aciklama = Text(Satir, "ACIKLAMA");
    s.IsPrint = Flag(Satir, "ISPRINT");
    s.Porsiyon = Satir.fieldByName("PORSIYON").asFloat();
    s.Durum = Satir.fieldByName("DURUM").asInteger();
    s.SonDurumZamani = Satir.fieldByName("SONDURUMZAMANI").asDateTime();
    s.CreateKasiyerAdi = Text(Satir, "CREATEKASIYERADI");
    s.CreateDate = Satir.fieldByName("CREATEDATE").asDateTime();
    return s;
}

// Whether the line's options differ from those stored with it: another count, or an option
// that is not among the stored ones.
bool OzelliklerDegisti(const TSatisRow& Line)
{
    // This is one extra procedure call for every loaded line being saved. Example: stored options
    // {5, 7} against line options {5, 9} have the same count, but 9 is not in the stored set, so
    // the line counts as changed.
    const std::vector<TAdisyonOzellik> kayitli = ReadAdisyonOzellikleri(Line.ID());
    if (kayitli.size() != size_t(Line.Ozellikler().size()))
        return true;
    QSet<int> ids;
    for (const TAdisyonOzellik& o : kayitli)
        ids.insert(o.OzellikID);
    for (const TOzellikRow* ozellik : Line.Ozellikler()) {
        if (!ids.contains(ozellik->OzellikID()))
            return true;
    }
    return false;
}

// Returns the procedure's return value as the bill id; SaveAdisyonToDb treats 0 or less as a
// failed header.
int SaveBaslik(const TFis& Fis, const TAdisyon& Adisyon, const TAdisyonKayitBilgisi& Bilgi)
{
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_MAIN_INSERT_UPDATE;1");
    call.setCommandTimeout(SalesFormCommandTimeout);
    // A bill that already has an id is updated by @ID; only a new one sends @BELGETIPI.
    const bool kayitli = !Adisyon.AdisyonID().isEmpty();
    if (kayitli)
        call.set("@ID", Adisyon.AdisyonID().toInt());
    else
        call.set("@BELGETIPI", Fis.BelgeTipi());
    call.set("@BELGEKODU", Adisyon.AdisyonKodu());
    call.set("@TARIH", Adisyon.CreateDate());
    call.set("@KASANO", Bilgi.KasaNo);
    // The delivery pseudo table (id 0) leaves @MASAID unset, while its number and name are still
    // sent.
    if (Adisyon.Masa().ID() > 0)
        call.set("@MASAID", Adisyon.Masa().ID());
    call.set("@MASANO", Adisyon.Masa().MasaNo());
    call.set("@MASAADI", Adisyon.Masa().MasaAdi());
    call.set("@KISISAYISI", Adisyon.KisiSayisi());
    call.set("@CARIKODU", Fis.MusteriKodu());
    call.set("@CARIADI", Fis.MusteriAdi());
    // The address id is kept as text on the receipt; it is sent only when present.
    if (!Fis.AdresID().isEmpty())
        call.set("@ADRESID", Fis.AdresID().toInt());
    call.set("@TUTAR", Fis.ToplamTutar());
    // The cashier is sent only on the first insert, so later saves by other cashiers keep the
    // bill's creator.
    if (!kayitli) {
        call.set("@KASIYERKODU", Bilgi.KasiyerKodu);
        call.set("@KASIYERADI", Bilgi.KasiyerAdi);
    }
    // When the save is the first step of taking payment, the logged-in cashier is recorded both as
    // the payment cashier and as the waiter.
    if (Bilgi.IsHesap) {
        call.set("@HESAPKASIYERADI", Bilgi.KasiyerAdi);
        call.set("@HESAPGARSONADI", Bilgi.KasiyerAdi);
    }
    call.set("@VERGINO", Fis.VKN());
    call.set("@ISEFATURA", Fis.IsEFatura());
    // These four parameters are always sent as empty strings, never as the receipt's values.
    for (const char* empty : {"@ALIAS", "@UNIQUEID", "@PLASIYERKODU", "@PLASIYERADI"})
        call.set(QString::fromLatin1(empty), QString(""));
    call.set("@ACIKLAMA", Adisyon.Aciklama());
    call.set("@RUMUZ", Adisyon.Rumuz());
    call.set("@ISHESAPPRINT", false);
    call.set("@INDYUZDE", Currency(Fis.IndirimYuzde()));
    call.set("@INDTUTAR", Fis.IndirimTutar());
    call.set("@HARCAMALIMITI", Currency());
    // The discount cashier goes with the header only for a subtotal discount that names a cashier;
    // otherwise the parameters are left unset.
    if (Fis.IsAraToplamIndirim() && !Fis.IndirimKasiyerKodu().isEmpty()) {
        call.set("@INDIRIMKASIYERKODU", Fis.IndirimKasiyerKodu());
        call.set("@INDIRIMKASIYERADI", Fis.IndirimKasiyerAdi());
    }
    call.set("@APPNAME", QStringLiteral("EXE"));
    call.execute();
    return call.returnValue().toInt();
}

void SaveSatir(db::TDbCall& Call, const TSatisRow& Line, int AdisyonID, int SatirNo, const TAdisyonKayitBilgisi& Bilgi)
{
    // Reset clears the previous line's parameters, since the same call object is reused for every
    // line.
    Call.reset();
    // A loaded line updates its row by id; @ISPRINT is sent as false only when its options
    // changed, so the line is marked unprinted again, and otherwise it is not sent at all. A new
    // line sends its own flag.
    if (Line.ID() > 0) {
        Call.set("@ID", Line.ID());
        if (OzelliklerDegisti(Line))
            Call.set("@ISPRINT", false);
    } else {
        Call.set("@ISPRINT", Line.IsPrint());
    }
    Call.set("@ADISYONID", AdisyonID);
    Call.set("@SATIRNO", SatirNo);
    Call.set("@ISIPTAL", Line.IsIptal());
    Call.set("@ISIKRAM", Line.IsIkram());
    Call.set("@PLUNO", Line.PluNo());
    Call.set("@BARKOD", Line.Barkod());
    Call.set("@STOKADI", Line.StokAdi());
    Call.set("@KDV", Line.KDV());
    Call.set("@DEPARTMAN", Line.Departman());
    Call.set("@MIKTAR", Line.Miktar());
    Call.set("@PORSIYON", Line.Porsiyon());
    Call.set("@BIRIM", Line.Birim());
    Call.set("@FIYAT", Line.Fiyat());
    Call.set("@PORSIYONFIYATI", Line.PorsiyonFiyati());
    Call.set("@TUTAR", Line.Tutar());
    Call.set("@KASIYERKODU", Bilgi.KasiyerKodu);
    Call.set("@KASIYERADI", Bilgi.KasiyerAdi);
    Call.set("@PLASIYERKODU", Line.PlasiyerKodu());
    Call.set("@PLASIYERADI", Line.PlasiyerAdi());
    Call.set("@ACIKLAMA", Line.Aciklama());
    Call.set("@BARKODTYPE", int(Line.BarkodType()));
    // A voided line stores no complimentary reason even when it is also marked complimentary; only
    // its void reason is kept.
    Call.set("@IKRAMACIKLAMA", Line.IsIkram() && !Line.IsIptal() ? Line.IkramNedeni() : QString(""));
    Call.set("@IPTALACIKLAMA", Line.IsIptal() ? Line.IptalNedeni() : QString(""));
    // Without a discount row the line stores 0 percent, 0 amount and an empty discount cashier.
    const TIndirimRow* indirim = Line.IndirimRow();
    Call.set("@INDYUZDE", Currency(indirim ? indirim->Yuzde() : 0));
    Call.set("@INDTUTAR", indirim ? indirim->Tutar() : Currency());
    Call.set("@INDIRIMKASIYERKODU", indirim ? indirim->KasiyerKodu() : QString(""));
    Call.set("@INDIRIMKASIYERADI", indirim ? indirim->KasiyerAdi() : QString(""));
}

void SaveSatirlar(const TFis& Fis, int AdisyonID, const TAdisyonKayitBilgisi& Bilgi)
{
    db::TDbCall satir(dmdPrj->connDB, "SP_ADISYON_DETAY_INSERT_UPDATE;1");
    satir.setCommandTimeout(SalesFormCommandTimeout);
    db::TDbCall ozellik(dmdPrj->connDB, "SP_ADISYON_DETAY_OZELLIK_INSERT;1");
    // Only sale rows are numbered, so rows sale, other, sale get line numbers 1 and 2 with no gap.
    int satirNo = 0;
    for (const TRow* row : Fis.Rows()) {
        const auto* line = dynamic_cast<const TSatisRow*>(row);
        if (!line)
            continue;
        SaveSatir(satir, *line, AdisyonID, ++satirNo, Bilgi);
        satir.execute();
        // Each line's options are inserted under the detail id this line's call returns, so the
        // line must be executed before its options.
        const int detayID = satir.returnValue().toInt();
        for (const TOzellikRow* o : line->Ozellikler()) {
            ozellik.reset();
            ozellik.set("@ADISYONDETAYID", detayID)
                .set("@OZELLIKID", o->OzellikID())
                .set("@FIYAT", o->Fiyat())
                .set("@ACIKLAMA", o->Aciklama());
            ozellik.execute();
        }
    }
}

// The stored promotions are always replaced: a round-down taken off the receipt must not come
// back with the next load.
void SavePromosyonlar(const TFis& Fis, int AdisyonID)
{
    // Every stored promotion of the bill is deleted first; then only round-down promotions
    // (PromosyonYuvarlama) are inserted, so other kinds on the receipt are never stored.
    db::TDbCall(dmdPrj->connDB, "SP_ADISYON_PROMOSYON_DELETE;1").set("@ADISYONID", AdisyonID).execute();
    const TPromosyonList& list = Fis.PromosyonList();
    for (int i = 0; i < list.Count(); ++i) {
        const TPromosyon* p = list[i];
        if (p->PromosyonTipi() != PromosyonYuvarlama)
            continue;
        db::TDbCall(dmdPrj->connDB, "SP_ADISYON_PROMOSYON_INSERT;1")
            .set("@ADISYONID", AdisyonID)
            .set("@PROMOSYONTIPI", p->PromosyonTipi())
            .set("@ACIKLAMA", p->Aciklama())
            .set("@INDYUZDE", p->IndYuzde())
            .set("@INDTUTAR", p->IndTutar())
            .execute();
    }
}

// A customer flag read by code: true without a code, false for a code without a card, the
// flag otherwise with an empty flag counting as set.
bool CariFlag(const QString& MusteriKodu, const QString& Column)
{
    if (MusteriKodu.isEmpty())
        return true;
    db::TQuery query(dmdPrj->connDB);
    query.setSQL(QStringLiteral("SELECT ISNULL(%1,1) AS %1 FROM TBL_CARI_MAIN WITH (NOLOCK) WHERE CARIKODU = @CARIKODU")
                     .arg(Column));
    query.addParam(QStringLiteral("@CARIKODU"), MusteriKodu);
    query.open();
    return !query.isEmpty() && query.fieldByName(Column).asBoolean();
}

}  // namespace

// Examples: table id 12 gives 12; a stored delivery bill with id 345 gives -345; a new delivery
// bill has empty AdisyonID, which toInt reads as 0, so it gives 0.
int AdisyonKilitAnahtari(const TAdisyon& Adisyon)
{
    if (Adisyon.Masa().ID() > 0)
        return Adisyon.Masa().ID();
    const int id = Adisyon.AdisyonID().toInt();
    return id > 0 ? -id : 0;
}

std::optional<TAdisyonIslem> AdisyonKilitle(int MasaID, const QString& IslemTipi, const QString& KasiyerKodu,
                                            const QString& KasiyerAdi)
{
    // One procedure both checks and sets the lock, so there is no gap between the two in which
    // another till could take the table.
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_ISLEM_INSERT_UPDATE;1");
    call.set("@MASAID", MasaID)
        .set("@ISLEMTIPI", IslemTipi)
        .set("@KASIYERKODU", KasiyerKodu)
        .set("@KASIYERADI", KasiyerAdi);
    return FirstIslem(call.open());
}

std::optional<TAdisyonIslem> AdisyonIslemBul(int MasaID, const QString& KasiyerKodu)
{
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_ISLEM_LIST;1");
    call.set("@MASAID", MasaID).set("@KASIYERKODU", KasiyerKodu);
    return FirstIslem(call.open());
}

// Only "H" reads as taking the payment; every other type is worded as order entry. The minutes end
// the message in brackets, e.g. "(12 Dakika)".
QString AdisyonIslemMesaji(const TAdisyonIslem& Islem)
{
    const QString islem
        = Islem.IslemTipi == "H" ? QStringLiteral("Hesap Alıyor.") : QStringLiteral("Adisyon Girişi Yapıyor.");
    return Islem.KasiyerAdi + " Şu An " + Islem.MasaAdi + " İsimli Masada " + islem + "("
        + QString::number(Islem.DakikaSure) + " Dakika)";
}

void AdisyonKilidiniKaldir(int MasaID)
{
    // Deletes by table id alone, without checking which cashier holds the lock.
    db::TDbCall(dmdPrj->connDB, "SP_ADISYON_ISLEM_DELETE;1").set("@MASAID", MasaID).execute();
}

std::optional<TAdisyonBaslik> ReadAdisyonBaslik(const QString& AdisyonID)
{
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_MAIN_LIST;1");
    // Text that is not a number reads as id 0, which normally finds no header and gives none.
    const db::TStoredProc& m = call.set("@ID", AdisyonID.toInt()).open();
    if (m.isEmpty())
        return std::nullopt;
    TAdisyonBaslik b;
    b.IndYuzde = Para(m, "INDYUZDE");
    // The discount amount is returned positive whatever sign it was stored with.
    b.IndTutar = Para(m, "INDTUTAR").abs();
    b.IsEFatura = Flag(m, "ISEFATURA");
    b.Alias = Text(m, "ALIAS");
    b.VergiNo = Text(m, "VERGINO");
    b.CariID = IdText(m, "CARIID");
    b.CariKodu = Text(m, "CARIKODU");
    b.AdresID = IdText(m, "ADRESID");
    b.CariAdi = Text(m, "CARIADI");
    b.Tutar = Para(m, "TUTAR");
    b.Aciklama = Text(m, "ACIKLAMA");
    b.Rumuz = Text(m, "RUMUZ");
    b.KasiyerKodu = Text(m, "KASIYERKODU");
    b.KasiyerAdi = Text(m, "KASIYERADI");
    b.IndirimKasiyerKodu = Text(m, "INDIRIMKASIYERKODU");
    b.IndirimKasiyerAdi = Text(m, "INDIRIMKASIYERADI");
    b.ServerZamani = m.fieldByName("SERVERZAMANI").asDateTime();
    b.FisID = m.fieldByName("FISID").asInteger();
    b.IsIptal = Flag(m, "ISIPTAL");
    return b;
}

std::optional<QString> AdisyonKapaliMesaji(const QString& AdisyonID)
{
    const std::optional<TAdisyonBaslik> baslik = ReadAdisyonBaslik(AdisyonID);
    if (!baslik)
        return std::nullopt;
    // Voided is checked before closed, so a bill that is both voided and closed reports the void.
    if (baslik->IsIptal)
        return QStringLiteral("Bu Adisyon İptal Edilmiş.! Masayı Listeden Yeniden Seçiniz.");
    if (baslik->FisID > 0)
        return QStringLiteral("Bu Adisyon Kapatılmış.! Masayı Listeden Yeniden Seçiniz.");
    return std::nullopt;
}

std::vector<TAdisyonSatir> ReadAdisyonSatirlari(const QString& AdisyonID)
{
    std::vector<TAdisyonSatir> satirlar;
    {
        db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_DETAY_LIST;1");
        for (db::TStoredProc& d = call.set("@ADISYONID", AdisyonID.toInt()).open(); !d.eof(); d.next())
            satirlar.push_back(ReadSatir(d));
    }
    for (TAdisyonSatir& s : satirlar)
        s.Ozellikler = ReadAdisyonOzellikleri(s.ID);
    return satirlar;
}

std::vector<TAdisyonOzellik> ReadAdisyonOzellikleri(int AdisyonDetayID)
{
    std::vector<TAdisyonOzellik> ozellikler;
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_DETAY_OZELLIK_LIST;1");
    call.setCommandTimeout(SalesFormCommandTimeout);
    for (db::TStoredProc& o = call.set("@ADISYONDETAYID", AdisyonDetayID).open(); !o.eof(); o.next())
        ozellikler.push_back({o.fieldByName("ID").asInteger(), o.fieldByName("OZELLIKID").asInteger(),
                              Text(o, "ACIKLAMA"), o.fieldByName("FIYAT").asFloat(),
                              o.fieldByName("GENELOZELLIK").asInteger() == 1});
    return ozellikler;
}

std::vector<TAdisyonPromosyon> ReadAdisyonPromosyonlari(const QString& AdisyonID)
{
    std::vector<TAdisyonPromosyon> promosyonlar;
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_PROMOSYON_LIST;1");
    for (db::TStoredProc& p = call.set("@ADISYONID", AdisyonID.toInt()).open(); !p.eof(); p.next())
        promosyonlar.push_back(
            {Text(p, "PROMOSYONTIPI"), Text(p, "ACIKLAMA"), Para(p, "INDYUZDE"), Para(p, "INDTUTAR")});
    return promosyonlar;
}

std::vector<TAdisyonOdeme> ReadAdisyonOdemeleri(const QString& AdisyonID)
{
    std::vector<TAdisyonOdeme> odemeler;
    // An empty id returns no payments without touching the database, which is what makes
    // AdisyonOdemeToplami 0 for a bill not yet stored.
    if (AdisyonID.isEmpty())
        return odemeler;
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_ODEME_LIST;1");
    call.setCommandTimeout(SalesFormCommandTimeout);
    for (db::TStoredProc& o = call.set("@ADISYONID", AdisyonID.toInt()).open(); !o.eof(); o.next())
        odemeler.push_back({o.fieldByName("KREDINO").asInteger(), Para(o, "TUTAR")});
    return odemeler;
}

Currency AdisyonOdemeToplami(const QString& AdisyonID)
{
    Currency toplam;
    for (const TAdisyonOdeme& odeme : ReadAdisyonOdemeleri(AdisyonID))
        toplam += odeme.Tutar.abs();
    return toplam;
}

QString SaveAdisyonOdemeleri(const QString& AdisyonID, const std::vector<TAdisyonOdeme>& Odemeler)
{
    try {
        // The delete and every insert share this transaction; commit is reached only after all of
        // them succeed.
        db::TTransaction tx(dmdPrj->connDB);
        db::TDbCall(dmdPrj->connDB, "SP_ADISYON_ODEME_DELETE;1")
            .setCommandTimeout(SalesFormCommandTimeout)
            .set("@ADISYONID", AdisyonID.toInt())
            .execute();
        db::TDbCall insert(dmdPrj->connDB, "SP_ADISYON_ODEME_INSERT;1");
        for (const TAdisyonOdeme& odeme : Odemeler) {
            // Reset keeps one payment's parameters from carrying over to the next insert.
            insert.reset();
            insert.set("@ADISYONID", AdisyonID.toInt()).set("@KREDINO", odeme.KrediNo).set("@TUTAR", odeme.Tutar);
            insert.execute();
        }
        tx.commit();
    } catch (const db::EDatabaseError& e) {
        return e.message();
    }
    return QString();
}

TAdisyonKayitSonucu SaveAdisyonToDb(const TFis& Fis, const TAdisyon& Adisyon, const TAdisyonKayitBilgisi& Bilgi)
{
    TAdisyonKayitSonucu sonuc;
    try {
        db::TTransaction tx(dmdPrj->connDB);
        // HataAdimi is set before each step so that the catch reports the step that was running;
        // e.g. an error while writing lines leaves Satirlar with AdisyonID still 0.
        sonuc.HataAdimi = TAdisyonKayitAdimi::Baslik;
        const int adisyonID = SaveBaslik(Fis, Adisyon, Bilgi);
        // A header call that returns no positive id counts as failed at the header step, rolling
        // back with the rest.
        if (adisyonID <= 0)
            throw db::EDatabaseError(QStringLiteral("Adisyon kaydedilemedi."));
        // Checked once the header is written: from then on this transaction holds the bill, so
        // no other till can close it between the check and the commit.
        const std::optional<QString> kapali
            = Adisyon.AdisyonID().isEmpty() ? std::nullopt : AdisyonKapaliMesaji(Adisyon.AdisyonID());
        if (kapali)
            throw db::EDatabaseError(*kapali);
        sonuc.HataAdimi = TAdisyonKayitAdimi::Satirlar;
        SaveSatirlar(Fis, adisyonID, Bilgi);
        sonuc.HataAdimi = TAdisyonKayitAdimi::Promosyonlar;
        SavePromosyonlar(Fis, adisyonID);
        sonuc.HataAdimi = TAdisyonKayitAdimi::Bekletme;
        // The parked rows go with the bill they became; rows already gone were taken by another
        // till, which sells them, and this bill must not sell them too.
        if (!Bilgi.BekletmeKodu.isEmpty() && !DeleteBekletme(Bilgi.BekletmeKodu))
            throw db::EDatabaseError(BekletmeKapaliMesaji());
        tx.commit();
        // Success returns a fresh result with the id, step Yok and no message, discarding the step
        // recorded while saving.
        return {adisyonID, TAdisyonKayitAdimi::Yok, QString()};
    } catch (const db::EDatabaseError& e) {
        // AdisyonID stays 0 here, so callers can tell failure either by it or by the step.
        sonuc.Hata = e.message();
    }
    return sonuc;
}

// Both flags share CariFlag, which reads the named column from the customer card, with a missing
// value counting as set.
bool CariIsKuver(const QString& MusteriKodu) { return CariFlag(MusteriKodu, QStringLiteral("ISKUVER")); }

bool CariIsHarcamaLimiti(const QString& MusteriKodu)
{
    return CariFlag(MusteriKodu, QStringLiteral("ISHARCAMALIMITI"));
}
