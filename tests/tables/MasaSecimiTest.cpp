// Choosing a table's bill and handing it over: the lock message of another till's cashier, the
// hand-over that takes the table in one step with its check, new bills and their codes, also
// with two tills at work on one database file.

#include "tables/TablePlanFixture.h"

#include "fixtures/CaseNames.h"
#include "platform/ProgramsTogether.h"

#include "tables/model/MasaPlanData.h"
#include "tables/model/MasaSecimi.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

class MasaSecimi : public TablePlanTest {
protected:
    void SetUp() override
    {
        TablePlanTest::SetUp();
        teras = AddMasa("TERAS 2", "btnMasaT2");
        kasiyer.KasiyerNo = "7";
        kasiyer.KasiyerAdi = "AYLİN";
    }

    TMasa Teras() const
    {
        TMasa masa;
        masa.SetID(teras);
        masa.SetMasaAdi("TERAS 2");
        return masa;
    }

    int teras = 0;
    TKasiyer kasiyer;
};

TEST_F(MasaSecimi, AnotherCashiersLockRefusesTheTableWithWhoAndSinceWhen)
{
    AddKilit(teras, "3", "KEMAL", "A", 12);
    EXPECT_EQ(AdisyonIslemKontrol(teras, kasiyer.KasiyerNo),
              "KEMAL Şu An TERAS 2 İsimli Masada Adisyon Girişi Yapıyor.(12 Dakika)");
    Exec("UPDATE TBL_ADISYON_ISLEM SET ISLEMTIPI = 'H'");
    EXPECT_EQ(AdisyonIslemKontrol(teras, kasiyer.KasiyerNo),
              "KEMAL Şu An TERAS 2 İsimli Masada Hesap Alıyor.(12 Dakika)");
    EXPECT_EQ(AdisyonIslemKontrol(teras, "3"), std::nullopt) << "the same cashier on another till";
}

TEST_F(MasaSecimi, HandOverTakesTheTableAndGivesACopy)
{
    const auto yeni = YeniAdisyon(Teras(), "41", QDateTime(QDate(2026, 5, 4), QTime(20, 0)));
    yeni->SetRumuz("Cam önü");
    TTeslimSonucu sonuc = AdisyonTeslimEt(*yeni, true, kasiyer);
    ASSERT_TRUE(sonuc.Secim.has_value()) << sonuc.Mesaj.toStdString();
    const TAdisyon& teslim = *sonuc.Secim->Adisyon;
    EXPECT_NE(&teslim, yeni.get());
    EXPECT_TRUE(sonuc.Secim->IsAdisyon);
    EXPECT_EQ(teslim.AdisyonID(), "");
    EXPECT_EQ(teslim.AdisyonKodu(), "41");
    EXPECT_EQ(teslim.SonDurum(), 0);
    EXPECT_EQ(teslim.Rumuz(), "Cam önü");
    EXPECT_EQ(teslim.Masa().ID(), teras);
    EXPECT_EQ(QueryRows(Db(), "SELECT MASAID, KASIYERKODU, ISLEMTIPI FROM TBL_ADISYON_ISLEM"),
              QStringList {QStringLiteral("%1|7|A").arg(teras)});
}

TEST_F(MasaSecimi, HandOverRefusedByAnotherCashierTakesNothing)
{
    AddKilit(teras, "3", "KEMAL", "A", 12);
    const auto yeni = YeniAdisyon(Teras(), "41", QDateTime::currentDateTime());
    const TTeslimSonucu sonuc = AdisyonTeslimEt(*yeni, false, kasiyer);
    EXPECT_FALSE(sonuc.Secim.has_value());
    EXPECT_EQ(sonuc.Mesaj, "KEMAL Şu An TERAS 2 İsimli Masada Adisyon Girişi Yapıyor.(12 Dakika)");
    EXPECT_EQ(QueryRows(Db(), "SELECT KASIYERKODU FROM TBL_ADISYON_ISLEM"), QStringList {"3"});
}

