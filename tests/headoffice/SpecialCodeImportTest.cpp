/*
 * Checks the import of special codes from the head office into the branch: whether products get
 * linked to a code, and whether that code's second-price percentage gives them a type-3 price.
 * Each test runs a TMerkezTransfer for the same notice in a fixed order: choose the page, list,
 * then import. SetUp first imports the three products on page 0, so that page 4's code link to
 * P001 has a branch product to land on. The tests vary the code row and the second-price setting.
 * They read the result from the branch tables, the transfer's log and warnings, and the stored
 * transfer date.
 */
#include "core/data/untIniSettings.h"
#include "headoffice/HeadOfficeFixture.h"
#include "headoffice/model/MerkezTransfer.h"
#include "headoffice/model/TransferState.h"

#include <gtest/gtest.h>

using headoffice::TMerkezTransfer;

namespace {

// Products P001 to P003 in the branch; the head office sends a special code with a
// second-price percentage and links P001 to it.
class SpecialCodeImport : public HeadOfficeTest {
protected:
    void SetUp() override
    {
        HeadOfficeTest::SetUp();
        // Page 0 brings P001 to P003 into the branch before any code arrives; without them, the
        // link to P001 would have no product to attach to.
        addHeadOfficeProducts(3);
        import(0);
        merkezSql("INSERT INTO TBL_STOK_OZEL_KOD (STOKKODU, OZELKOD1, CHANGEDATE) "
                  "VALUES ('P001', 'İNDİRİMLİ', '2025-03-20 10:00:00.000');");
    }

    void import(int Page)
    {
        // The transfer is driven by hand in the order the form uses: PageChanged picks the page's
        // kind, List reads from the head office, Import writes to the branch.
        TMerkezTransfer transfer(0, 0, 0, "107100000000000", branch(), merkez(), view);
        transfer.PageChanged(Page);
        transfer.List();
        transfer.Import();
    }

    void addCode()
    {
        merkezSql("INSERT INTO TBL_OZEL_KOD_STOK (OZELKODNO, OZELKOD, IKINCIFIYATYUZDE, CHANGEDATE) "
                  "VALUES (1, 'İNDİRİMLİ', 10, '2025-03-20 10:00:00.000');");
    }
};

TEST_F(SpecialCodeImport, CodesLinkProductsAndRaiseTheirSecondPrice)
{
    addCode();
    // The second-price step only runs when this setting names the code's OZELKODNO, which is 1
    // here.
    setDbSetting("IKINCIFIYATOZELKODNO", "1");
    import(4);
    EXPECT_EQ(headoffice::SonHata(), QString());
    EXPECT_EQ(branchRows("SELECT S.STOKKODU, K.OZELKOD, F.FIYAT FROM TBL_STOK_MAIN S "
                         "JOIN TBL_OZEL_KOD_STOK K ON K.ID = S.OZELKOD1ID "
                         "JOIN TBL_STOK_FIYAT F ON F.STOKID = S.ID AND F.FIYATTIPID = 3"),
              QStringList {"P001|İNDİRİMLİ|1,65"});
    EXPECT_TRUE(view.log.contains("2.Fiyatlar Güncellendi..."));
    // The stored date is the code row's change day, 2025-03-20, with the time set to the end of
    // that day.
    EXPECT_EQ(ReadIniValue("TEMP", "STOZLASTTRANSFERDATE"), "20.03.2025 23:59:59");
}

TEST_F(SpecialCodeImport, WithoutASecondPriceCodeNoSecondPriceStepRuns)
{
    // The code exists, but IKINCIFIYATOZELKODNO is never set, so the link is made and no price of
    // type 3 is written.
    addCode();
    import(4);
    EXPECT_FALSE(view.log.contains("2.Fiyatlar Güncelleniyor..."));
    EXPECT_EQ(branchRows("SELECT COUNT(*) FROM TBL_STOK_FIYAT WHERE FIYATTIPID = 3"), QStringList {"0"});
}

TEST_F(SpecialCodeImport, LinksWithoutCodesAreNothingToImport)
{
    // Only the link row exists in the head office, since addCode is not called; the one warning
    // checked below must come from this import.
    view.warnings.clear();
    import(4);
    EXPECT_EQ(view.warnings, QStringList {"Aktarılacak Kayıt Bulunamadı.!"});
    EXPECT_EQ(branchRows("SELECT COUNT(*) FROM TBL_STOK_MAIN WHERE OZELKOD1ID IS NOT NULL"), QStringList {"0"});
    // With nothing imported, the transfer date is left unwritten, so the next transfer still
    // starts from the earlier point.
    EXPECT_TRUE(ReadIniValue("TEMP", "STOZLASTTRANSFERDATE").isEmpty());
}

}  // namespace
