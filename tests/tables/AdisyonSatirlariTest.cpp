// What the split-payment and item-transfer screens show and compute on a bill's own receipt:
// the 32-letter lines, the cover share and table fee, the cover check, and when two lines are
// the same sale.

#include "fixtures/AppFolderFixture.h"
#include "fixtures/CaseNames.h"

#include "tables/model/AdisyonSatirListesi.h"
#include "tables/model/KuverPayi.h"
#include "tables/model/SatirEslesmesi.h"

#include "sales/model/till/TillData.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untIniSettings.h"

#include <gtest/gtest.h>

namespace {

// Reads a number written with a decimal comma, as "12,5".
Currency Para(const char* Text) { return Currency::fromString(QString::fromUtf8(Text)); }

class AdisyonSatirlari : public DbTest {
protected:
    // Adds a sale line whose amount is quantity × price and returns it, so a test can change or
    // inspect the line afterwards.
    TSatisRow* Satis(const char* Barkod, const char* Ad, const char* Miktar, const char* Fiyat)
    {
        auto* row = new TSatisRow(Barkod, QString::fromUtf8(Ad), "ADET", Para(Miktar), Para(Fiyat),
                                  Para(Miktar) * Para(Fiyat), Currency(10), 1, 1, QString(), QString(),
                                  TBarkodType::btNormal);
        fis.AddRow(row);
        return row;
    }

