#include "tables/model/MasaPlanData.h"
#include "tables/model/VeriAlanlari.h"

#include "core/data/untAdisyon.h"
#include "platform/db/DbCall.h"

namespace {

int Sayi(const db::TCustomDataSet& Set, const char* Alan) { return Set.fieldByName(Alan).asInteger(); }
QDateTime Zaman(const db::TCustomDataSet& Set, const char* Alan) { return Set.fieldByName(Alan).asDateTime(); }

// The fields both the open-bill list and the stored bills have.
TAcikAdisyon ReadAdisyonSatiri(const db::TCustomDataSet& Set)
{
    TAcikAdisyon a;
    a.ID = Sayi(Set, "ID");
    a.BelgeKodu = Metin(Set, "BELGEKODU");
    a.CariID = IdMetni(Set, "CARIID");
    a.CariKodu = Metin(Set, "CARIKODU");
    a.CariAdi = Metin(Set, "CARIADI");
    a.AdresID = IdMetni(Set, "ADRESID");
    a.Aciklama = Metin(Set, "ACIKLAMA");
    a.Rumuz = Metin(Set, "RUMUZ");
    a.Tutar = Set.fieldByName("TUTAR").asFloat();
    a.KisiSayisi = Sayi(Set, "KISISAYISI");
    a.SonDurumTarihi = Zaman(Set, "SONDURUMTARIHI");
    a.Tarih = Zaman(Set, "TARIH");
    a.Durum = Sayi(Set, "DURUM");
    a.IsHesapPrint = Set.fieldByName("ISHESAPPRINT").asBoolean();
    a.HarcamaLimiti = Set.fieldByName("HARCAMALIMITI").asCurrency();
    a.ServerZamani = Zaman(Set, "SERVERZAMANI");
    a.KasiyerAdi = Metin(Set, "KASIYERADI");
    a.MasaAdi = Metin(Set, "MASAADI");
    return a;
}

TAcikAdisyon ReadAcikMasaSatiri(const db::TCustomDataSet& Set)
{
    TAcikAdisyon a = ReadAdisyonSatiri(Set);
    a.ButtonName = Metin(Set, "BUTTONNAME");
    a.DurumAciklama = Metin(Set, "DURUMACIKLAMA");
    a.Sure = Sayi(Set, "SURE");
    a.KisiAciklama = Metin(Set, "KISIACIKLAMA");
    a.HesapKasiyerGarsonAdi = Metin(Set, "HESAPKASIYERGARSONADI");
    return a;
}

template <typename Row, typename Read> std::vector<Row> Rows(db::TStoredProc& Set, Read ReadRow)
{
    std::vector<Row> rows;
    for (Set.first(); !Set.eof(); Set.next())
        rows.push_back(ReadRow(Set));
    return rows;
}

}  // namespace

const std::vector<TDashboardSutunu>& DashboardSutunlari()
{
    static const std::vector<TDashboardSutunu> sutunlar {
        {"TUR", "İşlem Türü", false},
        {"MASA", "Masa Sayısı", false},
        {"ADISYON", "Adisyon Sayısı", false},
        {"KISI", "Kişi Sayısı", false},
        {"TUTAR", "Adisyon Tutarı", true},
        {"PAKETSAYISI", "Paket Sayısı", false},
        {"PAKETTUTARI", "Paket Tutarı", true},
        {"TEZGAHSAYISI", "Tezgah Sayısı", false},
        {"TEZGAHTUTARI", "Tezgah Tutarı", true},
        {"MUSTERISAYISI", "Müşteri Sayısı", false},
        {"TOPLAMTUTAR", "Toplam Tutar", true},
        {"NAKITTUTAR", "Nakit Tutarı", true},
        {"KREDITUTAR", "Kredi Tutarı", true},
        {"YEMEKCEKITUTAR", "Yemek Çeki Tutarı", true},
        {"VERESIYETUTAR", "Veresiye Tutarı", true},
        {"KUVERTUTAR", "Kuver Tutarı", true},
        {"BAHSISTUTAR", "Bahşiş Tutarı", true},
    };
    return sutunlar;
}

TMasaPlanData::TMasaPlanData(db::TDbConnection& Connection)
    : fConnection(Connection)
{
}

std::vector<TBolum> TMasaPlanData::ReadBolumler(const QString& BolumAdi)
{
    db::TDbCall call(fConnection, "SP_ADISYON_BOLUM_LIST;1");
    if (!BolumAdi.isEmpty())
        call.set("@BOLUMADI", BolumAdi);
    return Rows<TBolum>(call.open(), [](const db::TCustomDataSet& s) {
        return TBolum {Sayi(s, "ID"), Metin(s, "BOLUMADI"), Metin(s, "RESIM")};
    });
}

int TMasaPlanData::BolumEkle(const QString& BolumAdi)
{
    db::TDbCall call(fConnection, "SP_ADISYON_BOLUM_INSERT_UPDATE");
    call.set("@BOLUMADI", BolumAdi).set("@RESIM", QString());
    call.execute();
    return call.returnValue().toInt();
}

