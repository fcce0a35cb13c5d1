// The cover charge and the table fee of a table bill: the figures on the receipt's lines, the
// rounding to kuruş, and which customers pay them.

#include "ReceiptTestSupport.h"

#include "sales/model/tablebill/KuverHesabi.h"
#include "sales/model/till/TillData.h"

#include "fixtures/AppFolderFixture.h"

#include <gtest/gtest.h>

namespace {

// The cover definition most cases use: a 10 percent rate, KUVER as the cover line's code, BAHSIS
// as the code of tip lines kept out of the base, and MASABEDELI as the code of table-fee lines,
// which are taken off the base and repriced up to a spending limit.
const TKuverTanim Tanim {1, Currency(10), "KUVER", "BAHSIS", "MASABEDELI"};

class CoverCharge : public DbTest {
protected:
    bool withDemoData() const override { return true; }
    void SetUp() override
    {
        DbTest::SetUp();
        fis = std::make_unique<TFis>();
    }
    // A line of one unit at this price.
    TSatisRow* line(const char* barkod, const char* tutar)
    {
        // Quantity is one and price equals amount, so the amount is what the cover and fee
        // arithmetic sees; the pointer is kept to read the figures KuverHesapla writes back.
        auto* row = new TSatisRow(barkod, barkod, "ADET", Currency(1), M(tutar), M(tutar), Currency(10), 1, 1,
                                  QString(), QString(), TBarkodType::btNormal);
        fis->Rows().Add(row);
        return row;
    }
    std::unique_ptr<TFis> fis;
};

// The base is 180 + 50 = 230, without the tip and the cover line's own 99. Ten percent gives 23 on
// the cover line. Its price is 23 divided by the persons, 5,75 for four, and zero persons leave
// the price equal to the amount.
TEST_F(CoverCharge, CoverIsAPercentageOfTheBillWithoutTipsSharedByThePersons)
{
    const struct {
        const char* name;
        int kisi;
        const char* fiyat;
    } cases[] = {
        {"FourPersons", 4, "5,75"},
        {"OnePerson", 1, "23"},
        {"NoPersonsDoNotDivide", 0, "23"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fis = std::make_unique<TFis>();
        line("ADANA", "180");
        line("AYRAN", "50");
        line("BAHSIS", "20");
        TSatisRow* kuver = line("KUVER", "99");

        // An empty Currency as the limit means there is no spending limit, so only the cover is
        // priced.
        EXPECT_TRUE(KuverHesapla(*fis, Tanim, c.kisi, Currency()));

        EXPECT_EQ(kuver->Tutar(), M("23"));
        EXPECT_EQ(kuver->Fiyat(), M(c.fiyat));
    }
}

TEST_F(CoverCharge, BillDiscountIsAddedBackAndTableFeesTakenOff)
{
    line("ADANA", "230");
    line("BAHSIS", "20");
    line("MASABEDELI", "10");
    TSatisRow* kuver = line("KUVER", "0");
    // The discount of -30 brings the total to 230 + 20 + 10 + 0 - 30 = 230, but the cover is taken
    // on the figure before that discount.
    fis->Rows().Add(new TIndirimRow(nullptr, "08", true, 0, M("-30")));
    ASSERT_EQ(fis->ToplamTutar(), M("230"));

    KuverHesapla(*fis, {1, Currency(10), "KUVER", "BAHSIS", "MASABEDELI"}, 2, Currency());

    EXPECT_EQ(kuver->Tutar(), M("23")) << "(30 + 230) - 20 - 10 = 230";
    EXPECT_EQ(kuver->Fiyat(), M("11,5"));
}

TEST_F(CoverCharge, CoverIsRoundedHalfAwayFromZeroOnTheExactFigure)
{
    const struct {
        const char* oran;
        const char* yemek;
        const char* kuver;
    } cases[] = {
        {"12,5", "10,04", "1,26"},  // 1,255 exactly: a binary double reads 1,25499...
        {"12,5", "10,01", "1,25"},
        {"7", "0,5", "0,04"},  // 0,035
        {"10", "-0,05", "-0,01"},  // -0,005 away from zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yemek);
        fis = std::make_unique<TFis>();
        line("YEMEK", c.yemek);
        TSatisRow* kuver = line("KUVER", "0");

        // Empty tip and fee codes make YEMEK the whole base, and one person makes the cover's
        // amount its price.
        KuverHesapla(*fis, {1, M(c.oran), "KUVER", "", ""}, 1, Currency());

        EXPECT_EQ(kuver->Tutar(), M(c.kuver));
    }
    // KurusaYuvarla on its own: half a kuruş goes away from zero on either sign, and anything
    // below half goes to zero.
    EXPECT_EQ(KurusaYuvarla(M("0,005")), M("0,01"));
    EXPECT_EQ(KurusaYuvarla(M("-0,005")), M("-0,01"));
    EXPECT_EQ(KurusaYuvarla(M("0,0049")), Currency());
}

// The limit of 100 is per person, so three persons make 300. Spending 240 leaves a fee of 60,
// while 300 or more leaves 0. Zero persons count as one: 100 - 60 = 40. The fee line's own 5 is
// not counted as spending, and the call returns true even with no cover line.
TEST_F(CoverCharge, TableFeeFillsTheGapToTheSpendingLimit)
{
    const struct {
        const char* name;
        int kisi;
        const char* tuketim;
        const char* bedel;
    } cases[] = {
        {"ThreePersonsBelowTheLimit", 3, "240", "60"},
        {"LimitReached", 3, "300", "0"},
        {"AboveTheLimit", 3, "350", "0"},
        {"NoPersonsCountAsOne", 0, "60", "40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fis = std::make_unique<TFis>();
        line("ADANA", c.tuketim);
        TSatisRow* bedel = line("MASABEDELI", "5");

        EXPECT_TRUE(KuverHesapla(*fis, Tanim, c.kisi, Currency(100)));

        EXPECT_EQ(bedel->Tutar(), M(c.bedel));
        EXPECT_EQ(bedel->Fiyat(), M(c.bedel));
    }
}

TEST_F(CoverCharge, OnlyTheFirstTableFeeLineIsRepricedButBothCount)
{
    line("ADANA", "200");
    TSatisRow* first = line("MASABEDELI", "7");
    TSatisRow* second = line("MASABEDELI", "15");

    // Spending is 222 less both fee lines, which is 200; the gap to 300 goes on the first line
    // only.
    KuverHesapla(*fis, Tanim, 3, Currency(100));

    EXPECT_EQ(first->Tutar(), M("100")) << "300 - (222 - 22)";
    EXPECT_EQ(second->Tutar(), M("15"));
}

TEST_F(CoverCharge, TheTableFeeGoesOnTheFirstLineThatIsNotVoided)
{
    line("ADANA", "240");
    TSatisRow* voided = line("MASABEDELI", "50");
    // A voided fee line is neither repriced nor counted in the total: 240 + 60 = 300.
    voided->SetIsIptal(true);
    TSatisRow* bedel = line("MASABEDELI", "5");

    EXPECT_TRUE(KuverHesapla(*fis, Tanim, 3, Currency(100)));

    EXPECT_EQ(bedel->Tutar(), M("60")) << "300 - 240";
    EXPECT_EQ(voided->Tutar(), M("50")) << "what was taken off stays as it was";
    EXPECT_EQ(fis->ToplamTutar(), M("300"));
}

TEST_F(CoverCharge, NoLimitAndNoCoverLineChangeNothing)
{
    TSatisRow* bedel = line("MASABEDELI", "7");
    line("ADANA", "40");

    EXPECT_FALSE(KuverHesapla(*fis, Tanim, 2, Currency()));
    EXPECT_EQ(bedel->Tutar(), M("7"));
}

TEST_F(CoverCharge, CustomerFlagsDecideWhoPays)
{
    const struct {
        const char* kod;
        bool kuver;
        bool limit;
    } cases[] = {
        {"", true, true},  // no customer
        {"C0002", true, true},  // both flags empty: they count as set
        {"C0003", false, true},  // ISKUVER 0
        {"C0004", true, false},  // ISHARCAMALIMITI 0
        {"YOKBOYLEBIRCARI", false, false},  // a code without a card
        {"X' OR '1'='1", false, false},  // quotes are data, not SQL
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kod);
        // An empty code pays both, while a code that finds no card, the quoted one included, pays
        // neither.
        EXPECT_EQ(IsKuver(c.kod), c.kuver);
        EXPECT_EQ(IsHarcamaLimitiMasaBedeli(c.kod, Currency(100)), c.limit);
        EXPECT_FALSE(IsHarcamaLimitiMasaBedeli(c.kod, Currency())) << "no limit, no fee";
    }
}

TEST_F(CoverCharge, NoCoverProductNoCover)
{
    // Without a cover product on the definition, nobody pays a cover, not even a bill with no
    // customer.
    dataModule->connDB.execute("UPDATE TBL_ZENTORIA_KUVER_TANIM SET KUVERSTOKID = NULL");
    EXPECT_FALSE(IsKuver(""));
}

}  // namespace
