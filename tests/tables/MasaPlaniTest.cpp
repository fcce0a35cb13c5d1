// The table plan's picture of the restaurant read from the branch database: sections as pages,
// tables with their open bills, reservations, the open and free tables, the first page.

#include "fixtures/CaseNames.h"
#include "tables/TablePlanFixture.h"

#include "tables/model/MasaPlani.h"

#include <gtest/gtest.h>

namespace {

class MasaPlani : public TablePlanTest {
protected:
    TMasaPlani Plan(const TMasaPlanAyarlari& Ayarlar = {})
    {
        TMasaPlani plan(Db(), Ayarlar, 1);
        plan.CreateBolumler();
        return plan;
    }
};

TEST_F(MasaPlani, SectionsArePagesAfterTheOpenTablesPage)
{
    TMasaPlani plan = Plan();
    ASSERT_EQ(plan.Bolumler().size(), 2u);
    EXPECT_EQ(plan.Bolumler()[0].Bolum.BolumAdi, "SALON");
    EXPECT_EQ(plan.Bolumler()[0].PageIndex, 1);
    EXPECT_EQ(plan.Bolumler()[1].PageIndex, 2);
    EXPECT_EQ(plan.Bolumler()[1].Masalar.size(), 10u);
    const TMasaDurumu* masa = plan.Masa("btnMasa2021");
    ASSERT_NE(masa, nullptr);
    EXPECT_EQ(masa->Masa.PageIndex(), 2);
    EXPECT_EQ(masa->Masa.MasaAdi(), "BAHÇE 21");
    EXPECT_EQ(masa->Cizim.Durum, -1);
    EXPECT_EQ(plan.ManuelBolum(), nullptr);
}

TEST_F(MasaPlani, ManualTablesGetTheirHiddenSectionOnce)
{
    TMasaPlanAyarlari ayarlar;
    ayarlar.ManuelAdisyon = true;
    Plan(ayarlar);
    TMasaPlani plan = Plan(ayarlar);
    ASSERT_NE(plan.ManuelBolum(), nullptr);
    EXPECT_TRUE(plan.ManuelBolum()->Gizli);
    EXPECT_EQ(QueryRows(Db(), "SELECT COUNT(*) FROM TBL_ADISYON_BOLUM WHERE BOLUMADI = 'BOLUM'"), QStringList {"1"});
}

TEST_F(MasaPlani, ATableLaidOutOnThisTillTakesItsPlaceFromTheSettings)
{
    WriteIniValue("BOLUM", "2", "1");
    WriteIniValue("MASA", "13_TOP", "300");
    WriteIniValue("MASA", "13_WIDTH", "x");
    TMasaPlani plan = Plan();
    const TMasa& masa = plan.Masa("btnMasa2021")->Masa;
    EXPECT_EQ(masa.Top(), 300);
    EXPECT_EQ(masa.Width(), 150);  // not a number: the stored width
    EXPECT_EQ(masa.Left(), 0);
}

TEST_F(MasaPlani, RefreshDrawsOpenBillsAndReservations)
{
    const int teras = AddMasa("TERAS 1", "btnMasaT1");
    Exec("INSERT INTO TBL_ADISYON_REZERVASYON (DURUM, MASAID, BASLANGICTARIHI, BITISTARIHI, MUSTERIADI, TELEFON) "
         "VALUES (0, @MASAID, datetime(GETDATE(), '-1 hour'), datetime(GETDATE(), '+1 hour'), 'Ayşe Demir', '0555')",
         {{"@MASAID", teras}});
    TMasaPlani plan = Plan();
    plan.RefreshMasalar();

    const TMasaDurumu* salon2 = plan.Masa("btnMasa1002");
    ASSERT_EQ(salon2->Adisyonlar.Count(), 1);
    EXPECT_EQ(salon2->Adisyonlar.Items(0).AdisyonID(), "9001");
    EXPECT_TRUE(salon2->Cizim.Html.contains("Kişi: 4  Adisyon: 1<BR><B>SALON 2</B><BR>1.055,00 ₺<BR>Zeynep Şen"))
        << salon2->Cizim.Html.toStdString();
    EXPECT_TRUE(plan.Masa("btnMasa2021")->Cizim.Html.contains("<BR> Pencere kenarı"));

    const TMasaDurumu* rezerve = plan.Masa("btnMasaT1");
    EXPECT_TRUE(rezerve->Masa.IsRezervasyon());
    EXPECT_EQ(rezerve->Cizim.Durum, 5);
    EXPECT_TRUE(rezerve->Cizim.Html.contains("<BR>Ayşe Demir<BR>0555<BR> REZERVEDİLDİ"));

    AddAdisyon(teras, 50, 2);
    plan.RefreshMasalar();
    EXPECT_EQ(plan.Masa("btnMasaT1")->Cizim.Durum, 255) << "an open bill overdraws the reservation";
    EXPECT_EQ(plan.Masa("btnMasaT1")->Adisyonlar.Count(), 1);
    EXPECT_EQ(plan.AcikAdisyonlar().size(), 3u);
}

TEST_F(MasaPlani, RefreshFreesTablesWhoseBillsWentAndListsThemFree)
{
    TMasaPlani plan = Plan();
    plan.RefreshMasalar();
    ASSERT_EQ(plan.Masa("btnMasa1002")->Adisyonlar.Count(), 1);
    const auto bosMu = [&](const QString& name) {
        return std::any_of(plan.BosMasalar().begin(), plan.BosMasalar().end(),
                           [&](const TBosMasa& m) { return m.ButtonName == name; });
    };
    EXPECT_FALSE(bosMu("btnMasa1002"));
    Exec("UPDATE TBL_ADISYON_MAIN SET ISIPTAL = 1 WHERE ID = 9001");
    plan.RefreshMasalar();
    EXPECT_EQ(plan.Masa("btnMasa1002")->Adisyonlar.Count(), 0);
    EXPECT_EQ(plan.Masa("btnMasa1002")->Cizim.Durum, -1);
    EXPECT_TRUE(bosMu("btnMasa1002"));
}

TEST_F(MasaPlani, ReloadReadsOneTableAsStored)
{
    TMasaPlani plan = Plan();
    plan.RefreshMasalar();
    const int ikinci = AddAdisyon(2, 20, 1);
    plan.ReloadMasa("btnMasa1002");
    const TAdisyonList& list = plan.Masa("btnMasa1002")->Adisyonlar;
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(1).AdisyonID(), QString::number(ikinci));
    EXPECT_TRUE(plan.Masa("btnMasa1002")->Cizim.Html.startsWith("<P align=\"center\">Kişi: 5  Adisyon: 2<BR>"));
}