    TFis fis;
    // Cover type 1 at 12,5 percent, with KUVER, BAHSIS and MASABEDELI as the barcodes of the
    // cover, tip and table-fee lines.
    const TKuverTanim tanim {1, Para("12,5"), "KUVER", "BAHSIS", "MASABEDELI"};
};

TEST_F(AdisyonSatirlari, ALineWithItsDiscountReadsThirtyTwoLetters)
{
    TSatisRow* pide = Satis("PIDE", "PİDE", "1", "60");
    fis.addLineDiscount(pide, new TIndirimRow(pide, "04", false, 0, Para("-6")));
    const std::vector<TListeSatiri> lines = AdisyonSatirListesi(fis);
    ASSERT_EQ(lines.size(), 2u);
    // "1 X PİDE" (8 letters), 19 spaces and "60,00" (5) make 32. The discount line likewise pads
    // 14 + 13 + 5.
    EXPECT_EQ(lines[0].Metin, "1 X PİDE" + QString(19, u' ') + "60,00");
    EXPECT_EQ(lines[0].Row, pide);
    EXPECT_EQ(lines[1].Metin, "İNDİRİM TUTARI" + QString(13, u' ') + "-6,00");
    EXPECT_EQ(lines[1].Tur, TListeSatiriTuru::Indirim);
    EXPECT_EQ(fis.AraToplam(), Para("54"));
}

TEST_F(AdisyonSatirlari, PortionsOptionsLongNamesAndCancelledLines)
{
    TSatisRow* adana = Satis("ADANA", "ADANA KEBAP ACILI BOL", "2", "150");
    adana->SetPorsiyon(Para("1,5"));
    adana->AddOzellik(new TOzellikRow(adana, 4, "Ekstra lavaş ve közlenmiş biber", 7.5, 7.5, false));
    TSatisRow* iptal = Satis("CAY", "ÇAY", "1", "15");
    iptal->SetIsIptal(true);
    TSatisRow* ikram = Satis("KUNEFE", "KÜNEFE", "1", "120");
    ikram->SetIsIkram(true);
    ikram->AddOzellik(new TOzellikRow(ikram, 9, "Kaymak", 20, 20, false));

    const std::vector<TListeSatiri> lines = AdisyonSatirListesi(fis);
    ASSERT_EQ(lines.size(), 4u);
    // Quantity 2 with portion 1,5 is written "2(1,5)X", and the name is cut so the line stays 32
    // letters.
    EXPECT_TRUE(lines[0].Metin.startsWith("2(1,5)XADANA KEBAP ACIL")) << lines[0].Metin.toStdString();
    EXPECT_EQ(lines[0].Metin.size(), 32);
    // An option line is indented five spaces, and its price is right-justified in the last seven
    // columns.
    EXPECT_EQ(lines[1].Metin, "     Ekstra lavaş ve     " + QString("7,50").rightJustified(7));
    EXPECT_EQ(lines[1].Tur, TListeSatiriTuru::Ozellik);
    EXPECT_TRUE(lines[2].Metin.startsWith("1 X KÜNEFE")) << "the cancelled line is left out";
    EXPECT_TRUE(lines[2].Metin.endsWith(" 0,00"));
    EXPECT_TRUE(lines[3].Metin.endsWith(" 0,00")) << "an option of a complimentary line";
}

TEST_F(AdisyonSatirlari, QuantitiesShowOnlyTheDecimalsTheyNeed)
{
    EXPECT_EQ(MiktarMetni(Para("2")), "2");
    EXPECT_EQ(MiktarMetni(Para("1,5")), "1,5");
    EXPECT_EQ(MiktarMetni(Para("0,125")), "0,125");
    // Trailing zero decimals are dropped, and no thousands separator is written.
    EXPECT_EQ(MiktarMetni(Para("1250")), "1250");
}

TEST_F(AdisyonSatirlari, CoverShareIsAPercentageWithoutTipAndFeeAndTheFeeFillsTheLimit)
{
    Satis("ADANA", "ADANA", "1", "170,12");
    Satis("BAHSIS", "BAHŞİŞ", "1", "20");
    TSatisRow* kuver = Satis("KUVER", "KUVER", "4", "0");
    TSatisRow* bedel = Satis("MASABEDELI", "MASA BEDELİ", "1", "0");
    ASSERT_TRUE(KuverPayiHesapla(fis, tanim, Para("55")));
    // The cover is 12,5 percent of the food only: 170,12 × 0,125 = 21,265, which rounds to 21,27.
    // Per person that is 21,27 / 4 = 5,3175, shown as 5,32.
    EXPECT_EQ(kuver->Tutar(), Para("21,27")) << "21,265 rounded half away from zero";
    EXPECT_EQ(kuver->Fiyat(), Para("5,32"));
    // The limit is 55 × 4 persons = 220. Food 170,12, tip 20 and cover 21,27 make 211,39, so the
    // fee is 8,61. The tip counts toward the limit but not toward the cover.
    EXPECT_EQ(bedel->Tutar(), Para("8,61")) << "220,00 - 211,39";
    EXPECT_EQ(kuver->Miktar(), Para("4")) << "the persons stay";
}

TEST_F(AdisyonSatirlari, AFullTableNeedsNoFee)
{
    Satis("ADANA", "ADANA", "1", "200");
    TSatisRow* kuver = Satis("KUVER", "KUVER", "4", "0");
    TSatisRow* bedel = Satis("MASABEDELI", "MASA BEDELİ", "1", "3");
    KuverPayiHesapla(fis, tanim, Para("55"));
    EXPECT_EQ(kuver->Tutar(), Para("25"));
    EXPECT_EQ(kuver->Fiyat(), Para("6,25"));
    // Food 200 plus cover 25 makes 225, which already passes 220. So the fee line's earlier 3 is
    // cleared to 0.
    EXPECT_EQ(bedel->Tutar(), Currency());
}

TEST_F(AdisyonSatirlari, OnlyThePercentageCoverIsRecomputed)
{
    Satis("ADANA", "ADANA", "1", "200");
    TSatisRow* kuver = Satis("KUVER", "KUVER", "4", "9");
    for (const int tip : {0, 2}) {
        SCOPED_TRACE(tip);
        TKuverTanim diger = tanim;
        diger.KuverTipi = tip;
        EXPECT_FALSE(KuverPayiHesapla(fis, diger, Para("55")));
        // Types 0 and 2 return false and leave the cover at 4 × 9.
        EXPECT_EQ(kuver->Tutar(), Para("36"));
    }
    EXPECT_FALSE(KuverPayiHesapla(fis, std::nullopt, Para("55")));
}

TEST_F(AdisyonSatirlari, TheSpendingLimitReadsZeroWhenItIsNoAmount)
{
    // Empty or non-numeric text gives a limit of 0, and a decimal comma is read.
    for (const auto& [text, limit] : {std::pair {"55", "55"}, {"", "0"}, {"elli", "0"}, {"12,5", "12,5"}}) {
        SCOPED_TRACE(text);
        WriteIniValue("SETTINGS", "HARCAMALIMITI", QString::fromUtf8(text));
        EXPECT_EQ(ReadHarcamaLimiti(), Para(limit));
    }
}

TEST_F(AdisyonSatirlari, ABillKeepingItsCoverMustHandTheCoverOn)
{
    TFis hedef;
    TSatisRow* kuver = Satis("KUVER", "KUVER", "2", "5");
    // With a live cover line and a definition, the check fails whether or not a target bill is
    // given. Without a definition it passes.
    EXPECT_FALSE(KuverKontrol(fis, &hedef, tanim));
    EXPECT_FALSE(KuverKontrol(fis, nullptr, tanim));
    EXPECT_TRUE(KuverKontrol(fis, &hedef, std::nullopt));
    kuver->SetIsIptal(true);
    EXPECT_TRUE(KuverKontrol(fis, &hedef, tanim)) << "a cancelled cover line does not count";
}

struct EslesmeCase {
    const char* name;
    // Applied to the second of two equal lines before they are compared.
    void (*change)(TSatisRow&);
    bool same;
};
using CaseNames::PrintTo;

class SatirEslesmesi : public AdisyonSatirlari, public ::testing::WithParamInterface<EslesmeCase> { };

TEST_P(SatirEslesmesi, LinesJoinOnlyWhenTheyAreTheSameSale)
{
    TSatisRow* a = Satis("ADANA", "ADANA", "1", "150");
    TSatisRow* b = Satis("ADANA", "ADANA", "1", "150");
    GetParam().change(*b);
    EXPECT_EQ(AyniSatis(*a, *b), GetParam().same);
}

// Of all the changes, only a different quantity still counts as the same sale.
INSTANTIATE_TEST_SUITE_P(
    Tables, SatirEslesmesi,
    ::testing::Values(
        EslesmeCase {"same", [](TSatisRow&) {}, true},
        EslesmeCase {"more_of_it", [](TSatisRow& r) { r.SetMiktar(Currency(3)); }, true},
        EslesmeCase {"complimentary", [](TSatisRow& r) { r.SetIsIkram(true); }, false},
        EslesmeCase {"half_portion", [](TSatisRow& r) { r.SetPorsiyon(Para("0,5")); }, false},
        EslesmeCase {"portion_price", [](TSatisRow& r) { r.SetPorsiyonFiyati(Para("80")); }, false},
        EslesmeCase {"other_product_same_plu", [](TSatisRow& r) { r.SetBarkod("URFA"); }, false},
        EslesmeCase {"note", [](TSatisRow& r) { r.SetAciklama("Acısız"); }, false},
        EslesmeCase {"price", [](TSatisRow& r) { r.SetFiyat(Para("140")); }, false},
        EslesmeCase {"option", [](TSatisRow& r) { r.AddOzellik(new TOzellikRow(&r, 4, "Lavaş", 5, 5, false)); }, false},
        EslesmeCase {"discount",
                     [](TSatisRow& r) { r.SetIndirimRow(new TIndirimRow(&r, "04", false, 0, Para("-10"))); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
