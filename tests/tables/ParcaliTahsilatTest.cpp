// Splitting a table bill: the moves of items and persons, the store of both bills in one
// transaction, and the checks that keep a split from storing over what another till did.

#include "tables/TablePlanFixture.h"

#include "platform/ProgramsTogether.h"

#include "tables/model/ParcaliTahsilat.h"

#include <gtest/gtest.h>

namespace {

// SetUp adds bill 2310 on table 4 with 0 persons and a total of 315. Its two lines are LAHMACUN 3
// x 45 = 135, already printed, and KÜNEFE 1,5 x 120 = 180, not printed.
class ParcaliTahsilat : public TablePlanTest {
protected:
    void SetUp() override
    {
        TablePlanTest::SetUp();
        // The cashier doing the split has code 1. TheBillKeepsTheCashierWhoOpenedIt expects this
        // cashier on the new bill.
        kasiyer = TKasiyer {"1", "1234", "1", "Kemal Aksoy", "A", true};
        Exec("INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, BELGETIPI, TARIH, MASAID, MASANO, MASAADI, KISISAYISI, "
             "TUTAR) VALUES (2310, '2310', 9, '2026-05-04 19:00:00.000', 4, 4, 'SALON 4', @KISI, 315)",
             {{"@KISI", 0}});
        Exec("INSERT INTO TBL_ADISYON_DETAY (ID, ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, MIKTAR, FIYAT, TUTAR, "
             "ISPRINT) VALUES (701, 2310, 1, 601, '601', 'LAHMACUN', 3, 45, 135, 1), (702, 2310, 2, 602, '602', "
             "'KÜNEFE', 1.5, 120, 180, 0)");
        masa.SetID(4);
        masa.SetMasaNo(4);
        masa.SetMasaAdi("SALON 4");
    }

    // An empty ID makes the bill that the split creates; it gets its ID only when stored.
    TAdisyon Adisyon(const QString& ID, const QString& Kod, int Kisi) const
    {
        return TAdisyon(masa, ID, Kod, "", "", "", "", "", "", 0, Kisi, QDateTime(QDate(2026, 5, 4), QTime(19, 0)),
                        QDateTime(QDate(2026, 5, 4), QTime(19, 0)), 0, false, Currency());
    }

    // The source bill is held in the fixture, so it outlives each split and tests can still read
    // it after Kapat. Ac returns nullopt on success and a message otherwise.
    std::unique_ptr<TParcaliTahsilat> Ac(int Kisi = 0)
    {
        kaynak = std::make_unique<TAdisyon>(Adisyon("2310", "2310", Kisi));
        auto split = std::make_unique<TParcaliTahsilat>(*kaynak, Adisyon("", "2310A", Kisi), kasiyer);
        EXPECT_EQ(split->Ac(), std::nullopt);
        return split;
    }

    // Cancelled lines are skipped, because a line moved whole stays in the receipt as cancelled.
    // The result is null when no live line has the name.
    static TSatisRow* Satir(TFis& Fis, const QString& Ad)
    {
        for (TSatisRow* line : Fis.SatisRows()) {
            if (line->StokAdi() == Ad && !line->IsIptal())
                return line;
        }
        return nullptr;
    }

    // Each row is "ID|SATIRNO|STOKADI|MIKTAR|TUTAR|ISTRANSFER|ISPRINT", in line order.
    QStringList Satirlar(int AdisyonID)
    {
        return QueryRows(Db(),
                         QStringLiteral("SELECT ID, SATIRNO, STOKADI, MIKTAR, TUTAR, ISTRANSFER, ISPRINT FROM "
                                        "TBL_ADISYON_DETAY WHERE ADISYONID = %1 ORDER BY SATIRNO")
                             .arg(AdisyonID));
    }

    // A snapshot of both bill tables, compared before and after a store that must change nothing.
    QStringList Hepsi()
    {
        return QueryRows(Db(), "SELECT * FROM TBL_ADISYON_MAIN ORDER BY ID")
            + QueryRows(Db(), "SELECT * FROM TBL_ADISYON_DETAY ORDER BY ID");
    }

