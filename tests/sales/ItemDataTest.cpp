// The data behind ringing an item: the product look-up by barcode, the stock left today and
// the live copy of the open receipt that the back office watches.
#include "OtherTillModule.h"
#include "ReceiptTestSupport.h"

#include "sales/model/keypad/ItemLookup.h"
#include "sales/model/parked/LiveCopy.h"
#include "sales/model/payment/ReceiptStore.h"

#include "core/data/untDataModule.h"
#include "fixtures/CaseNames.h"
#include "platform/db/DbCall.h"

namespace {

// Adds demo data and a one-value query helper to the receipt fixture, so each test can set up rows
// with SQL and check a single result.
class ItemDataTest : public ReceiptTest {
protected:
    // The lookups and stock checks below rely on the products, prices and departments that the
    // demo data loads.
    bool withDemoData() const override { return true; }

    QString scalar(const QString& sql)
    {
        db::TQuery query(dmdPrj->connDB);
        query.setSQL(sql);
        query.open();
        // The first column of the first row, as a string; a query with no rows gives an empty
        // QString.
        return query.isEmpty() ? QString() : query.fields(0).asString();
    }
};

using CaseNames::PrintTo;  // prints a case by its name

struct LookupCase {
    const char* name;
    const char* barkod;
    int fiyatTipi;
    const char* fiyat;  // nullptr: not found
};

class ItemLookupTest : public ItemDataTest, public ::testing::WithParamInterface<LookupCase> { };

TEST_P(ItemLookupTest, FindsAProductByBarcodeAtThePriceType)
{
    const LookupCase& c = GetParam();
    // Product 105 made inactive and stock 4's type-3 price deleted, so the InactiveProduct case
    // expects no record and the NoPriceOfThatTypeIsZero case expects price 0.
    dmdPrj->connDB.execute("UPDATE TBL_STOK_MAIN SET AKTIF = 0 WHERE PLUNO = 105");
    dmdPrj->connDB.execute("DELETE FROM TBL_STOK_FIYAT WHERE STOKID = 4 AND FIYATTIPID = 3");
    const std::optional<TStokRec> stok = FindStok(c.barkod, c.fiyatTipi);
    // A found record must match a case with a price, and a null price expects nothing found.
    ASSERT_EQ(stok.has_value(), c.fiyat != nullptr);
    if (!stok)
        return;
    EXPECT_EQ(stok->Fiyat, M(c.fiyat));
    // The barcode is read as a number and compared with PluNo, so every case uses a code that is
    // the product's PLU.
    EXPECT_EQ(stok->PluNo, QString(c.barkod).toInt());
    // All found cases share VAT 10 and department 2.
    EXPECT_EQ(stok->KDV, Currency(10));
    EXPECT_EQ(stok->Departman, 2);
}

// Each instance is named by its case, so a failure names CounterPrice and not an index.
INSTANTIATE_TEST_SUITE_P(Codes, ItemLookupTest,
                         ::testing::Values(LookupCase {"CounterPrice", "101", 2, "15"},
                                           LookupCase {"TablePrice", "101", 3, "17,5"},
                                           LookupCase {"NoPriceOfThatTypeIsZero", "104", 3, "0"},
                                           LookupCase {"UnknownCode", "999999", 2, nullptr},
                                           LookupCase {"InactiveProduct", "105", 2, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemDataTest, LookupReadsNameAndUnitOfTheBarcode)
{
    const std::optional<TStokRec> stok = FindStok("101", 2);
    ASSERT_TRUE(stok);
    EXPECT_EQ(stok->StokAdi, "Çay");
    EXPECT_EQ(stok->Birim, "BARDAK");
}

TEST_F(ItemDataTest, StockLeftIsTodaysEntriesLessTodaysSalesAndTheOpenReceipt)
{
    dmdPrj->connDB.executeScript(
        "INSERT INTO TBL_DEPO_GIRIS (TARIH, STOKID, MIKTAR) VALUES (GETDATE(), 1, 10), "
        "  (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '-1 day'), 1, 50);"
        "INSERT INTO TBL_POS_FIS_MAIN (ID, KASANO, TARIH, TIP) VALUES (1, 1, GETDATE(), 0), (2, 1, GETDATE(), 2), "
        "  (3, 1, strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '-1 day'), 0);"
        "INSERT INTO TBL_POS_FIS_DETAY (FISID, PLUNO, MIKTAR, PORSIYON) VALUES "
        "  (1, 101, 3, 1), (1, 101, 1, 0.5), (2, 101, 1, 1), (3, 101, 40, 1), (1, 102, 9, 1);");
    // Traced: 10 entered today (yesterday's 50 ignored), receipt 1 stored 3 and 1, return receipt
    // 2 adds 1 back, yesterday's 40 ignored, and the open receipt's 2 comes off, so 10-3-1+1-2 =
    // 5.
    EXPECT_DOUBLE_EQ(StokKalanMiktar(101, M("2")), 10 - 3 - 1 + 1 - 2);
    // PLU 102 has no entry today, so only receipt 1's 9 counts, giving -9.
    EXPECT_DOUBLE_EQ(StokKalanMiktar(102, Currency()), -9);
}

// The stock left today counts a stored receipt as it was sold: a line in portions by what it
// took (its stored quantity is quantity times portion), a voided line and its void not at all.
TEST_F(ItemDataTest, TheStockLeftCountsAStoredLineByItsPortionAndAVoidedLineNotAtAll)
{
    dmdPrj->connDB.execute("INSERT INTO TBL_DEPO_GIRIS (TARIH, STOKID, MIKTAR) VALUES (GETDATE(), 1, 10)");
    TSatisRow* yarim = Satis("ÇAY", "2", "10", 10, 101);
    yarim->SetPorsiyon(M("0,5"));
    fis->AddRow(yarim);
    TSatisRow* iptal = Satis("ÇAY", "3", "10", 10, 101);
    fis->AddRow(iptal);
    // The row is voided after it is added and still stored, but its 3 must not count against
    // stock.
    iptal->SetIsIptal(true);
    fis->applySubtotal();
    // A payment row for the whole total, so SaveFis can store the receipt.
    fis->AddRow(new TOdemeRow(0, fis->ToplamTutar(), Currency(), {}, {}, {}, Currency(), Currency()));

    const TReceiptStoreResult result = ReceiptStore(*fis, TReceiptStoreInput(), ReceiptStore::TEDocumentWriter()).SaveFis();

    // On a failed save, shows the store's error and message.
    ASSERT_GT(result.FisID, 0) << result.Hata.toStdString() << result.Mesaj.toStdString();
    // The half-portion line takes 2 × 0.5 = 1 of the 10 entered, and the voided 3 takes nothing.
    EXPECT_DOUBLE_EQ(StokKalanMiktar(101, Currency()), 10 - 2 * 0.5);
}

TEST_F(ItemDataTest, LiveCopyHoldsTheReceiptOnceAndEveryLine)
{
    fis->SetMusteriKodu("C1");
    TSatisRow* voided = Satis("Çay", "1", "15", 10, 101);
    fis->AddRow(voided);
    voided->SetIsIptal(true);
    TSatisRow* indirimli = Satis("Ayran", "2", "20", 10, 203);
    fis->AddRow(indirimli);
    indirimli->IndirimRow()->SetTutar(M("4"));
    const TLiveCopyTill till {1, "7", "Burak Güler"};

    // Two passes check that the main row is kept once and the detail lines are rewritten instead
    // of appended.
    for (int pass = 0; pass < 2; ++pass) {
        const int id = SavePosBekletmeMain(*fis, till);
        ASSERT_GT(id, 0);
        SavePosBekletmeDetay(*fis, id, till);
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) || '/' || MAX(CARIKODU) || '/' || MAX(KASIYERADI) FROM TBL_POS_BEKLETME_MAIN"),
              "1/C1/Burak Güler");
    // Ordered by ID. The voided 101 line is kept, and the 4 discount is stored as -4.
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(PLUNO || ':' || MIKTAR || ':' || INDTUTAR, ' ') FROM "
                     "(SELECT * FROM TBL_POS_BEKLETME_DETAY ORDER BY ID)"),
              "101:1:0 203:2:-4")
        << "voided lines too, the discount negative, the earlier pass's lines gone";
}

TEST_F(ItemDataTest, ATillRemovesOnlyItsOwnLiveCopy)
{
    fis->AddRow(Satis("Çay", "1", "15", 10, 101));
    SavePosBekletmeMain(*fis, {1, "7", "Burak Güler"});

    // Till 2 writes its own live copy over its own connection while this till's row exists.
    OtherTillModule(app->connectionString(), 2).Run([&] { SavePosBekletmeMain(*fis, {2, "8", "Zeynep Şen"}); });

    db::TDbCall(dmdPrj->connDB, "SP_POS_BEKLETME_MAIN_DELETE;1").execute();
    // This till's delete call leaves only till 2's row.
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(KASANO) FROM TBL_POS_BEKLETME_MAIN"), "2");
}

}  // namespace
