/*
 * Reads and changes delivery orders through stored procedures on one connection. The order and
 * courier lists feed the delivery page's cards and buttons. The dispatch and the cancel each run
 * their checks and their write inside one transaction. ReadAdisyon builds the bill the sales
 * screen opens under the delivery pseudo table. TPaketServisData holds only a reference to the
 * connection, so the connection must outlive it.
 */
#include "tables/model/PaketServisData.h"
#include "tables/model/VeriAlanlari.h"

#include "sales/model/payment/TillPrinter.h"
#include "sales/model/tablebill/AdisyonData.h"

#include "platform/db/DbCall.h"

namespace {

// Day, month and four-digit year, then the 24-hour time without seconds.
QString Tarih(const QDateTime& Zaman) { return Zaman.toString(QStringLiteral("dd.MM.yyyy HH:mm")); }

}  // namespace

QStringList PaketKartSatirlari(const TPaketSiparisi& Siparis, TPaketDurumu Durum)
{
    // The first four lines are the same for both states, so a waiting card has five lines and an
    // on-the-road card seven.
    QStringList satirlar {Tarih(Siparis.Tarih), Siparis.CariAdi, Siparis.Adres, Siparis.Telefon};
    // YolaCikis is read for every order but shown only here.
    if (Durum == TPaketDurumu::Yolda)
        satirlar << Siparis.KuryeAdi << QStringLiteral("Yola Çıkış : ") + Tarih(Siparis.YolaCikis);
    satirlar << Siparis.Tutar.display(2);
    return satirlar;
}

QString KuryeButonYazisi(const QString& KuryeAdi, const std::optional<Currency>& GunlukTutar)
{
    // Only a missing total leaves the name alone; a total of zero still gets its second line.
    if (!GunlukTutar)
        return KuryeAdi;
    return KuryeAdi + u'\n' + GunlukTutar->display(2) + QStringLiteral(" TL");
}

// Integer division drops the remainder: a 600-pixel page with 3 couriers gives 600 / 8 = 75 per
// button.
int PaketButonYuksekligi(int PageHeight, int KuryeSayisi) { return PageHeight / (KuryeSayisi + 5); }

// Only the name, button name and page index are set; every other field keeps TMasa's default.
TMasa PaketMasasi(int PageIndex)
{
    TMasa masa;
    masa.SetMasaAdi(QStringLiteral("PAKET SERVİS"));
    masa.SetButtonName(QStringLiteral("btnPaket"));
    masa.SetPageIndex(PageIndex);
    return masa;
}

QString PaketKapaliMesaji() { return QStringLiteral("Seçilen Sipariş Kapatılmış veya İptal Edilmiş.!"); }

QString PaketYoldaMesaji() { return QStringLiteral("Seçilen Sipariş Başka Bir Kasada Yola Çıkarılmış.!"); }

// Only the reference is kept, and every method below calls through it.
TPaketServisData::TPaketServisData(db::TDbConnection& Connection)
    : fConnection(Connection)
{
}

std::vector<TPaketSiparisi> TPaketServisData::ReadSiparisler(TPaketDurumu Durum)
{
    db::TDbCall call(fConnection, "SP_ADISYON_MAIN_LIST;1");
    // Cancelled bills are left out, and the state is passed as the enum's integer (Bekleyen 0,
    // Yolda 1).
    call.set("@BELGETIPI", 9).set("@MASANO", 0).set("@ISIPTAL", false).set("@ADISYONDURUMU", int(Durum));
    db::TStoredProc& s = call.open();
    std::vector<TPaketSiparisi> siparisler;
    // Orders keep the order in which the procedure returns them.
    for (; !s.eof(); s.next()) {
        TPaketSiparisi p;
        p.ID = s.fieldByName("ID").asInteger();
        p.Tarih = s.fieldByName("TARIH").asDateTime();
        p.CariAdi = Metin(s, "CARIADI");
        p.Adres = Metin(s, "ADRES");
        p.Telefon = Metin(s, "TELEFON");
        p.KuryeAdi = Metin(s, "KURYEADI");
        p.YolaCikis = s.fieldByName("ADISYONDURUMTARIHI").asDateTime();
        p.Tutar = s.fieldByName("TUTAR").asCurrency();
        siparisler.push_back(p);
    }
    return siparisler;
}

std::vector<TKurye> TPaketServisData::ReadKuryeler()
{
    db::TDbCall call(fConnection, "SP_ADISYON_KURYE_LIST;1");
    // Only couriers flagged active are listed.
    db::TStoredProc& s = call.set("@AKTIF", true).open();
    std::vector<TKurye> kuryeler;
    for (; !s.eof(); s.next())
        kuryeler.push_back({s.fieldByName("ID").asInteger(), Metin(s, "KURYEADI")});
    return kuryeler;
}

std::map<int, Currency> TPaketServisData::ReadKuryeSatisTutarlari(int KasaNo)
{
    db::TDbCall call(fConnection, "SP_ADISYON_KURYE_GUNLUK_SATIS_TUTAR;1");
    db::TStoredProc& s = call.set("@KASANO", KasaNo).open();
    std::map<int, Currency> tutarlar;
    // A courier with no row gets no entry, and KuryeButonYazisi then shows no total. A repeated
    // KURYEID keeps the last row's amount.
    for (; !s.eof(); s.next())
        tutarlar[s.fieldByName("KURYEID").asInteger()] = s.fieldByName("TUTAR").asCurrency();
    return tutarlar;
}

