// Moving items between the bills of two tables: the store of both bills, the cancel of an
// emptied bill, and the checks inside the store against what another till did meanwhile.

#include "tables/TablePlanFixture.h"

#include "tables/model/UrunTransfer.h"

#include <gtest/gtest.h>

namespace {

class UrunTransfer : public TablePlanTest {
protected:
    void SetUp() override
    {
        TablePlanTest::SetUp();
        kasiyer = TKasiyer {"1", "1234", "1", "Kemal Aksoy", "A", true};
        Exec("INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, TARIH, MASAID, MASANO, MASAADI, TUTAR) VALUES "
             "(3100, '3100', '2026-05-04 19:00:00.000', 6, 6, 'SALON 6', 160), "
             "(3200, '3200', '2026-05-04 19:05:00.000', 7, 7, 'SALON 7', 30)");
        Exec("INSERT INTO TBL_ADISYON_DETAY (ID, ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, MIKTAR, PORSIYON, "
             "FIYAT, TUTAR, ISPRINT) VALUES (801, 3100, 1, 610, '610', 'PİDE', 2, 1, 60, 120, 1), "
             "(802, 3100, 2, 611, '611', 'AYRAN', 2, 0.5, 40, 40, 0), "
             "(803, 3200, 1, 612, '612', 'ÇAY', 2, 1, 15, 30, 1)");
    }

    static TMasa Masa(int ID, const QString& Adi)
    {
        TMasa masa;
        masa.SetID(ID);
        masa.SetMasaNo(ID);
        masa.SetMasaAdi(Adi);
        return masa;
    }

    static TAdisyon Adisyon(const TMasa& Masa, const QString& ID)
    {
        const QDateTime tarih(QDate(2026, 5, 4), QTime(19, 0));
        return TAdisyon(Masa, ID, ID.isEmpty() ? "3300" : ID, "", "", "", "", "", "", 0, 2, tarih, tarih, 0, false,
                        Currency());
    }

    std::unique_ptr<TUrunTransfer> Ac(const QString& HedefID = "3200")
    {
        auto transfer = std::make_unique<TUrunTransfer>(Adisyon(Masa(6, "SALON 6"), "3100"),
                                                        Adisyon(Masa(7, "SALON 7"), HedefID), kasiyer);
        transfer->Ac();
        return transfer;
    }

    static TSatisRow* Satir(TFis& Fis, const QString& Ad)
    {
        for (TSatisRow* line : Fis.SatisRows()) {
            if (line->StokAdi() == Ad)
                return line;
        }
        return nullptr;
    }

    QStringList Satirlar(int AdisyonID)
    {
        return QueryRows(Db(),
                         QStringLiteral("SELECT SATIRNO, STOKADI, MIKTAR, TUTAR, ISIPTAL, ISTRANSFER, ISPRINT "
                                        "FROM TBL_ADISYON_DETAY WHERE ADISYONID = %1 ORDER BY SATIRNO")
                             .arg(AdisyonID));
    }

    QStringList Hepsi()
    {
        return QueryRows(Db(), "SELECT * FROM TBL_ADISYON_MAIN ORDER BY ID")
            + QueryRows(Db(), "SELECT * FROM TBL_ADISYON_DETAY ORDER BY ID");
    }

    // Every item on exactly one of the two bills, as many as there were, and each bill's amount
    // the sum of its live lines.
    void HerSatirBirAdisyonda(const QStringList& Miktarlar)
    {
        EXPECT_EQ(QueryRows(Db(),
                            "SELECT D.STOKADI, SUM(D.MIKTAR) FROM TBL_ADISYON_DETAY D JOIN TBL_ADISYON_MAIN M "
                            "ON M.ID = D.ADISYONID WHERE M.MASAID IN (6, 7) AND M.ISIPTAL = 0 AND D.ISIPTAL = 0 "
                            "GROUP BY D.STOKADI ORDER BY D.STOKADI"),
                  Miktarlar);
        EXPECT_EQ(QueryRows(Db(),
                            "SELECT M.ID FROM TBL_ADISYON_MAIN M WHERE M.ISIPTAL = 0 AND M.MASAID IN (6, 7) AND "
                            "M.TUTAR <> (SELECT IFNULL(SUM(D.TUTAR), 0) FROM TBL_ADISYON_DETAY D WHERE "
                            "D.ADISYONID = M.ID AND D.ISIPTAL = 0)"),
                  QStringList());
    }

