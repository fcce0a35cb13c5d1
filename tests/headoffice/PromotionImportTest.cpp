/*
 * Tests the promotion import of TMerkezTransfer on page 3. A listed transfer imports head-office
 * documents 100 to 105 of four kinds. Each document is written under a new branch id, and its
 * detail lines are moved under that id. A failing line undoes the whole run, and a listing that
 * fails after an earlier one leaves the branch untouched.
 */
#include "headoffice/HeadOfficeFixture.h"
#include "headoffice/model/MerkezTransfer.h"
#include "headoffice/model/TransferState.h"

#include <gtest/gtest.h>

using headoffice::TMerkezTransfer;

namespace {

// Head-office documents 100 to 105 against a branch whose own promotion holds id 1.
class PromotionImport : public HeadOfficeTest {
protected:
    void SetUp() override
    {
        HeadOfficeTest::SetUp();
        branchSql("INSERT INTO TBL_POS_PROMOSYON_MAIN (ID, TUR, BELGEKODU) VALUES (1, 'URUN', 'ESKİ');"
                  "INSERT INTO TBL_POS_PROMOSYON_DETAY (BELGEID, STOKKODU) VALUES (1, 'E1');");
        // Detail rows are inserted out of document order, with 101 before 100, and LIMIT is quoted
        // because it is an SQL keyword.
        merkezSql("INSERT INTO TBL_STOK_REYON (REYONADI, CHANGEDATE) VALUES ('MANAV', '2025-03-20 10:00:00.000');"
                  "INSERT INTO TBL_POS_PROMOSYON_MAIN (ID, TUR, BELGEKODU) VALUES (100, 'URUN', 'U1'), "
                  "(101, 'URUN', 'U2'), (102, 'TUTAR', 'T1'), (103, 'REYON', 'R1'), (104, 'LIMIT', 'L1'), "
                  "(105, 'LIMIT', 'L2');"
                  "INSERT INTO TBL_POS_PROMOSYON_DETAY (BELGEID, STOKKODU, REYONADI, \"LIMIT\") VALUES "
                  "(101, 'S2', NULL, 0), (100, 'S1', NULL, 0), (102, 'S3', NULL, 0), (103, NULL, 'MANAV', 0), "
                  "(104, 'S5', NULL, 3), (105, 'S6', NULL, 4), (105, 'S7', NULL, 5);");
    }

    std::unique_ptr<TMerkezTransfer> listed()
    {
        auto transfer = std::make_unique<TMerkezTransfer>(0, 0, 0, "107100000000000", branch(), merkez(), view);
        transfer->PageChanged(3);
        transfer->List();
        return transfer;
    }

    QStringList branchPromotions()
    {
        return branchRows("SELECT M.TUR, M.BELGEKODU, IFNULL(D.STOKKODU, D.REYONADI) FROM TBL_POS_PROMOSYON_MAIN M "
                          "JOIN TBL_POS_PROMOSYON_DETAY D ON D.BELGEID = M.ID ORDER BY D.ID");
    }
};

TEST_F(PromotionImport, EveryLineGoesUnderItsOwnDocumentsNewId)
{
    listed()->Import();
    EXPECT_EQ(headoffice::SonHata(), QString());
    // No branch document keeps a head-office id, and the lines, read by detail id, come out in
    // document order.
    EXPECT_EQ(branchRows("SELECT COUNT(*) FROM TBL_POS_PROMOSYON_MAIN WHERE ID >= 100"), QStringList {"0"});
    EXPECT_EQ(branchPromotions(),
              (QStringList {"URUN|U1|S1", "URUN|U2|S2", "TUTAR|T1|S3", "REYON|R1|MANAV", "LIMIT|L1|S5", "LIMIT|L2|S6",
                            "LIMIT|L2|S7"}));
    EXPECT_EQ(branchRows("SELECT REYONADI FROM TBL_STOK_REYON"), QStringList {"MANAV"});
    // Six documents give a total of 7, and the counter reaches 6 / 7.
    EXPECT_TRUE(view.progressLines.contains("        VERİ DURUMU : 6 / 7"));
}

TEST_F(PromotionImport, AFailingLineOfTheSecondLimitPromotionKeepsTheEarlierPromotions)
{
    // S7 is the last line of document L2. The whole run is undone, leaving only the branch's old
    // promotion and no MANAV section.
    branchSql("CREATE TRIGGER TEST_FAIL BEFORE INSERT ON TBL_POS_PROMOSYON_DETAY WHEN NEW.STOKKODU = 'S7' "
              "BEGIN SELECT RAISE(ABORT, 'test refuses S7'); END;");
    listed()->Import();
    EXPECT_TRUE(headoffice::SonHata().startsWith("L2 Belge Kodlu Limit Promosyonu Aktarımında Hata Oluştu -> "));
    EXPECT_EQ(branchPromotions(), QStringList {"URUN|ESKİ|E1"});
    EXPECT_EQ(branchRows("SELECT COUNT(*) FROM TBL_STOK_REYON"), QStringList {"0"});
}

TEST_F(PromotionImport, AListingThatFailedAfterAnEarlierOneLeavesTheBranchAlone)
{
    auto transfer = listed();
    // With the detail table dropped, the second List fails, and Import writes nothing over the
    // branch's promotions.
    merkezSql("DROP TABLE TBL_POS_PROMOSYON_DETAY;");
    transfer->List();
    transfer->Import();
    EXPECT_EQ(branchPromotions(), QStringList {"URUN|ESKİ|E1"});
}

}  // namespace
