/*
 * Tests the product import, first through TMerkezTransfer over 250 head-office products, then
 * through TImportRun fed with record sets filled by hand. ProductImport lists and imports with
 * every id zero, then checks the branch tables, SonHata, the view's log, progress and served-event
 * lines, its enabled states and the recorded procedure calls. OptionImport leaves every set but
 * products and options empty and runs TImportRun over a window ending at testNow, checking how a
 * product's options are cleared and kept.
 */
#include "fixtures/RecordSetRows.h"
#include "headoffice/HeadOfficeFixture.h"
#include "headoffice/model/ImportRun.h"
#include "headoffice/model/MerkezTransfer.h"
#include "headoffice/model/TransferState.h"

#include <gtest/gtest.h>

using headoffice::TImportOutcome;
using headoffice::TMerkezTransfer;

namespace {

class ProductImport : public HeadOfficeTest {
protected:
    void SetUp() override
    {
        HeadOfficeTest::SetUp();
        addHeadOfficeProducts(250);
    }

    void listAndImport()
    {
        TMerkezTransfer transfer(0, 0, 0, "107100000000000", branch(), merkez(), view);
        transfer.List();
        transfer.Import();
    }
};

TEST_F(ProductImport, AFailingProductLeavesNothingOfTheRun)
{
    // P180 lies beyond the first hundred rows, so the test shows that a late failure undoes
    // everything, groups and units included. The view is disabled and enabled again, and no
    // transaction is left open on the branch.
    branchSql("CREATE TRIGGER TEST_FAIL BEFORE INSERT ON TBL_STOK_MAIN WHEN NEW.STOKKODU = 'P180' "
              "BEGIN SELECT RAISE(ABORT, 'test refuses P180'); END;");
    listAndImport();
    EXPECT_EQ(branchRows("SELECT (SELECT COUNT(*) FROM TBL_STOK_GRUP), (SELECT COUNT(*) FROM TBL_BIRIM), "
                         "(SELECT COUNT(*) FROM TBL_STOK_MAIN)"),
              QStringList {"0|0|0"});
    EXPECT_TRUE(headoffice::SonHata().startsWith("P180 Kodlu Stok Aktarımında Hata Oluştu -> "))
        << headoffice::SonHata().toStdString();
    EXPECT_TRUE(view.log.last().contains("test refuses P180"));
    EXPECT_EQ(view.enabled, (QList<bool> {false, true}));
    EXPECT_FALSE(branch().inTransaction());
}

TEST_F(ProductImport, EveryProductArrivesWithItsGroupUnitAndPrice)
{
    listAndImport();
    EXPECT_EQ(headoffice::SonHata(), QString());
    EXPECT_EQ(branchRows("SELECT COUNT(*) FROM TBL_STOK_MAIN"), QStringList {"250"});
    // P001 is joined with its group, barcode and type-2 price. The expected price 1,5 is written
    // with a comma as the decimal separator.
    EXPECT_EQ(branchRows("SELECT S.STOKADI, G.GRUPADI, B.BARKOD, F.FIYAT FROM TBL_STOK_MAIN S "
                         "JOIN TBL_STOK_GRUP G ON G.ID = S.GRUPID JOIN TBL_STOK_BARKOD B ON B.STOKID = S.ID "
                         "JOIN TBL_STOK_FIYAT F ON F.STOKID = S.ID AND F.FIYATTIPID = 2 WHERE S.STOKKODU = 'P001'"),
              QStringList {"ÜRÜN 1|İÇECEK|86900001|1,5"});
    EXPECT_TRUE(view.log.contains("250 Stok Bilgisi Aktarılıyor..."));
    EXPECT_TRUE(view.log.last().startsWith("İşlem Tamamlandı -> "));
}

TEST_F(ProductImport, TheProgressLineCountsToOneBeyondAndServesEventsEveryHundredRows)
{
    listAndImport();
    // 250 products give a total of 251, and the counter stops at 250 / 251.
    EXPECT_TRUE(view.progressLines.contains("        VERİ DURUMU : 250 / 251"));
    EXPECT_FALSE(view.progressLines.contains("        VERİ DURUMU : 251 / 251"));
    // Events are served only when a step line reaches a multiple of 100, which here means 100 and
    // 200.
    const QStringList servedInStep = view.served.filter(" / 251");
    EXPECT_EQ(servedInStep, (QStringList {"        VERİ DURUMU : 100 / 251", "        VERİ DURUMU : 200 / 251"}));
}

TEST_F(ProductImport, AnEmptySecondUnitIsNoUnit)
{
    // Only P002 gets a second unit. P001's empty one must arrive as NULL, both in the table and in
    // the parameters of the insert procedure.
    merkezSql("UPDATE TBL_STOK_MAIN SET BIRIM2 = 'KOLİ', BIRIMCARPAN2 = 12 WHERE STOKKODU = 'P002';");
    listAndImport();
    EXPECT_EQ(branchRows("SELECT STOKKODU, IFNULL(BIRIM2, 'NULL'), IFNULL(BIRIMCARPAN2, 'NULL') FROM TBL_STOK_MAIN "
                         "WHERE STOKKODU IN ('P001', 'P002') ORDER BY STOKKODU"),
              (QStringList {"P001|NULL|NULL", "P002|KOLİ|12"}));
    const QList<RecordedCall> inserts = callsOf("SP_STOK_MAIN_INSERT_FRANCHISE;1");
    ASSERT_FALSE(inserts.isEmpty());
    EXPECT_TRUE(inserts.first().values.value("@BIRIM2").isNull());
    EXPECT_TRUE(inserts.first().values.value("@BIRIMCARPAN2").isNull());
}

TEST_F(ProductImport, HeadOfficeDeletionsRemoveTheBranchProduct)
{
    listAndImport();
    // P007 is deleted on the head office, and deletion records are added for P007 and for YOK.
    // Only P007 exists on the branch, so the log reports one deletion.
    merkezSql("DELETE FROM TBL_STOK_MAIN WHERE STOKKODU = 'P007';"
              "INSERT INTO TBL_SILINEN_KAYIT (TABLO, KOD, TARIH) VALUES ('STOK', 'P007', '2025-03-20 11:00:00.000'),"
              " ('STOK', 'YOK', '2025-03-20 11:00:00.000');");
    listAndImport();
    EXPECT_EQ(branchRows("SELECT COUNT(*) FROM TBL_STOK_MAIN WHERE STOKKODU = 'P007'"), QStringList {"0"});
    EXPECT_TRUE(view.log.contains("1 Stok Bilgisi Siliniyor...")) << view.log.join("\n").toStdString();
}

// The importer's sets filled by hand: the options of an unsorted list.
class OptionImport : public HeadOfficeTest {
protected:
    // All fields are typed Unknown, so the importer reads the values only as the variants given.
    static db::TRecordSet Rows(const QStringList& Fields, const std::vector<std::vector<QVariant>>& Values)
    {
        db::TRecordSet set;
        set.fieldNames = Fields;
        set.setFieldTypes(std::vector<db::TFieldType>(size_t(Fields.size()), db::TFieldType::Unknown));
        AppendRows(set, Values);
        return set;
    }