    TKasiyer kasiyer;
    TMasa masa;
    std::unique_ptr<TAdisyon> kaynak;
};

TEST_F(ParcaliTahsilat, MovedItemsGoToANewBillAndTheRestStays)
{
    auto split = Ac();
    // Each Sag moves one unit at most. KÜNEFE goes over in two steps, 1 and then the remaining
    // 0,5.
    for (const char* ad : {"LAHMACUN", "LAHMACUN", "KÜNEFE", "KÜNEFE"})
        ASSERT_TRUE(split->Sag(Satir(split->KaynakFis(), QString::fromUtf8(ad))));
    const TAktarimKaydi kayit = split->Kaydet();
    ASSERT_EQ(kayit.Sonuc, TAktarimSonucu::Kaydedildi) << kayit.Mesaj.toStdString();
    const int yeni = split->HedefAdisyon().AdisyonID().toInt();
    ASSERT_GT(yeni, 0);
    const QStringList hedef = Satirlar(yeni);
    ASSERT_EQ(hedef.size(), 2);
    // The moved lines keep their print flags, so the printed LAHMACUN stays printed and the
    // unprinted KÜNEFE does not.
    EXPECT_TRUE(hedef[0].endsWith("|2|LAHMACUN|2|90|False|True")) << hedef[0].toStdString();
    EXPECT_TRUE(hedef[1].endsWith("|3|KÜNEFE|1,5|180|False|False")) << hedef[1].toStdString();
    // 270 = 2 x 45 + 180. The new bill keeps the table and takes the code given to Ac.
    EXPECT_EQ(QueryRows(Db(),
                        QStringLiteral("SELECT TUTAR, KISISAYISI, BELGEKODU, MASAID FROM TBL_ADISYON_MAIN "
                                       "WHERE ID = %1")
                            .arg(yeni)),
              QStringList {"270|0|2310A|4"});
    // The source keeps 1 LAHMACUN marked as transferred, and its total drops to 315 - 270 = 45.
    EXPECT_EQ(Satirlar(2310), QStringList {"701|1|LAHMACUN|1|45|True|True"});
    EXPECT_EQ(QueryRows(Db(), "SELECT TUTAR FROM TBL_ADISYON_MAIN WHERE ID = 2310"), QStringList {"45"});
}

// The bill's own discount follows the split: a percentage is worked out again on each part, an
// amount is shared in proportion to the parts (315,00: 225,00 stay, 90,00 are paid now), so the
// rest of the bill never carries it whole.
TEST_F(ParcaliTahsilat, TheBillsDiscountIsSharedByThePartsOrWorkedOutOnEach)
{
    const struct {
        const char* yuzde;
        const char* tutar;
        const char* kalan;
        const char* odenen;
    } cases[] = {
        {"0", "-31.5", "0|-22,5", "0|-9"},
        {"0", "-10", "0|-7,14", "0|-2,86"},
        {"5", "-15.75", "5|-11,25", "5|-4,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tutar);
        // The amounts are passed as text so that SQL gets a dot as the decimal separator.
        Exec(QStringLiteral("UPDATE TBL_ADISYON_MAIN SET INDYUZDE = %1, INDTUTAR = %2 WHERE ID = 2310")
                 .arg(QString::fromLatin1(c.yuzde), QString::fromLatin1(c.tutar)));
        auto split = Ac();
        for (const char* ad : {"LAHMACUN", "LAHMACUN"})
            ASSERT_TRUE(split->Sag(Satir(split->KaynakFis(), QString::fromUtf8(ad))));
        ASSERT_EQ(split->Kaydet().Sonuc, TAktarimSonucu::Kaydedildi);
        const int yeni = split->HedefAdisyon().AdisyonID().toInt();
        EXPECT_EQ(QueryRows(Db(), "SELECT TUTAR, INDYUZDE, INDTUTAR FROM TBL_ADISYON_MAIN WHERE ID = 2310"),
                  QStringList {QStringLiteral("225|") + c.kalan});
        EXPECT_EQ(
            QueryRows(Db(),
                      QStringLiteral("SELECT TUTAR, INDYUZDE, INDTUTAR FROM TBL_ADISYON_MAIN WHERE ID = %1").arg(yeni)),
            QStringList {QStringLiteral("90|") + c.odenen});
        // The next case splits the bill as it was.
        split.reset();
        // The new bill, all lines of both bills and the table's lock rows go. The lines and the
        // 315 total are then written back, and the next case sets its own discount.
        Exec(QStringLiteral("DELETE FROM TBL_ADISYON_MAIN WHERE ID = %1").arg(yeni));
        Exec(QStringLiteral("DELETE FROM TBL_ADISYON_DETAY WHERE ADISYONID IN (2310, %1)").arg(yeni));
        Exec("DELETE FROM TBL_ADISYON_ISLEM");
        Exec("INSERT INTO TBL_ADISYON_DETAY (ID, ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, MIKTAR, FIYAT, TUTAR, "
             "ISPRINT) VALUES (701, 2310, 1, 601, '601', 'LAHMACUN', 3, 45, 135, 1), (702, 2310, 2, 602, '602', "
             "'KÜNEFE', 1.5, 120, 180, 0)");
        Exec("UPDATE TBL_ADISYON_MAIN SET TUTAR = 315 WHERE ID = 2310");
    }
}

// A line's own discount given on several units goes with them a kuruş share at a time, the line
// keeping the rest: however a table pays its bill in parts, the parts' discounts add up to what
// was given and every part is to the kuruş (LAHMACUN 3 x 45,00 less 10,00; KÜNEFE 1,5 x 120,00
// less 7,00).
TEST_F(ParcaliTahsilat, ALinesDiscountSharedByThePartsAddsUpToTheKurus)
{
    const struct {
        const char* name;
        std::vector<std::vector<const char*>> parcalar;  // the items moved by each split in turn
    } cases[] = {
        {"one lahmacun each", {{"LAHMACUN"}, {"LAHMACUN"}}},
        {"two lahmacun at once", {{"LAHMACUN", "LAHMACUN"}}},
        {"a künefe and its half", {{"KÜNEFE"}, {"KÜNEFE", "LAHMACUN"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts over: the other bills of table 4 are removed and the lines are written
        // again with line discounts of -10 and -7. The total becomes 298 = 315 - 17.
        Exec("DELETE FROM TBL_ADISYON_MAIN WHERE ID <> 2310 AND MASAID = 4");
        Exec("DELETE FROM TBL_ADISYON_DETAY WHERE ADISYONID = 2310");
        Exec("DELETE FROM TBL_ADISYON_ISLEM");
        Exec("INSERT INTO TBL_ADISYON_DETAY (ID, ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, MIKTAR, FIYAT, TUTAR, "
             "INDTUTAR) VALUES (701, 2310, 1, 601, '601', 'LAHMACUN', 3, 45, 135, -10), (702, 2310, 2, 602, '602', "
             "'KÜNEFE', 1.5, 120, 180, -7)");
        Exec("UPDATE TBL_ADISYON_MAIN SET TUTAR = 298 WHERE ID = 2310");
        // Each part is a separate split of bill 2310: opened, stored and closed, so the next one
        // can take the table again.
        for (const auto& parca : c.parcalar) {
            auto split = Ac();
            for (const char* ad : parca)
                ASSERT_TRUE(split->Sag(Satir(split->KaynakFis(), QString::fromUtf8(ad))));
            ASSERT_EQ(split->Kaydet().Sonuc, TAktarimSonucu::Kaydedildi);
            split->Kapat();
        }
        // After the splits, the live line discounts on table 4 still total -17 and the live totals
        // still total 298.
        EXPECT_EQ(QueryRows(Db(),
                            "SELECT SUM(D.INDTUTAR), (SELECT SUM(TUTAR) FROM TBL_ADISYON_MAIN WHERE MASAID = 4 "
                            "AND ISIPTAL = 0) FROM TBL_ADISYON_DETAY D JOIN TBL_ADISYON_MAIN M ON M.ID = "
                            "D.ADISYONID WHERE M.MASAID = 4 AND M.ISIPTAL = 0 AND D.ISIPTAL = 0"),
                  QStringList {"-17|298"});
        // Any total or line discount finer than a kuruş would be listed. 10 over 3 units is 3,333…
        // per unit, so a share has to be rounded and the remainder has to be left on the line.
        EXPECT_EQ(QueryRows(Db(),
                            "SELECT M.ID, M.TUTAR FROM TBL_ADISYON_MAIN M WHERE M.MASAID = 4 AND "
                            "(M.TUTAR <> ROUND(M.TUTAR, 2) OR EXISTS (SELECT 1 FROM TBL_ADISYON_DETAY D WHERE "
                            "D.ADISYONID = M.ID AND D.INDTUTAR <> ROUND(D.INDTUTAR, 2)))"),
                  QStringList())
            << "every part to the kuruş";
    }
}

// The bill keeps the cashier who opened it; the part split off is opened by the cashier who
// split it.
TEST_F(ParcaliTahsilat, TheBillKeepsTheCashierWhoOpenedIt)
{
    // The source bill is given another cashier, code 5, before the split.
    Exec("UPDATE TBL_ADISYON_MAIN SET KASIYERKODU = '5', KASIYERADI = 'ELİF' WHERE ID = 2310");
    auto split = Ac();
    split->Sag(Satir(split->KaynakFis(), "LAHMACUN"));
    ASSERT_EQ(split->Kaydet().Sonuc, TAktarimSonucu::Kaydedildi);
    // ID = 2310 yields 1 for the source row and 0 for the new one. The source keeps cashier 5, and
    // the new bill gets the split's cashier 1.
    EXPECT_EQ(
        QueryRows(Db(), "SELECT ID = 2310, KASIYERKODU, KASIYERADI FROM TBL_ADISYON_MAIN WHERE MASAID = 4 ORDER BY ID"),
        (QStringList {"1|5|ELİF", "0|1|Kemal Aksoy"}));
}

TEST_F(ParcaliTahsilat, AFailedLineLeavesBothBillsAsTheyWere)
{
    const QStringList once = Hepsi();
    // The new bill's lines are numbered 2 and 3, as in MovedItemsGoToANewBillAndTheRestStays, so
    // the trigger fails the second line after the first has been written.
    Exec("CREATE TRIGGER TR_TEST_HATA BEFORE INSERT ON TBL_ADISYON_DETAY WHEN NEW.SATIRNO = 3 "
         "BEGIN SELECT RAISE(ABORT, 'ikinci satır yazılamadı'); END");
    auto split = Ac();
    for (const char* ad : {"LAHMACUN", "LAHMACUN", "KÜNEFE", "KÜNEFE"})
        split->Sag(Satir(split->KaynakFis(), QString::fromUtf8(ad)));
    const TAktarimKaydi kayit = split->Kaydet();
    EXPECT_EQ(kayit.Sonuc, TAktarimSonucu::Hata);
    EXPECT_TRUE(kayit.Mesaj.startsWith("HATA : ")) << kayit.Mesaj.toStdString();
    EXPECT_TRUE(kayit.Mesaj.contains("ikinci satır yazılamadı"));
    // The first line's insert is undone too: both tables match the snapshot exactly.
    EXPECT_EQ(Hepsi(), once);
    // The new bill does not keep an ID from the undone insert.
    EXPECT_EQ(split->HedefAdisyon().AdisyonID(), "");
}

TEST_F(ParcaliTahsilat, ACoverLineMovesOnePersonAStepAndClosingKeepsThePersons)
{
    // The first stock item is made the cover product; its code is the BARKOD of the cover line
    // added below, 4 x 10 = 40.
    Exec("INSERT OR REPLACE INTO TBL_ZENTORIA_KUVER_TANIM (ID, KUVERTIPI, TUTARORAN, KUVERSTOKID) SELECT 1, 2, 10, ID "
         "FROM "
         "TBL_STOK_MAIN ORDER BY ID LIMIT 1");
    const QString kuverKodu = QueryRows(Db(), "SELECT STOKKODU FROM TBL_STOK_MAIN ORDER BY ID LIMIT 1").value(0);
    Exec("INSERT INTO TBL_ADISYON_DETAY (ID, ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, MIKTAR, FIYAT, TUTAR) "
         "VALUES (703, 2310, 3, 0, @KOD, 'KUVER', 4, 10, 40)",
         {{"@KOD", kuverKodu}});
    {
        // The bill is opened with 4 persons. Two cover units moved take two persons from the
        // source.
        auto split = Ac(4);
        split->Sag(Satir(split->KaynakFis(), "KUVER"));
        split->Sag(Satir(split->KaynakFis(), "KUVER"));
        EXPECT_EQ(split->KaynakAdisyon().KisiSayisi(), 2);
        // Closing without storing leaves the plan's bill with 4 persons and removes the table's
        // lock rows.
        split->Kapat();
        EXPECT_EQ(kaynak->KisiSayisi(), 4) << "the plan's bill keeps its persons";
        EXPECT_TRUE(QueryRows(Db(), "SELECT * FROM TBL_ADISYON_ISLEM").isEmpty()) << "the table is given back";
    }
    // Stored this time: each bill ends with 2 persons.
    auto split = Ac(4);
    split->Sag(Satir(split->KaynakFis(), "KUVER"));
    split->Sag(Satir(split->KaynakFis(), "KUVER"));
    ASSERT_EQ(split->Kaydet().Sonuc, TAktarimSonucu::Kaydedildi);
    EXPECT_EQ(QueryRows(Db(),
                        QStringLiteral("SELECT ID, KISISAYISI FROM TBL_ADISYON_MAIN WHERE ID IN (2310, %1) "
                                       "ORDER BY ID")
                            .arg(split->HedefAdisyon().AdisyonID())),
              (QStringList {"2310|2", split->HedefAdisyon().AdisyonID() + "|2"}));
}

// A bill whose persons were never entered (0) may still carry cover lines sold by hand: moving
// them moves no person, so neither bill is stored with fewer than none.
TEST_F(ParcaliTahsilat, ACoverMovedFromABillWithoutPersonsLeavesNoneBelowZero)
{
    Exec("INSERT OR REPLACE INTO TBL_ZENTORIA_KUVER_TANIM (ID, KUVERTIPI, TUTARORAN, KUVERSTOKID) SELECT 1, 2, 10, ID "
         "FROM TBL_STOK_MAIN ORDER BY ID LIMIT 1");
    const QString kuverKodu = QueryRows(Db(), "SELECT STOKKODU FROM TBL_STOK_MAIN ORDER BY ID LIMIT 1").value(0);
    Exec("INSERT INTO TBL_ADISYON_DETAY (ID, ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, MIKTAR, FIYAT, TUTAR) "
         "VALUES (703, 2310, 3, 0, @KOD, 'KUVER', 2, 10, 20)",
         {{"@KOD", kuverKodu}});
    // With 0 persons, moving a cover unit must not take the source below zero or give the new bill
    // a person.
    auto split = Ac(0);
    split->Sag(Satir(split->KaynakFis(), "KUVER"));
    split->Sag(Satir(split->KaynakFis(), "LAHMACUN"));
    EXPECT_EQ(split->KaynakAdisyon().KisiSayisi(), 0);
    EXPECT_EQ(split->HedefAdisyon().KisiSayisi(), 0);
    ASSERT_EQ(split->Kaydet().Sonuc, TAktarimSonucu::Kaydedildi);
    // Only live, unpaid bills of table 4 are counted: the lowest is 0 and the sum is 0.
    EXPECT_EQ(QueryRows(Db(),
                        "SELECT MIN(KISISAYISI), SUM(KISISAYISI) FROM TBL_ADISYON_MAIN WHERE MASAID = 4 AND "
                        "ISIPTAL = 0 AND FISID IS NULL"),
              QStringList {"0|0"});
}

TEST_F(ParcaliTahsilat, StepsOfOneThenTheRestAndEverythingMovedTakesTheWholeBill)
{
    auto split = Ac();
    TSatisRow* kunefe = Satir(split->KaynakFis(), "KÜNEFE");
    // 1 of the 1,5 goes; the 0,5 left stays on the source line.
    split->Sag(kunefe);
    EXPECT_EQ(kunefe->Miktar(), Currency::fromString("0,5"));
    // Moving the rest cancels the source line, and the target's KÜNEFE grows to 1,5 at 180 rather
    // than splitting into a second line.
    split->Sag(kunefe);
    EXPECT_TRUE(kunefe->IsIptal());
    EXPECT_EQ(Satir(split->HedefFis(), "KÜNEFE")->Miktar(), Currency::fromString("1,5"));
    EXPECT_EQ(Satir(split->HedefFis(), "KÜNEFE")->Tutar(), Currency(180));

    // With everything moved, Kaydet answers Tumu and writes nothing; the whole bill is taken as it
    // is.
    split->TumunuSag();
    const QStringList once = Hepsi();
    EXPECT_EQ(split->Kaydet().Sonuc, TAktarimSonucu::Tumu);
    EXPECT_EQ(Hepsi(), once);

    // Moving everything back empties the target and restores each source quantity; Kaydet then
    // refuses with the nothing-moved message.
    split->TumunuSol();
    EXPECT_EQ(split->HedefFis().SatisRows().size(), 0);
    EXPECT_EQ(Satir(split->KaynakFis(), "LAHMACUN")->Miktar(), Currency(3));
    EXPECT_EQ(split->Kaydet().Mesaj, "Tahsil Edilecek Ürünler Eklenmemiş.!");
}

TEST_F(ParcaliTahsilat, ABillChangedOnAnotherTillIsReadAgainAndNothingStored)
{
    auto split = Ac();
    split->Sag(Satir(split->KaynakFis(), "LAHMACUN"));
    Exec("UPDATE TBL_ADISYON_DETAY SET MIKTAR = 4, TUTAR = 180 WHERE ID = 701");
    const QStringList once = Hepsi();
    const TAktarimKaydi kayit = split->Kaydet();
    // The change is found on store: nothing is written, the source is read again with quantity 4,
    // and the moves are dropped.
    EXPECT_EQ(kayit.Sonuc, TAktarimSonucu::Degisti);
    EXPECT_EQ(Hepsi(), once);
    EXPECT_EQ(Satir(split->KaynakFis(), "LAHMACUN")->Miktar(), Currency(4)) << "read again";
    EXPECT_TRUE(split->HedefFis().SatisRows().isEmpty());

    // Hepsi does not read TBL_ADISYON_ODEME, so the snapshot taken before this payment still
    // matches. A bill with any payment is refused.
    Exec("INSERT INTO TBL_ADISYON_ODEME (ADISYONID, KREDINO, TUTAR) VALUES (2310, 0, -50)");
    split->Sag(Satir(split->KaynakFis(), "LAHMACUN"));
    EXPECT_EQ(split->Kaydet().Sonuc, TAktarimSonucu::Reddedildi) << "a bill paid in part is not split";
    EXPECT_EQ(Hepsi(), once);
}

TEST_F(ParcaliTahsilat, ATableAnotherCashierHoldsIsNotSplit)
{
    // The table is held by another cashier, and the last argument shows up in the message as the
    // minutes.
    AddKilit(4, "3", "KEMAL", "H", 2);
    TAdisyon bill = Adisyon("2310", "2310", 0);
    TParcaliTahsilat split(bill, Adisyon("", "2310A", 0), kasiyer);
    // Ac refuses with the holder's name and leaves the receipt unread.
    EXPECT_EQ(split.Ac(), "KEMAL Şu An SALON 4 İsimli Masada Hesap Alıyor.(2 Dakika)");
    EXPECT_TRUE(split.KaynakFis().SatisRows().isEmpty());
    // Closing a split that never got the table leaves the other cashier's lock row in place.
    split.Kapat();
    EXPECT_EQ(QueryRows(Db(), "SELECT KASIYERADI FROM TBL_ADISYON_ISLEM"), QStringList {"KEMAL"});
}

}  // namespace

namespace {

TEST_F(ParcaliTahsilat, PortionsStayApartAndALineWrittenBackKeepsExactlyItsOptions)
{
    // Two ADANA lines with the same PLU but portions 0,5 and 1 and different print flags.
    Exec("INSERT INTO TBL_ADISYON_DETAY (ID, ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, MIKTAR, PORSIYON, FIYAT, "
         "TUTAR, ISPRINT) VALUES (704, 2310, 3, 501, '501', 'ADANA', 1, 0.5, 150, 75, 0), (705, 2310, 4, 501, "
         "'501', 'ADANA', 1, 1, 150, 150, 1)");
    Exec("INSERT INTO TBL_ADISYON_DETAY_OZELLIK (ADISYONDETAYID, OZELLIKID, FIYAT, ACIKLAMA) VALUES (701, 4, 0, "
         "'Acılı'), (701, 9, 0, 'Bol limon')");
    auto split = Ac();
    for (TSatisRow* adana : split->KaynakFis().SatisRows()) {
        if (adana->StokAdi() == "ADANA")
            split->Sag(adana);
    }
    ASSERT_EQ(split->Kaydet().Sonuc, TAktarimSonucu::Kaydedildi);
    // The two portions stay separate lines in the new bill, each with its own amount and print
    // flag.
    EXPECT_EQ(QueryRows(Db(),
                        QStringLiteral("SELECT PORSIYON, TUTAR, ISPRINT FROM TBL_ADISYON_DETAY WHERE "
                                       "ADISYONID = %1 ORDER BY SATIRNO")
                            .arg(split->HedefAdisyon().AdisyonID())),
              (QStringList {"0,5|75|False", "1|150|True"}))
        << "a line not yet sent to the kitchen keeps its flag";
    EXPECT_EQ(QueryRows(Db(),
                        "SELECT OZELLIKID FROM TBL_ADISYON_DETAY_OZELLIK WHERE ADISYONDETAYID = 701 ORDER BY "
                        "OZELLIKID"),
              (QStringList {"4", "9"}));
}

}  // namespace

namespace {

// Another till, as a process of its own, trying to take the table of an open split.
TEST_F(ParcaliTahsilat, AnotherTillIsRefusedTheTableWhileTheSplitIsOpen)
{
    // The split is opened first, so its cashier already holds table 4 when the other process
    // starts.
    auto split = Ac();
    ProgramsStartedTogether tills;
    // The child is given the schema folder and this test's database file, and asked to take table
    // 4's lock as cashier 3.
    QProcess& till = tills.start(
        "table_till",
        {qEnvironmentVariable("ZENTORIA_SOURCE_DIR") + "/db/sqlite", app->databaseFile(), "lock", "3", "BURAK", "4"});
    tills.go();
    // The loop waits until a whole line can be read, for up to 10 s on each wait.
    while (!till.canReadLine() && till.waitForReadyRead(10000)) { }
    // The child reports that it lost the table to the split's cashier.
    EXPECT_EQ(till.readLine().trimmed(), "lost Kemal Aksoy");
    till.closeWriteChannel();
    EXPECT_TRUE(tills.waitForAll(10000));
    // The lock table still holds only the split's cashier, with type H.
    EXPECT_EQ(QueryRows(Db(), "SELECT KASIYERADI, ISLEMTIPI FROM TBL_ADISYON_ISLEM"), QStringList {"Kemal Aksoy|H"});
}

}  // namespace