TEST_F(MasaSecimi, ThePaymentHandOverMarksTheLockAsTakingThePayment)
{
    const auto yeni = YeniAdisyon(Teras(), "41", QDateTime::currentDateTime());
    ASSERT_TRUE(AdisyonTeslimEt(*yeni, false, kasiyer).Secim.has_value());
    ASSERT_TRUE(AdisyonTeslimEt(*yeni, false, kasiyer).Secim.has_value()) << "the holder is never refused";
    EXPECT_EQ(QueryRows(Db(), "SELECT ISLEMTIPI FROM TBL_ADISYON_ISLEM"), QStringList {"H"});
}

// A new bill is handed over on the open bills the plan showed on its table. Another till may
// have stored one there since the plan read the tables (its refresh is seconds apart): the
// table is then not taken, so the bill the plan did not show is not joined by a second one
// that nobody decided on.
struct YeniTeslimCase {
    const char* name;
    int gorulen;  // open bills the plan showed
    int acik;  // open bills stored on the table by now
    bool teslim;
};
using CaseNames::PrintTo;

class YeniAdisyonTeslimi : public MasaSecimi, public ::testing::WithParamInterface<YeniTeslimCase> { };

TEST_P(YeniAdisyonTeslimi, IsRefusedWhenTheTableGotABillThePlanDidNotShow)
{
    for (int i = 0; i < GetParam().acik; ++i)
        AddAdisyon(teras, 25, 2);
    const auto yeni = YeniAdisyon(Teras(), "41", QDateTime::currentDateTime());
    const TTeslimSonucu sonuc = AdisyonTeslimEt(*yeni, true, kasiyer, GetParam().gorulen);
    EXPECT_EQ(sonuc.Secim.has_value(), GetParam().teslim);
    if (GetParam().teslim) {
        EXPECT_EQ(QueryRows(Db(), "SELECT MASAID, KASIYERKODU FROM TBL_ADISYON_ISLEM"),
                  QStringList {QStringLiteral("%1|7").arg(teras)});
    } else {
        EXPECT_EQ(sonuc.Mesaj, "Bu Masaya Başka Bir Kasada Adisyon Açıldı.! Masa Yeniden Yüklendi.");
        EXPECT_TRUE(QueryRows(Db(), "SELECT MASAID FROM TBL_ADISYON_ISLEM").isEmpty()) << "the table stays free";
    }
}