    TImportOutcome import(const std::vector<std::vector<QVariant>>& Options)
    {
        // Two products, PLU 12 and 15. Options point at their product through PLUNO, and every
        // other set is filled empty.
        lists.fill("dsUrunNew", Rows({"STOKKODU", "STOKADI", "PLUNO"}, {{"P012", "ÇAY", 12}, {"P015", "KAHVE", 15}}));
        lists.fill("dsOzellik", Rows({"PLUNO", "ACIKLAMA", "FIYAT"}, Options));
        for (const char* empty : {"dsUrunDel", "dsPorsiyon", "dsDil", "dsAdisyonMenuDil", "dsStokDil", "dsOzellikDil",
                                  "dsPorsiyonDil", "dsKategoriDil"})
            lists.fill(empty, db::TRecordSet());
        return headoffice::TImportRun(branch(), merkez(), lists, view)
            .Run(0, {testNow().addDays(-1), testNow(), false, true});
    }

    headoffice::THeadOfficeLists lists;
};

TEST_F(OptionImport, OptionsOfAProductListedApartAreClearedOnce)
{
    // The options of PLU 12 are split by an option of PLU 15, yet the delete procedure runs only
    // twice, once for each product, and not again when 12 comes back.
    ASSERT_EQ(import({{12, "ŞEKERLİ", 0}, {15, "SÜTLÜ", 2}, {12, "ŞEKERSİZ", 0}}), TImportOutcome::Committed)
        << headoffice::SonHata().toStdString();
    EXPECT_EQ(branchRows("SELECT S.PLUNO, O.ACIKLAMA FROM TBL_STOK_OZELLIK O JOIN TBL_STOK_MAIN S ON S.ID = O.STOKID "
                         "WHERE O.SILINDI = 0 ORDER BY S.PLUNO, O.SIRANO"),
              (QStringList {"12|ŞEKERLİ", "12|ŞEKERSİZ", "15|SÜTLÜ"}));
    EXPECT_EQ(callsOf("SP_STOK_OZELLIK_DELETE;1").size(), 2);
}

TEST_F(OptionImport, AnOptionSentAgainKeepsItsId)
{
    ASSERT_EQ(import({{12, "ŞEKERLİ", 0}, {12, "ŞEKERSİZ", 0}}), TImportOutcome::Committed);
    // ŞEKERLİ is sent again alone, so it must keep the ID it had, and ŞEKERSİZ, no longer sent,
    // must be the one marked SILINDI.
    const QStringList before = branchRows("SELECT ID, ACIKLAMA FROM TBL_STOK_OZELLIK WHERE ACIKLAMA = 'ŞEKERLİ'");
    ASSERT_EQ(import({{12, "ŞEKERLİ", 1}}), TImportOutcome::Committed);
    EXPECT_EQ(branchRows("SELECT ID, ACIKLAMA FROM TBL_STOK_OZELLIK WHERE SILINDI = 0"), before);
}

}  // namespace
