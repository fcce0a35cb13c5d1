// The embedded database's demo procedures: the movement files and the promotion file that a
// till without a back office of its own writes from its receipts and promotions.

#include "ExchangeFixture.h"

#include "headoffice/model/HareketDosyalari.h"
#include "headoffice/model/PromosyonDosyalari.h"

#include <QDir>

namespace {

class DemoProcedures : public ExchangeTest {
protected:
    void TearDown() override
    {
        EXPECT_TRUE(alerts.isEmpty()) << alerts.join(u'\n').toStdString();
        ExchangeTest::TearDown();
    }
    void SetUp() override
    {
        OpenTill(QString());
        dmdPrj->connDB.executeScript(QStringLiteral(
            "INSERT INTO TBL_POS_FIS_MAIN (ID, KASANO, BELGEKODU, TARIH, TIP, TUTAR, KASIYERKODU, CARIKODU, ODENDI) "
            "VALUES (1, 7, 'F001', '2025-11-14 10:15:00.000', 0, 12.5, '01', NULL, 1),"
            "       (2, 7, 'F002', '2025-11-14 11:00:00.000', 2, 40, '02', 'C7', 1),"
            "       (3, 7, 'F003', '2025-11-14 12:00:00.000', 0, 99, '01', NULL, 0),"
            "       (4, 7, 'F004', '2025-11-13 09:00:00.000', 0, 5, '01', NULL, 1),"
            "       (5, 8, 'F005', '2025-11-14 09:00:00.000', 0, 7, '01', NULL, 1);"
            "INSERT INTO TBL_POS_FIS_DETAY (FISID, SATIRNO, TIP, BARKOD, STOKADI, MIKTAR, TUTAR) "
            "VALUES (1, 1, 'SAT', '869', 'Çay', 2, 10), (1, 2, 'SAT', '870', 'Simit', 1, 5),"
            "       (1, 3, 'IPT', '870', 'Simit', -1, -5), (2, 1, 'SAT', '871', 'Peynir', 0.75, 40),"
            "       (3, 1, 'SAT', '869', 'Çay', 1, 99);"
            "INSERT INTO TBL_POS_FIS_ODEME (FISID, KREDINO, KREDITIPI, TUTAR, DOVIZKODU, DOVIZTUTARI) "
            "VALUES (1, 0, 'NAKİT', -12.5, NULL, 0), (2, 3, 'KREDİ KARTI', -40, NULL, 0);"));
        SetIni("SETTINGS", "PATHHAREKET", QString());
    }
};

}  // namespace

TEST_F(DemoProcedures, MovementFilesOfTheTillsPaidReceipts)
{
    EXPECT_TRUE(CreateHareketDosyasi(QDate(2025, 11, 14)));
    EXPECT_EQ(LocalFiles(), (QStringList {"Hd141125.007", "Hi141125.007", "Hr141125.007", "To141125.007"}));
    EXPECT_EQ(Bytes(Local("Hr141125.007")),
              Ansi("F001\t14.11.2025 10:15:00\t0\t12,50\t01\t\r\n"
                   "F002\t14.11.2025 11:00:00\t2\t40,00\t02\tC7\r\n\r\n"));
    EXPECT_EQ(Bytes(Local("Hd141125.007")),
              Ansi("F001\t1\t869\tÇay\t2,000\t10,00\r\n"
                   "F001\t2\t870\tSimit\t1,000\t5,00\r\n"
                   "F002\t1\t871\tPeynir\t0,750\t40,00\r\n\r\n"));
    EXPECT_EQ(Bytes(Local("Hi141125.007")), Ansi("F001\t3\t870\tSimit\t-1,000\t-5,00\r\n\r\n"));
    EXPECT_EQ(Bytes(Local("To141125.007")),
              Ansi("F001\t0\tNAKİT\t12,50\t\t0,00\r\n"
                   "F002\t3\tKREDİ KARTI\t40,00\t\t0,00\r\n\r\n"));
}

TEST_F(DemoProcedures, EveryTillOfTheBranchAndNoneOnADayWithoutReceipts)
{
    SetDbSetting("ZENTORIAKASA", "1");
    EXPECT_TRUE(CreateHareketDosyasi(QDate(2025, 11, 14)));
    EXPECT_EQ(Bytes(Local("Hr141125.008")), Ansi("F005\t14.11.2025 09:00:00\t0\t7,00\t01\t\r\n\r\n"));
    EXPECT_TRUE(CreateHareketDosyasi(QDate(2025, 11, 15)));
    EXPECT_TRUE(LocalFiles().filter("151125").isEmpty());
}

TEST_F(DemoProcedures, PromotionFileOfTheProductPromotionsChangedSinceTheLastExport)
{
    dmdPrj->connDB.executeScript(
        QStringLiteral("INSERT INTO TBL_POS_PROMOSYON_MAIN (ID, TUR, BELGEKODU, ACIKLAMA, CHANGEDATE) "
                       "VALUES (1, 'URUN', 'P1', 'Çay 2 al 1 öde', '2025-11-14 09:00:00.000'),"
                       "       (2, 'TUTAR', 'P2', 'Sepette', '2025-11-14 09:00:00.000');"
                       "INSERT INTO TBL_POS_PROMOSYON_DETAY (BELGEID, STOKKODU, MIKTAR, INDIRIMYUZDE, INDIRIMTUTAR) "
                       "VALUES (1, 'S869', 2, 50, 0);"));
    QDir(share.path()).mkdir("DATA");
    SetIni("SETTINGS", "PATHDATA", QDir(share.path()).filePath("DATA"));
    SetIni("CONTROL", "PROMOSYONKONTROLDATETIME", "14.11.2025 10:00:00");
    const QDateTime simdi(QDate(2025, 11, 14), QTime(12, 0));

    EXPECT_TRUE(PromosyonKontrol(1, simdi).Tamam);
    EXPECT_TRUE(QDir(QDir(share.path()).filePath("DATA")).isEmpty());

    SetIni("CONTROL", "PROMOSYONKONTROLDATETIME", "14.11.2025 08:00:00");
    EXPECT_TRUE(PromosyonKontrol(1, simdi).Tamam);
    EXPECT_EQ(Bytes(QDir(share.path()).filePath("DATA/PROMOSYON.TXT")),
              Ansi("P1\tS869\t2,000\t50,00\t0,00\tÇay 2 al 1 öde\r\n"));
    EXPECT_EQ(Bytes(QDir(share.path()).filePath("DATA/MESAJ.007")), "113000000000000\r\n");
    EXPECT_EQ(Ini("CONTROL", "PROMOSYONKONTROLDATETIME"), "14.11.2025 12:00:00");
}