// The order's state is read inside the transaction that sends it, so a cancel or a dispatch on
// another till cannot come between the check and the dispatch, and its customer is texted once.
std::optional<QString> TPaketServisData::YolaCikar(int AdisyonID, int KuryeID, TPaketDurumu Gorulen)
{
    // Every refusal returns before commit(), so none of them writes anything.
    db::TTransaction tx(fConnection);
    db::TDbCall durum(fConnection, "SP_ADISYON_MAIN_LIST;1");
    // With ISIPTAL false a cancelled order returns no row, and that is handled like a closed one.
    db::TStoredProc& s = durum.set("@ID", AdisyonID).set("@ISIPTAL", false).open();
    // A set FISID means a receipt has closed the order. It is checked before the on-the-road
    // state.
    if (s.isEmpty() || !s.fieldByName("FISID").isNull())
        return PaketKapaliMesaji();
    // When the page showed the order already on the road, no state check is made, so it can be
    // sent again, for example with another courier.
    if (Gorulen == TPaketDurumu::Bekleyen && s.fieldByName("ADISYONDURUMU").asInteger() != int(TPaketDurumu::Bekleyen))
        return PaketYoldaMesaji();
    // A temporary call that runs at once; a database error thrown here skips the commit.
    db::TDbCall(fConnection, "SP_ADISYON_MAIN_INSERT_UPDATE;1")
        .set("@ID", AdisyonID)
        .set("@ADISYONDURUMU", int(TPaketDurumu::Yolda))
        .set("@KURYEID", KuryeID)
        .set("@APPNAME", QStringLiteral("EXE"))
        .execute();
    tx.commit();
    return std::nullopt;
}

std::unique_ptr<TAdisyon> TPaketServisData::ReadAdisyon(int AdisyonID, int PageIndex)
{
    db::TDbCall call(fConnection, "SP_ADISYON_MAIN_LIST;1");
    // Unlike the checks above, no ISIPTAL filter is set, so only an unknown id gives no bill.
    db::TStoredProc& s = call.set("@ID", AdisyonID).open();
    if (s.isEmpty())
        return nullptr;
    // The bill is placed on the delivery pseudo table of PageIndex; its id, customer id and
    // address id are passed through IdMetni.
    return std::make_unique<TAdisyon>(PaketMasasi(PageIndex), IdMetni(s, "ID"), Metin(s, "BELGEKODU"),
                                      IdMetni(s, "CARIID"), Metin(s, "CARIKODU"), Metin(s, "CARIADI"),
                                      IdMetni(s, "ADRESID"), Metin(s, "ACIKLAMA"), Metin(s, "RUMUZ"),
                                      s.fieldByName("TUTAR").asFloat(), s.fieldByName("KISISAYISI").asInteger(),
                                      s.fieldByName("SONDURUMTARIHI").asDateTime(), s.fieldByName("TARIH").asDateTime(),
                                      s.fieldByName("DURUM").asInteger(), s.fieldByName("ISHESAPPRINT").asBoolean(),
                                      s.fieldByName("HARCAMALIMITI").asCurrency());
}

// The lock and the bill's state are read inside the transaction that cancels, so no till takes
// the order's payment between the check and the cancel.
std::optional<QString> TPaketServisData::Iptal(int AdisyonID, const QString& IptalAciklama, const TKasiyer& Kasiyer)
{
    db::TTransaction tx(fConnection);
    db::TDbCall islem(fConnection, "SP_ADISYON_ISLEM_LIST;1");
    // The lock is looked up with the negated order id as MASAID, along with the cashier's number.
    // Any row found becomes the lock message and stops the cancel.
    db::TStoredProc& kilit = islem.set("@MASAID", -AdisyonID).set("@KASIYERKODU", Kasiyer.KasiyerNo).open();
    if (!kilit.isEmpty()) {
        return AdisyonIslemMesaji({kilit.fieldByName("ISLEMTIPI").asString(),
                                   kilit.fieldByName("KASIYERADI").asString(), kilit.fieldByName("MASAADI").asString(),
                                   kilit.fieldByName("DAKIKASURE").asInteger()});
    }
    db::TDbCall durum(fConnection, "SP_ADISYON_MAIN_LIST;1");
    db::TStoredProc& s = durum.set("@ID", AdisyonID).set("@ISIPTAL", false).open();
    // The same closed-or-cancelled check as the dispatch, made after the lock check.
    if (s.isEmpty() || !s.fieldByName("FISID").isNull())
        return PaketKapaliMesaji();
    db::TDbCall(fConnection, "SP_ADISYON_MAIN_DELETE;1")
        .set("@ID", AdisyonID)
        .set("@IPTALACIKLAMA", IptalAciklama)
        .execute();
    tx.commit();
    return std::nullopt;
}

void TPaketServisData::Yazdirildi(int AdisyonID, const QStringList& SatirIDs)
{
    // The order id goes over as text, alongside the ids of the printed lines.
    MarkAdisyonLinesPrinted(fConnection, QString::number(AdisyonID), SatirIDs);
}