TEST_F(MasaPlani, VoidingABillTakesItOffTheOpenLists)
{
    TMasaPlani plan = Plan();
    plan.Data().AdisyonIptal(9001, "SECILEN ADISYON MASASI BULUNAMADI");
    plan.RefreshMasalar();
    EXPECT_EQ(plan.Masa("btnMasa1002")->Adisyonlar.Count(), 0);
    EXPECT_EQ(QueryRows(Db(), "SELECT ISIPTAL, IPTALACIKLAMA FROM TBL_ADISYON_MAIN WHERE ID = 9001"),
              QStringList {"True|SECILEN ADISYON MASASI BULUNAMADI"});
}

struct IlkSayfaCase {
    const char* name;
    int defaultBolum;
    int aktifBolum;
    int sayfa;
};
using CaseNames::PrintTo;

class IlkSayfa : public ::testing::TestWithParam<IlkSayfaCase> { };

TEST_P(IlkSayfa, DefaultPageThenTheLastHandOversPage)
{
    const IlkSayfaCase& c = GetParam();
    EXPECT_EQ(TMasaPlani::IlkSayfa(7, c.defaultBolum, c.aktifBolum), c.sayfa);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, IlkSayfa,
    ::testing::Values(IlkSayfaCase {"default_page", 3, 2, 3}, IlkSayfaCase {"default_beyond_last", 99, 2, 0},
                      IlkSayfaCase {"last_page", 6, -1, 6}, IlkSayfaCase {"no_default_takes_active", -1, 2, 2},
                      IlkSayfaCase {"active_beyond_last", -1, 7, 0}, IlkSayfaCase {"neither", -1, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MasaPlani, SettingsReadAsTheirOwnRules)
{
    Ayar("DEFAULTBOLUM", "");
    Ayar("AKTIFBOLUM", "2");
    Ayar("MASATUTAR", "1");
    Ayar("MANUELADISYON", "x");
    Ayar("COKLUADISYON", "2");
    const TMasaPlanAyarlari a = ReadMasaPlanAyarlari();
    EXPECT_EQ(a.DefaultBolum, -1);
    EXPECT_EQ(a.AktifBolum, 2);
    EXPECT_TRUE(a.MasaTutar);
    EXPECT_FALSE(a.ManuelAdisyon);
    EXPECT_TRUE(a.CokluAdisyon);
    WriteAktifBolum(4);
    EXPECT_EQ(ReadMasaPlanAyarlari().AktifBolum, 4);
}

}  // namespace

namespace {

TEST_F(MasaPlani, TheDashboardCountsOpenBillsTablesGuestsAndPackages)
{
    const std::vector<TDashboardSatiri> rows = TMasaPlanData(Db()).ReadDashboard();
    ASSERT_EQ(rows.size(), 3u);
    const auto degerler = [&](size_t Row) {
        QStringList values;
        for (size_t c = 1; c < 8; ++c)
            values << rows[Row].Degerler[c].toString();
        return values.join(u'|');
    };
    EXPECT_EQ(rows[0].Tur, "ACIK");
    EXPECT_EQ(degerler(0), "2|3|6|1655|1|485|0");
    EXPECT_EQ(rows[1].Tur, "KAPALI");
    EXPECT_EQ(degerler(1).section(u'|', 0, 1), "0|0");
    EXPECT_EQ(rows[2].Tur, "TOPLAM");
}

}  // namespace
