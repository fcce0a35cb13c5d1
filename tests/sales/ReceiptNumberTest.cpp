// The receipt number: the till's stored documents plus one, and a number that could not be
// read at the start of a receipt is read again before the receipt is stored.
#include "ReceiptTestSupport.h"

#include "sales/model/receipt/ReceiptNumber.h"

#include "core/data/untIniSettings.h"

namespace {

// A count of 123 stored documents gives the next number, 124, padded to six digits as "000124"; a
// count of 999999 gives seven digits, kept whole.
TEST(ReceiptNumberFormat, SixDigitsWithLeadingZeros)
{
    EXPECT_EQ(BelgeKoduFromCount(0), "000001");
    EXPECT_EQ(BelgeKoduFromCount(123), "000124");
    EXPECT_EQ(BelgeKoduFromCount(999998), "999999");
    EXPECT_EQ(BelgeKoduFromCount(999999), "1000000") << "never cut";
}

class ReceiptNumberTest : public ReceiptTest {
protected:
    // Inserts count header rows for the given till, all on one fixed date and numbered upward from
    // "000001". Only their KASANO and their number count toward the receipt number read back.
    void storeReceipts(int kasaNo, int count)
    {
        for (int i = 0; i < count; ++i) {
            db::TQuery q(dataModule->connDB);
            q.setSQL("INSERT INTO TBL_POS_FIS_MAIN (KASANO, BELGEKODU, TARIH) VALUES (@KASANO, @KOD, '2025-01-20 "
                     "12:00:00.000')");
            q.addParam("@KASANO", kasaNo);
            q.addParam("@KOD", BelgeKoduFromCount(i));
            q.execSQL();
        }
    }
};

TEST_F(ReceiptNumberTest, CountsOnlyThisTillsDocuments)
{
    storeReceipts(1, 123);
    storeReceipts(2, 7);
    // Till 1 has 123 rows, so it reads "000124". Switching KASANO to 2 counts only that till's 7
    // rows and gives "000008".
    EXPECT_EQ(ReadBelgeKodu(), "000124");
    WriteIniValue("SETTINGS", "KASANO", "2");
    EXPECT_EQ(ReadBelgeKodu(), "000008");
    WriteIniValue("SETTINGS", "KASANO", "");
    EXPECT_EQ(ReadBelgeKodu(), "000001") << "no till number reads as till 0";
}

TEST_F(ReceiptNumberTest, AReceiptWithoutNumberGetsOneBeforeItIsStored)
{
    storeReceipts(1, 4);
    // With the table renamed, the count query fails, so EnsureBelgeKodu throws and leaves the
    // receipt unnumbered. Once the table is back, the four stored rows give "000005".
    dataModule->connDB.execute("ALTER TABLE TBL_POS_FIS_MAIN RENAME TO TBL_GONE");
    EXPECT_THROW(EnsureBelgeKodu(*fis), db::EDatabaseError);
    EXPECT_TRUE(fis->BelgeKodu().isEmpty());

    dataModule->connDB.execute("ALTER TABLE TBL_GONE RENAME TO TBL_POS_FIS_MAIN");
    EnsureBelgeKodu(*fis);
    EXPECT_EQ(fis->BelgeKodu(), "000005");
}

TEST_F(ReceiptNumberTest, AReceiptWithANumberKeepsIt)
{
    fis->SetBelgeKodu("000077");
    storeReceipts(1, 2);
    // A receipt that already carries a number keeps it, although counting would give "000003".
    EnsureBelgeKodu(*fis);
    EXPECT_EQ(fis->BelgeKodu(), "000077");
}

}  // namespace