std::vector<TMasa> TMasaPlanData::ReadMasalar(int BolumID)
{
    db::TDbCall call(fConnection, "SP_ADISYON_MASA_LIST;1");
    call.set("@BOLUMID", BolumID);
    return Rows<TMasa>(call.open(), [](const db::TCustomDataSet& s) {
        TMasa m;
        m.SetID(Sayi(s, "ID"));
        m.SetMasaNo(Sayi(s, "MASANO"));
        m.SetMasaAdi(Metin(s, "MASAADI"));
        m.SetButtonName(Metin(s, "BUTTONNAME"));
        m.SetTop(Sayi(s, "BUTTONTOP"));
        m.SetLeft(Sayi(s, "BUTTONLEFT"));
        m.SetWidth(Sayi(s, "BUTTONWIDTH"));
        m.SetHeight(Sayi(s, "BUTTONHEIGHT"));
        m.SetMasaAdiFontSize(Sayi(s, "MASAADIFONTSIZE"));
        m.SetKisiFontSize(Sayi(s, "KISIFONTSIZE"));
        m.SetTutarFontSize(Sayi(s, "TUTARFONTSIZE"));
        m.SetAciklamaFontSize(Sayi(s, "ACIKLAMAFONTSIZE"));
        return m;
    });
}

std::vector<TRezervasyonKontrol> TMasaPlanData::ReadRezervasyonlar()
{
    db::TDbCall call(fConnection, "SP_ADISYON_REZERVASYON_KONTROL_LIST;1");
    return Rows<TRezervasyonKontrol>(call.open(), [](const db::TCustomDataSet& s) {
        return TRezervasyonKontrol {Sayi(s, "MASAID"), Metin(s, "MUSTERIADI"), Metin(s, "TELEFON")};
    });
}

std::vector<TAcikAdisyon> TMasaPlanData::ReadAcikMasaList(const QVariant& MasaID)
{
    db::TDbCall call(fConnection, "SP_ADISYON_ACIK_MASA_LIST;1");
    if (MasaID.isValid())
        call.set("@MASAID", MasaID);
    return Rows<TAcikAdisyon>(call.open(), ReadAcikMasaSatiri);
}

std::vector<TAcikAdisyon> TMasaPlanData::ReadAcikAdisyonlar() { return ReadAcikMasaList(QVariant()); }

std::vector<TAcikAdisyon> TMasaPlanData::ReadMasaAcikAdisyonlari(int MasaID) { return ReadAcikMasaList(MasaID); }

std::vector<TAcikAdisyon> TMasaPlanData::ReadMasaAdisyonlari(int MasaID)
{
    db::TDbCall call(fConnection, "SP_ADISYON_MAIN_LIST;1");
    call.set("@MASAID", MasaID).set("@ISIPTAL", false).set("@BELGETIPI", 9);
    return Rows<TAcikAdisyon>(call.open(), ReadAdisyonSatiri);
}

std::vector<TBosMasa> TMasaPlanData::ReadBosMasalar()
{
    db::TDbCall call(fConnection, "SP_ADISYON_BOS_MASA_LIST;1");
    return Rows<TBosMasa>(call.open(), [](const db::TCustomDataSet& s) {
        return TBosMasa {Metin(s, "BOLUMADI"), Metin(s, "MASAADI"), Metin(s, "BUTTONNAME")};
    });
}

std::vector<TDashboardSatiri> TMasaPlanData::ReadDashboard()
{
    db::TDbCall call(fConnection, "SP_ADISYON_MASA_DASHBOARD_REPORT;1");
    return Rows<TDashboardSatiri>(call.open(), [](const db::TCustomDataSet& s) {
        TDashboardSatiri satir {Metin(s, "TUR"), {}};
        for (const TDashboardSutunu& sutun : DashboardSutunlari())
            satir.Degerler.push_back(s.fieldByName(sutun.Alan).value());
        return satir;
    });
}

QString TMasaPlanData::GetAdisyonKodu()
{
    return db::TDbCall(fConnection, "SP_ADISYON_FIS_COUNT;1").firstValue().toString();
}

void TMasaPlanData::AdisyonIptal(int AdisyonID, const QString& IptalAciklama)
{
    db::TDbCall(fConnection, "SP_ADISYON_MAIN_DELETE;1")
        .set("@ID", AdisyonID)
        .set("@IPTALACIKLAMA", IptalAciklama)
        .execute();
}

bool TMasaPlanData::ButtonNameVar(const QString& ButtonName)
{
    db::TQuery query(fConnection);
    query.setSQL(QStringLiteral("SELECT 1 FROM TBL_ADISYON_MASA WHERE BUTTONNAME = @BUTTONNAME"));
    query.addParam(QStringLiteral("@BUTTONNAME"), ButtonName);
    query.open();
    return !query.isEmpty();
}

void TMasaPlanData::MasaEkle(int BolumID, int MasaNo, const QString& MasaAdi, const QString& ButtonName)
{
    db::TDbCall call(fConnection, "SP_ADISYON_MASA_INSERT_UPDATE;1");
    call.set("@BOLUMID", BolumID)
        .set("@MASANO", MasaNo)
        .set("@MASAADI", MasaAdi)
        .set("@BUTTONNAME", ButtonName)
        .set("@BUTTONTOP", 0)
        .set("@BUTTONLEFT", 0)
        .set("@BUTTONHEIGHT", 10)
        .set("@BUTTONWIDTH", 10);
    for (const char* font : {"@MASAADIFONTSIZE", "@KISIFONTSIZE", "@TUTARFONTSIZE", "@ACIKLAMAFONTSIZE"})
        call.set(QString::fromLatin1(font), 10);
    call.execute();
}

QStringList TMasaPlanData::ReadGarsonAdlari()
{
    db::TDbCall call(fConnection, "SP_KASIYER_MAIN_LIST;1");
    QStringList adlar;
    db::TStoredProc& set = call.open();
    for (set.first(); !set.eof(); set.next())
        adlar << Metin(set, "KASIYERADI");
    return adlar;
}