    TKasiyer kasiyer;
};

TEST_F(UrunTransfer, ItemsMoveToTheOtherTablesBillAndItsLinesFollowTheSources)
{
    auto transfer = Ac();
    transfer->Sag(Satir(transfer->KaynakFis(), "AYRAN"));
    EXPECT_EQ(Satir(transfer->HedefFis(), "AYRAN")->Tutar(), Currency(20)) << "a half portion at 40,00";
    EXPECT_EQ(Satir(transfer->KaynakFis(), "AYRAN")->Tutar(), Currency(20));
    transfer->Sag(Satir(transfer->KaynakFis(), "PİDE"));
    transfer->Sag(Satir(transfer->KaynakFis(), "PİDE"));
    const TAktarimKaydi kayit = transfer->Kaydet();
    ASSERT_EQ(kayit.Sonuc, TAktarimSonucu::Kaydedildi) << kayit.Mesaj.toStdString();
    // The first unit of PİDE made a new line and the second joined it: the source line goes
    // back cancelled. A moved line keeps its printed flag (AYRAN was never sent to the kitchen
    // and still is not marked sent), so that a transfer never keeps an item from its ticket.
    EXPECT_EQ(Satirlar(3100), (QStringList {"1|PİDE|0|0|True|False|True", "2|AYRAN|1|20|False|False|False"}));
    EXPECT_EQ(
        Satirlar(3200),
        (QStringList {"3|ÇAY|2|30|False|True|True", "4|AYRAN|1|20|False|True|False", "5|PİDE|2|120|False|True|True"}));
    HerSatirBirAdisyonda({"AYRAN|2", "ÇAY|2", "PİDE|2"});
    EXPECT_TRUE(QueryRows(Db(), "SELECT * FROM TBL_ADISYON_ISLEM").isEmpty()) << "the transfer holds no table";
}

// An option amounts to its price for every unit and every portion, on the bill read and on a
// line made on the target: ADANA 2 x 1,5 portion at 100,00 with "Ekstra Lavaş" at 15,00 is
// 300,00 + 45,00; one unit moved is 150,00 + 22,50 on each side.
TEST_F(UrunTransfer, AnOptionOnAPortionCountsItsPriceForEveryUnitAndPortion)
{
    Exec("INSERT INTO TBL_ADISYON_DETAY (ID, ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, MIKTAR, PORSIYON, FIYAT, "
         "TUTAR, ISPRINT) VALUES (804, 3100, 3, 614, '614', 'ADANA', 2, 1.5, 100, 300, 1)");
    Exec("INSERT INTO TBL_ADISYON_DETAY_OZELLIK (ADISYONDETAYID, OZELLIKID, FIYAT, ACIKLAMA) "
         "VALUES (804, 0, 15, 'Ekstra Lavaş')");
    auto transfer = Ac();
    ASSERT_EQ(Satir(transfer->KaynakFis(), "ADANA")->OzellikTutar(), Currency(45));
    EXPECT_EQ(transfer->KaynakFis().AraToplam(), Currency(120 + 40 + 345));

    transfer->Sag(Satir(transfer->KaynakFis(), "ADANA"));
    const TSatisRow* hedef = Satir(transfer->HedefFis(), "ADANA");
    ASSERT_NE(hedef, nullptr);
    EXPECT_EQ(hedef->Tutar(), Currency(150));
    EXPECT_EQ(hedef->OzellikTutar(), Currency::fromString("22,5"));
    EXPECT_EQ(Satir(transfer->KaynakFis(), "ADANA")->OzellikTutar(), Currency::fromString("22,5"));
    EXPECT_EQ(transfer->HedefFis().AraToplam(), Currency::fromString("202,5")) << "ÇAY 30,00 and the moved unit";
    EXPECT_EQ(transfer->KaynakFis().AraToplam(), Currency::fromString("332,5"));
}

// Units of a line with one option join the target line with the same option; a line with two
// or more options never joins another, so each unit moved becomes a line of its own.
TEST_F(UrunTransfer, LinesWithTwoOrMoreOptionsNeverJoin)
{
    const struct {
        int secenek;
        int hedefSatiri;
    } cases[] = {{1, 1}, {2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secenek);
        Exec("DELETE FROM TBL_ADISYON_DETAY_OZELLIK");
        Exec("DELETE FROM TBL_ADISYON_DETAY WHERE ID = 804");
        Exec("INSERT INTO TBL_ADISYON_DETAY (ID, ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, MIKTAR, PORSIYON, FIYAT, "
             "TUTAR, ISPRINT) VALUES (804, 3100, 3, 615, '615', 'KÖFTE', 2, 1, 50, 100, 1)");
        for (int i = 1; i <= c.secenek; ++i)
            Exec(QStringLiteral("INSERT INTO TBL_ADISYON_DETAY_OZELLIK (ADISYONDETAYID, OZELLIKID, FIYAT, ACIKLAMA) "
                                "VALUES (804, %1, 0, 'Seçenek %1')")
                     .arg(i));
        auto transfer = Ac();
        transfer->Sag(Satir(transfer->KaynakFis(), "KÖFTE"));
        transfer->Sag(Satir(transfer->KaynakFis(), "KÖFTE"));
        int satirlar = 0;
        for (const TSatisRow* line : transfer->HedefFis().SatisRows())
            satirlar += line->StokAdi() == "KÖFTE" ? 1 : 0;
        EXPECT_EQ(satirlar, c.hedefSatiri);
    }
}

// An item moved is the same order on its new bill: a PİDE served at 19:20 stays served there,
// ordered at 19:02 by ELİF, and does not join the target's PİDE still waiting for the kitchen
// (which would then wait for two); a complimentary AYRAN keeps its reason on both bills.
TEST_F(UrunTransfer, AMovedItemKeepsItsKitchenStateItsOrderAndItsComplimentaryReason)
{
    Exec("INSERT INTO TBL_ADISYON_DETAY (ID, ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, MIKTAR, PORSIYON, FIYAT, "
         "TUTAR, ISPRINT, CREATEKASIYERADI) VALUES (804, 3200, 2, 610, '610', 'PİDE', 1, 1, 60, 60, 1, 'CAN')");
    Exec("UPDATE TBL_ADISYON_DETAY SET CREATEDATE = '2026-05-04 19:02:00.000'");
    Exec("UPDATE TBL_ADISYON_DETAY SET DURUM = 3, SONDURUMZAMANI = '2026-05-04 19:20:00.000', "
         "CREATEKASIYERADI = 'ELİF' WHERE ID = 801");
    Exec("UPDATE TBL_ADISYON_DETAY SET ISIKRAM = 1, IKRAMACIKLAMA = 'Doğum günü' WHERE ID = 802");
    auto transfer = Ac();
    transfer->Sag(Satir(transfer->KaynakFis(), "PİDE"));
    transfer->Sag(Satir(transfer->KaynakFis(), "AYRAN"));
    ASSERT_EQ(transfer->Kaydet().Sonuc, TAktarimSonucu::Kaydedildi);
    EXPECT_EQ(QueryRows(Db(),
                        "SELECT ADISYONID, STOKADI, MIKTAR, DURUM, SONDURUMZAMANI, CREATEDATE, CREATEKASIYERADI, "
                        "IKRAMACIKLAMA FROM TBL_ADISYON_DETAY WHERE ADISYONID IN (3100, 3200) AND ISIPTAL = 0 "
                        "ORDER BY ADISYONID, SATIRNO"),
              (QStringList {
                  "3100|PİDE|1|3|04.05.2026 19:20:00|04.05.2026 19:02:00|ELİF|",
                  "3100|AYRAN|1|0||04.05.2026 19:02:00||Doğum günü",
                  "3200|ÇAY|2|0||04.05.2026 19:02:00||",
                  "3200|PİDE|1|0||04.05.2026 19:02:00|CAN|",
                  "3200|PİDE|1|3|04.05.2026 19:20:00|04.05.2026 19:02:00|ELİF|",
                  "3200|AYRAN|1|0||04.05.2026 19:02:00||Doğum günü",
              }));
}

// A bill's own discount never stays whole on what is left of it: the source's amount shrinks with
// its total (160,00 to 100,00 when a PİDE of 60,00 leaves), a percentage is worked out on what
// each bill holds after the move; the target keeps its own discount, not the source's.
TEST_F(UrunTransfer, EachBillsDiscountFollowsWhatTheBillHoldsAfterTheMove)
{
    Exec("UPDATE TBL_ADISYON_MAIN SET INDTUTAR = -16 WHERE ID = 3100");
    Exec("UPDATE TBL_ADISYON_MAIN SET INDYUZDE = 10, INDTUTAR = -3 WHERE ID = 3200");
    auto transfer = Ac();
    transfer->Sag(Satir(transfer->KaynakFis(), "PİDE"));
    ASSERT_EQ(transfer->Kaydet().Sonuc, TAktarimSonucu::Kaydedildi);
    EXPECT_EQ(
        QueryRows(Db(),
                  "SELECT ID, TUTAR, INDYUZDE, INDTUTAR FROM TBL_ADISYON_MAIN WHERE ID IN (3100, 3200) ORDER BY ID"),
        (QStringList {"3100|100|0|-10", "3200|90|10|-9"}));
}

// Each bill keeps the cashier who opened it; a new target bill is opened by the cashier who
// moved the items.
TEST_F(UrunTransfer, EachBillKeepsTheCashierWhoOpenedIt)
{
    Exec("UPDATE TBL_ADISYON_MAIN SET KASIYERKODU = '5', KASIYERADI = 'ELİF'");
    for (const QString& hedef : {QStringLiteral("3200"), QString()}) {
        SCOPED_TRACE(hedef.toStdString());
        auto transfer = Ac(hedef);
        transfer->Sag(Satir(transfer->KaynakFis(), "PİDE"));
        ASSERT_EQ(transfer->Kaydet().Sonuc, TAktarimSonucu::Kaydedildi);
        EXPECT_EQ(QueryRows(Db(),
                            QStringLiteral("SELECT KASIYERKODU, KASIYERADI FROM TBL_ADISYON_MAIN WHERE ID IN (3100, "
                                           "3200, %1) ORDER BY ID")
                                .arg(transfer->HedefAdisyon().AdisyonID()))
                      .join(u','),
                  hedef.isEmpty() ? "5|ELİF,5|ELİF,1|Kemal Aksoy" : "5|ELİF,5|ELİF");
    }
}

TEST_F(UrunTransfer, AnEmptiedSourceIsCancelledAndANewTargetBillMade)
{
    auto transfer = Ac(QString());
    transfer->TumunuSag();
    ASSERT_EQ(transfer->Kaydet().Sonuc, TAktarimSonucu::Kaydedildi);
    EXPECT_EQ(QueryRows(Db(), "SELECT ISIPTAL, IPTALACIKLAMA FROM TBL_ADISYON_MAIN WHERE ID = 3100"),
              QStringList {"True|URUN TRANSFERI ESKI ADISYON IPTAL EDILDI"});
    const int yeni = transfer->HedefAdisyon().AdisyonID().toInt();
    ASSERT_GT(yeni, 3200);
    EXPECT_EQ(Satirlar(yeni).size(), 2);
    EXPECT_EQ(QueryRows(Db(), QStringLiteral("SELECT MASAID, TUTAR FROM TBL_ADISYON_MAIN WHERE ID = %1").arg(yeni)),
              QStringList {"7|160"});
}

TEST_F(UrunTransfer, ATargetChangedOnAnotherTillStoresNothingThenTheNextTryDoes)
{
    auto transfer = Ac();
    transfer->Sag(Satir(transfer->KaynakFis(), "PİDE"));
    Exec("INSERT INTO TBL_ADISYON_DETAY (ID, ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, MIKTAR, FIYAT, TUTAR) "
         "VALUES (804, 3200, 2, 613, '613', 'SU', 1, 10, 10)");
    Exec("UPDATE TBL_ADISYON_MAIN SET TUTAR = 40 WHERE ID = 3200");
    const QStringList once = Hepsi();
    const TAktarimKaydi kayit = transfer->Kaydet();
    EXPECT_EQ(kayit.Sonuc, TAktarimSonucu::Degisti);
    EXPECT_EQ(Hepsi(), once);
    EXPECT_NE(Satir(transfer->HedefFis(), "SU"), nullptr) << "both bills read again";
    EXPECT_EQ(Satir(transfer->KaynakFis(), "PİDE")->Miktar(), Currency(2));

    transfer->Sag(Satir(transfer->KaynakFis(), "PİDE"));
    ASSERT_EQ(transfer->Kaydet().Sonuc, TAktarimSonucu::Kaydedildi);
    HerSatirBirAdisyonda({"AYRAN|2", "ÇAY|2", "PİDE|2", "SU|1"});
    EXPECT_EQ(QueryRows(Db(), "SELECT COUNT(*) FROM TBL_ADISYON_DETAY WHERE ADISYONID IN (3100, 3200) AND ISIPTAL = 0"),
              QStringList {"5"});
}

// The plan offered TERAS 2 without a bill, so the items were to go to a new bill there; another
// till stored the table's first bill while the transfer was open: the store makes no second one.
TEST_F(UrunTransfer, ANewTargetBillIsNotMadeOnATableThatGotABillOnAnotherTillSince)
{
    const int teras = AddMasa("TERAS 2", "btnMasaT2");
    TUrunTransfer transfer(Adisyon(Masa(6, "SALON 6"), "3100"), Adisyon(Masa(teras, "TERAS 2"), ""), kasiyer);
    transfer.Ac();
    transfer.Sag(Satir(transfer.KaynakFis(), "PİDE"));
    AddAdisyon(teras, 45, 2);
    const QStringList once = Hepsi();
    const TAktarimKaydi kayit = transfer.Kaydet();
    EXPECT_EQ(kayit.Sonuc, TAktarimSonucu::Reddedildi);
    EXPECT_EQ(kayit.Mesaj,
              "HEDEF MASAYA BAŞKA BİR KASADA ADİSYON AÇILDI.!\nTransferi masa planından yeniden başlatınız.");
    EXPECT_EQ(Hepsi(), once);
}

TEST_F(UrunTransfer, APartPaidSourceOrATableAnotherCashierHoldsStoresNothing)
{
    const QStringList once = Hepsi();
    AddKilit(7, "3", "KEMAL", "H", 4);
    auto transfer = Ac();
    transfer->TumunuSag();
    TAktarimKaydi kayit = transfer->Kaydet();
    EXPECT_EQ(kayit.Sonuc, TAktarimSonucu::Reddedildi);
    EXPECT_EQ(kayit.Mesaj, "KEMAL Şu An SALON 7 İsimli Masada Hesap Alıyor.(4 Dakika)");
    EXPECT_EQ(Hepsi(), once);

    Exec("DELETE FROM TBL_ADISYON_ISLEM");
    Exec("INSERT INTO TBL_ADISYON_ODEME (ADISYONID, KREDINO, TUTAR) VALUES (3100, 0, -50)");
    kayit = transfer->Kaydet();
    EXPECT_EQ(kayit.Sonuc, TAktarimSonucu::Reddedildi);
    EXPECT_EQ(kayit.Mesaj, "PARÇALI ÖDEMESİ OLAN ADİSYONDAN ÜRÜN ALINAMAZ.!");
    EXPECT_EQ(Hepsi(), once);
}

// A store the database failed left nothing, the new target bill included: the next TAMAM makes
// it, rather than taking the id the failed store had given it for a bill closed meanwhile (or for
// whichever bill the database hands that id to next).
TEST_F(UrunTransfer, AfterAFailedStoreTheNextTryMakesTheNewTargetBill)
{
    Exec("CREATE TRIGGER TR_TEST_HATA BEFORE INSERT ON TBL_ADISYON_DETAY WHEN NEW.STOKADI = 'PİDE' "
         "BEGIN SELECT RAISE(ABORT, 'satır yazılamadı'); END");
    const QStringList once = Hepsi();
    auto transfer = Ac(QString());
    transfer->Sag(Satir(transfer->KaynakFis(), "PİDE"));
    ASSERT_EQ(transfer->Kaydet().Sonuc, TAktarimSonucu::Hata);
    EXPECT_EQ(Hepsi(), once);
    EXPECT_EQ(transfer->HedefAdisyon().AdisyonID(), "");

    Exec("DROP TRIGGER TR_TEST_HATA");
    const TAktarimKaydi kayit = transfer->Kaydet();
    ASSERT_EQ(kayit.Sonuc, TAktarimSonucu::Kaydedildi) << kayit.Mesaj.toStdString();
    EXPECT_EQ(QueryRows(Db(),
                        "SELECT MASAID, TUTAR FROM TBL_ADISYON_MAIN WHERE ISIPTAL = 0 AND MASAID = 7 "
                        "ORDER BY ID"),
              (QStringList {"7|30", "7|60"}));
}

TEST_F(UrunTransfer, AFailedCancelSaysWhichBillAndStoresNothing)
{
    const QStringList once = Hepsi();
    Exec("CREATE TRIGGER TR_TEST_IPTAL BEFORE UPDATE OF ISIPTAL ON TBL_ADISYON_MAIN WHEN NEW.ID = 3100 "
         "BEGIN SELECT RAISE(ABORT, 'iptal edilemedi'); END");
    auto transfer = Ac();
    transfer->TumunuSag();
    const TAktarimKaydi kayit = transfer->Kaydet();
    EXPECT_EQ(kayit.Sonuc, TAktarimSonucu::Hata);
    EXPECT_TRUE(kayit.Mesaj.startsWith("KAYNAK IPTALE ÇEKİLİRKEN HATA : ")) << kayit.Mesaj.toStdString();
    EXPECT_EQ(Hepsi(), once);
}

}  // namespace
