/*
 * Tests importing quick-sale shortcuts and the bill menu from the head office into a branch that
 * already holds its own entries. SetUp seeds both databases. import runs one transfer for a chosen
 * page by calling PageChanged, List and then Import on it. The cases check four things: imported
 * shortcuts replace the branch's own, a failing sub-key leaves them untouched, bill-menu detail
 * rows keep head-office ids and parent links, and a head office without menu buttons clears
 * nothing.
 */
#include "headoffice/HeadOfficeFixture.h"
#include "headoffice/model/MerkezTransfer.h"
#include "headoffice/model/TransferState.h"

#include <gtest/gtest.h>

using headoffice::TMerkezTransfer;

namespace {

// The quick-sale keys and the bill menu, both replaced as a whole; the branch holds a menu and
// a shortcut section of its own before.
class MenuImport : public HeadOfficeTest {
protected:
    void SetUp() override
    {
        HeadOfficeTest::SetUp();
        // The branch's own menu, button and shortcut section; the tests expect these to be gone or
        // kept depending on the outcome.
        branchSql("INSERT INTO TBL_ADISYON_MENU (SIRANO, MENU) VALUES (1, 'ESKİ');"
                  "INSERT INTO TBL_ADISYON_MENU_DETAY (MENUSIRANO, SIRANO, STOKADI) VALUES (1, 1, 'ESKİ DÜĞME');"
                  "INSERT INTO TBL_SHORTCUT_REYON (REYONADI) VALUES ('ESKİ');");
        // Section MANAV has two keys on page 1, and only key 1 has a sub-key (P1), so key 2 reads
        // back as '-' through the LEFT JOIN.
        merkezSql("INSERT INTO TBL_SHORTCUT_REYON (REYONADI) VALUES ('MANAV');"
                  "INSERT INTO TBL_SHORTCUT_MAIN (REYONADI, PAGENO, KEYNO, ACIKLAMA) VALUES ('MANAV', 1, 1, 'ELMA'),"
                  " ('MANAV', 1, 2, 'ARMUT');"
                  "INSERT INTO TBL_SHORTCUT_DETAY (MAINREYONADI, MAINPAGENO, MAINKEYNO, KEYNO, STOKKODU) "
                  "VALUES ('MANAV', 1, 1, 1, 'P1');"
                  "INSERT INTO TBL_ADISYON_MENU (SIRANO, MENU) VALUES (1, 'İÇECEK'), (2, 'YEMEK');");
    }

    void import(int Page)
    {
        // A fresh transfer for each call, reporting to the fixture's recording view.
        TMerkezTransfer transfer(0, 0, 0, "107100000000000", branch(), merkez(), view);
        transfer.PageChanged(Page);
        transfer.List();
        transfer.Import();
    }
};

TEST_F(MenuImport, ShortcutsReplaceTheBranchsOwn)
{
    import(6);
    EXPECT_EQ(headoffice::SonHata(), QString());
    EXPECT_EQ(
        branchRows("SELECT R.REYONADI, M.KEYNO, M.ACIKLAMA, IFNULL(D.STOKKODU, '-') FROM TBL_SHORTCUT_MAIN M "
                   "JOIN TBL_SHORTCUT_REYON R ON R.ID = M.REYONID LEFT JOIN TBL_SHORTCUT_DETAY D ON D.MAINID = M.ID "
                   "ORDER BY M.KEYNO"),
        (QStringList {"MANAV|1|ELMA|P1", "MANAV|2|ARMUT|-"}));
    // The branch's own ESKİ section is gone after the replacement.
    EXPECT_EQ(branchRows("SELECT COUNT(*) FROM TBL_SHORTCUT_REYON WHERE REYONADI = 'ESKİ'"), QStringList {"0"});
}

TEST_F(MenuImport, AFailingSubKeyKeepsTheBranchsShortcuts)
{
    // This sub-key names section YOK, which no head-office main key has, and the import then
    // reports P9 in SonHata.
    merkezSql("INSERT INTO TBL_SHORTCUT_DETAY (MAINREYONADI, MAINPAGENO, MAINKEYNO, KEYNO, STOKKODU) "
              "VALUES ('YOK', 1, 1, 1, 'P9');");
    import(6);
    EXPECT_TRUE(headoffice::SonHata().startsWith("P9 Stok Kodlu Kısayol Alt Bilgisi Aktarımında Hata Oluştu -> "));
    // Only ESKİ remains, so the branch's shortcut sections are as they were before the run.
    EXPECT_EQ(branchRows("SELECT REYONADI FROM TBL_SHORTCUT_REYON"), QStringList {"ESKİ"});
}

TEST_F(MenuImport, TheBillMenuKeepsTheHeadOfficeIds)
{
    // Row 51 names row 50 as its ADISYONDETAYID. The expected rows show both ids and that link
    // carried into the branch unchanged.
    merkezSql("INSERT INTO TBL_ADISYON_MENU_DETAY (ID, ADISYONDETAYID, MENUSIRANO, SIRANO, STOKADI, TIP) VALUES "
              "(50, NULL, 1, 1, 'SICAKLAR', 'G'), (51, 50, 1, 1, 'ÇAY', 'U');");
    import(7);
    EXPECT_EQ(headoffice::SonHata(), QString());
    EXPECT_EQ(branchRows("SELECT ID, IFNULL(ADISYONDETAYID, 0), STOKADI FROM TBL_ADISYON_MENU_DETAY ORDER BY ID"),
              (QStringList {"50|0|SICAKLAR", "51|50|ÇAY"}));
    EXPECT_EQ(branchRows("SELECT GROUP_CONCAT(MENU) FROM TBL_ADISYON_MENU"), QStringList {"İÇECEK,YEMEK"});
}

TEST_F(MenuImport, SectionsWithoutButtonsClearNothing)
{
    import(7);
    // With menus but no detail rows in the head office, the import only warns, and the branch's
    // old button is still there.
    EXPECT_EQ(view.warnings, QStringList {"Aktarılacak Kayıt Bulunamadı.!"});
    EXPECT_EQ(branchRows("SELECT STOKADI FROM TBL_ADISYON_MENU_DETAY"), QStringList {"ESKİ DÜĞME"});
}

}  // namespace