INSTANTIATE_TEST_SUITE_P(MasaSecimi, YeniAdisyonTeslimi,
                         ::testing::Values(YeniTeslimCase {"AFreeTableStillFree", 0, 0, true},
                                           YeniTeslimCase {"ABillStoredSinceThePlanRead", 0, 1, false},
                                           YeniTeslimCase {"AFurtherBillOnTheBillShown", 1, 1, true},
                                           YeniTeslimCase {"ASecondBillStoredSinceThePlanRead", 1, 2, false},
                                           YeniTeslimCase {"TheBillShownClosedSince", 1, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MasaSecimi, ACopyKeepsEveryFieldOfTheBill)
{
    TAdisyon adisyon(Teras(), "12", "99", "4", "C4", "Ali", "6", "not", "rumuz", 12.5, 3, QDateTime::currentDateTime(),
                     QDateTime::currentDateTime().addSecs(-60), 2, true, Currency(40));
    adisyon.SetIndirimTutar(Currency(5));
    adisyon.SetOtoHesap(true);
    const auto kopya = AdisyonKopyasi(adisyon);
    EXPECT_EQ(kopya->AdisyonCariAdi(), "Ali");
    EXPECT_EQ(kopya->AdisyonAdresID(), "6");
    EXPECT_EQ(kopya->KisiSayisi(), 3);
    EXPECT_EQ(kopya->CreateDate(), adisyon.CreateDate());
    EXPECT_TRUE(kopya->IsHesapPrint());
    EXPECT_EQ(kopya->HarcamaLimiti(), Currency(40));
    EXPECT_EQ(kopya->IndirimTutar(), Currency(5));
    EXPECT_TRUE(kopya->OtoHesap());
}

TEST_F(MasaSecimi, AFurtherBillFollowsTheSettings)
{
    EXPECT_EQ(YeniAdisyonKarari(0, true), TYeniAdisyonKarari::Ac);
    EXPECT_EQ(YeniAdisyonKarari(1, true), TYeniAdisyonKarari::Dur);
    EXPECT_EQ(YeniAdisyonKarari(2, false), TYeniAdisyonKarari::YetkiGerekli);
}

TEST_F(MasaSecimi, EveryDrawnBillCodeIsNewEvenWhenItWasNotUsed)
{
    TMasaPlanData data(Db());
    const int ilk = data.GetAdisyonKodu().toInt();
    EXPECT_GT(ilk, 9003) << "above the codes stored";
    EXPECT_EQ(data.GetAdisyonKodu().toInt(), ilk + 1) << "a drawn code stays burned";
    Exec("UPDATE TBL_ADISYON_MAIN SET BELGEKODU = '20000' WHERE ID = 9001");
    EXPECT_EQ(data.GetAdisyonKodu(), "20001");
}

// Two tills on one database file, as two processes.
class IkiKasa : public TablePlanTest {
protected:
    QStringList Args(const QStringList& Rest) const
    {
        return QStringList {qEnvironmentVariable("ZENTORIA_SOURCE_DIR") + "/db/sqlite", app->databaseFile()} + Rest;
    }

    static QByteArray ReadLine(QProcess& Till)
    {
        while (!Till.canReadLine() && Till.waitForReadyRead(10000)) { }
        return Till.readLine().trimmed();
    }
};

TEST_F(IkiKasa, TwoTillsDrawingCodesNeverGetTheSameOne)
{
    ProgramsStartedTogether tills;
    tills.start("table_till", Args({"codes", "40"}));
    tills.start("table_till", Args({"codes", "40"}));
    tills.go();
    ASSERT_TRUE(tills.waitForAll(60000));
    QSet<QByteArray> codes;
    for (const auto& till : tills.programs()) {
        EXPECT_EQ(till->exitCode(), 0) << till->readAllStandardError().toStdString();
        for (const QByteArray& code : till->readAllStandardOutput().split('\n')) {
            if (!code.trimmed().isEmpty())
                codes.insert(code.trimmed());
        }
    }
    EXPECT_EQ(codes.size(), 80);
}

TEST_F(IkiKasa, TwoCashiersTakingOneTableAtOnceLeaveOneHolder)
{
    const int masa = AddMasa("TERAS 9", "btnMasaT9");
    ProgramsStartedTogether tills;
    QProcess& a = tills.start("table_till", Args({"lock", "1", "ALİ", QString::number(masa)}));
    QProcess& b = tills.start("table_till", Args({"lock", "2", "VELİ", QString::number(masa)}));
    for (int round = 1; round <= 50; ++round) {
        SCOPED_TRACE(round);
        if (round == 1)
            tills.go();
        else {
            ProgramsStartedTogether::tell(a, "go");
            ProgramsStartedTogether::tell(b, "go");
        }
        const QByteArray answerA = ReadLine(a);
        const QByteArray answerB = ReadLine(b);
        const QStringList holders = QueryRows(Db(), "SELECT KASIYERADI FROM TBL_ADISYON_ISLEM");
        ASSERT_EQ(holders.size(), 1);
        const bool aWon = answerA == "won";
        EXPECT_EQ(aWon ? answerB : answerA, aWon ? "lost ALİ" : "lost VELİ");
        EXPECT_EQ(holders.front(), aWon ? "ALİ" : "VELİ");
        Exec("DELETE FROM TBL_ADISYON_ISLEM");
    }
    a.closeWriteChannel();
    b.closeWriteChannel();
    EXPECT_TRUE(tills.waitForAll(10000));
}

}  // namespace
