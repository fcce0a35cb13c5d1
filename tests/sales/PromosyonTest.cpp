// Promotions: the promotion total, the receipt-level recomputation against the database's
// customer and promotion data, the item promotion of a line and the round-down.
#include "ReceiptTestSupport.h"

#include "core/data/untDbHelpers.h"
#include "platform/IniFile.h"

namespace {

// A receipt fixture with helpers that write customers, promotions, their tiers and products
// straight into the test database. Another helper lists the receipt's promotions as text.
class PromosyonTest : public ReceiptTest {
protected:
    void SetUp() override
    {
        ReceiptTest::SetUp();
        useScreen();
    }

    // The statement runs as built. The helpers format values in with arg, quoting strings
    // themselves and leaving numbers bare, so a number argument must already be a valid SQL
    // literal.
    void sql(const QString& statement) { dmdPrj->connDB.execute(statement); }

    // indirim is spliced in unquoted as a SQL number. aktif 0 makes a passive customer.
    void customer(const char* kod, const char* indirim, int aktif = 1)
    {
        sql(QStringLiteral(
                "INSERT INTO TBL_CARI_MAIN (CARIKODU, CARIADI, INDIRIM, AKTIF) VALUES ('%1', 'MÜŞTERİ', %2, %3)")
                .arg(kod, indirim)
                .arg(aktif));
    }

    // A promotion running from 2000 to 2099 all day, every day, unless told otherwise.
    int promotion(const char* tur, const char* cariTipi = "", const char* sonTarih = "2099-12-31 00:00:00.000")
    {
        // tur fills both TUR and the description. That is why the expected lists read "TUTAR
        // KAMPANYASI". cariTipi "M" is what the tests use for customer-only promotions.
        sql(QStringLiteral(
                "INSERT INTO TBL_POS_PROMOSYON_MAIN (TUR, BELGEKODU, ILKTARIH, SONTARIH, CARITIPI, ACIKLAMA) "
                "VALUES ('%1', 'P', '2000-01-01 00:00:00.000', '%2', '%3', '%1 KAMPANYASI')")
                .arg(tur, sonTarih, cariTipi));
        // The new id is read back as the largest ID in the table.
        db::TQuery q(dmdPrj->connDB);
        q.setSQL("SELECT MAX(ID) AS ID FROM TBL_POS_PROMOSYON_MAIN");
        q.open();
        return q.fieldByName("ID").asInteger();
    }

    // One tier or product rule of a promotion. An empty stokKodu makes a receipt-wide tier, and
    // all four numbers go in unquoted.
    void tier(int belge, const char* stokKodu, const char* araToplam, const char* miktar, const char* yuzde,
              const char* tutar)
    {
        sql(QStringLiteral("INSERT INTO TBL_POS_PROMOSYON_DETAY (BELGEID, STOKKODU, ARATOPLAM, MIKTAR, INDIRIMYUZDE, "
                           "INDIRIMTUTAR) VALUES (%1, '%2', %3, %4, %5, %6)")
                .arg(belge)
                .arg(stokKodu, araToplam, miktar, yuzde, tutar));
    }

    // A product with only a code, a name equal to the code, and a PLU. It is not weighed.
    void product(const char* kod, int plu)
    {
        sql(QStringLiteral("INSERT INTO TBL_STOK_MAIN (STOKKODU, STOKADI, PLUNO, TARTILI) VALUES ('%1', '%1', %2, 'H')")
                .arg(kod)
                .arg(plu));
    }

    // Each promotion as "type percent amount description", for example "77 10 12,35 MUSTERI
    // INDIRIMI".
    QStringList promotions() const
    {
        QStringList list;
        for (int i = 0; i < fis->PromosyonList().Count(); ++i) {
            const TPromosyon* p = fis->PromosyonList()[i];
            list << QStringLiteral("%1 %2 %3 %4")
                        .arg(p->PromosyonTipi(), p->IndYuzde().toString(), p->IndTutar().toString(), p->Aciklama());
        }
        return list;
    }
};

// The promotions put on the receipt and the PromosyonTutar expected from them.
struct TutarCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> promosyonlar;  // type, amount
    const char* toplam;
};

// Worked: in the first row 02 is left out while 06 (10) and 77 (12,35) add up to 22,35. A negative
// rounding or ticket counts by its size: 12,35 + 1,37 = 13,72. In the last row 12,345 rounds to
// 12,35 and 0,004 to 0 before they are added.
const TutarCase tutarCases[] = {
    {"line types are left out", {{"02", "5"}, {"06", "10"}, {"77", "12,35"}}, "22,35"},
    {"a rounding adds to a customer discount", {{"77", "12,35"}, {"97", "-1,37"}}, "13,72"},
    {"meal ticket stored negative", {{"00", "-25"}}, "25"},
    {"only line-level types", {{"01", "3"}, {"03", "4"}, {"04", "-5"}}, "0"},
    {"each amount rounded before summing", {{"10", "12,345"}, {"08", "0,004"}}, "12,35"},
};

// The list is cleared per case, so each total comes from that row's promotions only.
TEST_F(PromosyonTest, PromosyonTutarAddsTheSizesOfReceiptLevelPromotions)
{
    for (const TutarCase& c : tutarCases) {
        SCOPED_TRACE(c.name);
        fis->PromosyonList().Clear();
        // No percent and no line: each is a receipt-level entry with just its amount.
        for (const auto& [tip, tutar] : c.promosyonlar)
            fis->PromosyonList().AddPromosyon(tip, Currency(), M(tutar), "", nullptr);
        EXPECT_EQ(fis->PromosyonTutar(), M(c.toplam));
    }
}

// 10 % of 123,45 is 12,345, listed as 12,35. The manual line discount (02) and the rounding (97)
// survive. The stale ticket entry is replaced by one built from the ticket amount of 25. A second
// calculation yields the same four entries, not a doubled list.
TEST_F(PromosyonTest, CustomerDiscountIsRecomputedNotRepeated)
{
    customer("C001", "10");
    TSatisRow* line = Satis("A", "1", "123,45", 10);
    ASSERT_TRUE(fis->AddRow(line));
    fis->SetMusteriKodu("C001");
    fis->SetTicketTutar(M("25"));
    fis->PromosyonList().AddPromosyon("02", Currency(10), M("1"), "MANUEL İNDİRİM 1,00", line);
    fis->PromosyonList().AddPromosyon("97", Currency(), M("-0,45"), "YUVARLAMA 0,45", nullptr);
    fis->PromosyonList().AddPromosyon("00", Currency(), M("-99"), "stale ticket", nullptr);

    fis->CalculatePromosyon();
    const QStringList first = promotions();
    fis->CalculatePromosyon();

    const QStringList expected = {"02 10 1 MANUEL İNDİRİM 1,00", "97 0 -0,45 YUVARLAMA 0,45",
                                  "77 10 12,35 MUSTERI INDIRIMI", "00 0 -25 Y.IND. TUTARI 25,00"};
    EXPECT_EQ(first, expected);
    EXPECT_EQ(promotions(), expected);
    EXPECT_EQ(screen.liveCopyHeaders, 2);
    EXPECT_EQ(screen.liveCopyLines, 2);
}

// The customer's discount is 0, the customer is passive, or the code is not in the table: in each
// case no promotion at all is added.
TEST_F(PromosyonTest, NoCustomerDiscountWithoutADiscountOrAnActiveCustomer)
{
    const char* const kodlar[] = {"SIFIR", "PASIF", "YOK"};
    customer("SIFIR", "0");
    customer("PASIF", "10", 0);
    ASSERT_TRUE(fis->AddRow(Satis("A", "1", "100", 10)));
    for (const char* kod : kodlar) {
        SCOPED_TRACE(kod);
        fis->SetMusteriKodu(kod);
        fis->CalculatePromosyon();
        EXPECT_TRUE(promotions().isEmpty());
    }
    // The lines of the live copy are written only after its header.
    screen.liveCopyWritten = false;
    fis->CalculatePromosyon();
    // The loop's three calculations and this one make four header writes. The lines stay at three,
    // so the calculation after resetting liveCopyWritten wrote none.
    EXPECT_EQ(screen.liveCopyHeaders, 4);
    EXPECT_EQ(screen.liveCopyLines, 3);
}

// A receipt subtotal, the table's number of people (0 for none), a customer code, and the
// promotions expected.
struct TutarKampanyaCase {
    const char* name;
    const char* araToplam;
    int kisiSayisi;
    const char* musteri;
    QStringList expected;
};

// The stepped promotion gives 5 % from 100 and a flat 20 from 200. The customer-only one gives 3
// from 50. The one that ended in 2001 would give 50 % from 1 but must never apply. With 2 people,
// 250 counts as 125 each and reaches only the 5 % tier, applied to the full 250 as 12,5. C001's
// own discount is 0, so no 77 entry appears.
TEST_F(PromosyonTest, AmountPromotionsComeFromTheDatabaseRules)
{
    customer("C001", "0");
    const int kademeli = promotion("TUTAR");
    tier(kademeli, "", "100", "0", "5", "0");
    tier(kademeli, "", "200", "0", "0", "20");
    tier(promotion("TUTAR", "M"), "", "50", "0", "0", "3");
    tier(promotion("TUTAR", "", "2001-01-01 00:00:00.000"), "", "1", "0", "50", "0");

    const TutarKampanyaCase cases[] = {
        {"below every tier", "99,99", 0, "", {}},
        {"first tier: 5 % of 150", "150", 0, "", {"10 5 7,5 TUTAR KAMPANYASI"}},
        {"highest tier reached", "250", 0, "", {"10 0 20 TUTAR KAMPANYASI"}},
        {"threshold per person of a table", "250", 2, "", {"10 5 12,5 TUTAR KAMPANYASI"}},
        {"customer-only promotion for a customer",
         "150",
         0,
         "C001",
         {"10 5 7,5 TUTAR KAMPANYASI", "10 0 3 TUTAR KAMPANYASI"}},
    };
    for (const TutarKampanyaCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh receipt per case, so no promotion of an earlier case carries over.
        RecordingListView otherView;
        fis = std::make_unique<TFis>(&otherView, screen.parts());
        ASSERT_TRUE(fis->AddRow(Satis("A", "1", c.araToplam, 10)));
        fis->SetMusteriKodu(c.musteri);
        screen.kisiSayisi = c.kisiSayisi;
        fis->CalculatePromosyon();
        EXPECT_EQ(promotions(), c.expected);
    }
}

// The line and its confirmed option come to 100. The 10 % item promotion is then one -10 row, and
// the total is 90.
TEST_F(PromosyonTest, ItemPromotionIsAppliedOnceAndGoesWithItsLine)
{
    product("P1", 101);
    tier(promotion("URUN"), "P1", "0", "0", "10", "0");
    TSatisRow* line = Satis("PİDE", "2", "45", 10, 101);
    ASSERT_TRUE(fis->AddRow(line));

    ASSERT_TRUE(fis->UrunPromosyonKontrol(line));
    // Its options were confirmed: the line is checked again.
    line->AddOzellik(new TOzellikRow(line, 1, "KAŞARLI", 5.0, 10.0, false));
    // The second check must update the existing promotion row, not add another.
    ASSERT_TRUE(fis->UrunPromosyonKontrol(line));

    int promosyonSatiri = 0;
    // The promotion row is tied to its line through PromosyonSatisRow, with SatisRow left null,
    // and carries type "11".
    for (TRow* row : fis->Rows()) {
        auto* indirim = dynamic_cast<TIndirimRow*>(row);
        if (indirim && indirim->PromosyonSatisRow() == line) {
            ++promosyonSatiri;
            EXPECT_EQ(indirim->IndirimTipi(), "11");
            EXPECT_EQ(indirim->Yuzde(), 10);
            EXPECT_EQ(indirim->Tutar(), M("-10"));
            EXPECT_EQ(indirim->SatisRow(), nullptr);
        }
    }
    EXPECT_EQ(promosyonSatiri, 1);
    EXPECT_EQ(line->IndirimRow()->Yuzde(), 10);
    EXPECT_EQ(line->IndirimRow()->Tutar(), M("-10"));
    EXPECT_EQ(fis->ToplamTutar(), M("90"));
    EXPECT_TRUE(fis->PromosyonList().isEmpty()) << "an item promotion is a row, not a promotion";

    // Cancelling the line takes its promotion with it, so the total drops to nothing.
    line->SetIsIptal(true);
    EXPECT_EQ(fis->ToplamTutar(), Currency());
}

// Worked: P1 gives 2,00 off each piece from 3 pieces. Three at 10 come to 30 - 6 = 24, while two
// stay at 20 with no promotion. P2 applies only to customers, P3 gives nothing, and document type
// 4 (cash-in) or a zero quantity is not checked at all.
TEST_F(PromosyonTest, ItemPromotionAnswersFollowTheRules)
{
    product("P1", 101);
    product("P2", 102);
    product("P3", 103);
    tier(promotion("URUN"), "P1", "0", "3", "0", "2");  // 2.00 off each, from 3 pieces
    tier(promotion("URUN", "M"), "P2", "0", "0", "20", "0");  // customers only
    tier(promotion("URUN"), "P3", "0", "0", "0", "0");  // gives nothing

    const struct {
        const char* name;
        int plu;
        const char* miktar;
        int belgeTipi;
        bool applied;
        const char* toplam;
    } cases[] = {
        {"amount per piece below the minimum", 101, "2", 0, false, "20"},
        {"amount per piece", 101, "3", 0, true, "24"},
        {"customer-only product for a walk-in", 102, "1", 0, false, "10"},
        {"promotion that gives nothing", 103, "1", 0, false, "10"},
        {"cash-in document asks nothing", 101, "3", 4, false, "30"},
        {"zero quantity asks nothing", 101, "0", 0, false, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingListView otherView;
        fis = std::make_unique<TFis>(&otherView, screen.parts());
        fis->SetBelgeTipi(c.belgeTipi);
        TSatisRow* line = Satis("X", c.miktar, "10", 10, c.plu);
        ASSERT_TRUE(fis->AddRow(line));
        EXPECT_EQ(fis->UrunPromosyonKontrol(line), c.applied);
        EXPECT_EQ(fis->ToplamTutar(), M(c.toplam));
    }
}

// The manual -3 stays the line's discount row. The item promotion takes 10 % of the full 50, that
// is 5, so 50 - 3 - 5 = 42.
TEST_F(PromosyonTest, ItemPromotionLeavesAManualLineDiscountAsItIs)
{
    product("P1", 101);
    tier(promotion("URUN"), "P1", "0", "0", "10", "0");
    TSatisRow* line = Satis("PİDE", "1", "50", 10, 101);
    ASSERT_TRUE(fis->AddRow(line));
    auto* manuel = new TIndirimRow(line, "04", false, 0, M("-3"));
    ASSERT_TRUE(fis->addLineDiscount(line, manuel));

    ASSERT_TRUE(fis->UrunPromosyonKontrol(line));

    EXPECT_EQ(line->IndirimRow(), manuel);
    EXPECT_EQ(manuel->Tutar(), M("-3"));
    EXPECT_EQ(fis->ToplamTutar(), M("42"));
    // Both come off the VAT base: 50 - 3 - 5 = 42 at 10 % is 38,1818 + 3,8182.
    const TKDVList kdv = fis->KDVList();
    ASSERT_EQ(kdv.Count(), 1);
    EXPECT_EQ(kdv[0]->TaxableAmount(), M("38,1818"));
    EXPECT_EQ(kdv[0]->KDVTutari(), M("3,8182"));
}

// Allows a round-down of at most 5 and starts every case with one line of 101,37.
class YuvarlamaTest : public PromosyonTest {
protected:
    void SetUp() override
    {
        PromosyonTest::SetUp();
        IniWrite(app->file("Zentoria.ini"), "SETTINGS", "MAXYUVARLAMATUTARI", "5");
        ASSERT_TRUE(fis->AddRow(Satis("A", "1", "101,37", 10)));
    }
};

// The target 100 is reached by a -1,37 rounding. It is listed as a promotion and also written as
// the receipt's last row.
TEST_F(YuvarlamaTest, RoundsTheTotalDownToTheTarget)
{
    ASSERT_TRUE(fis->CalculateYuvarlama(M("100")));

    EXPECT_EQ(fis->ToplamTutar(), M("100"));
    EXPECT_EQ(promotions(), QStringList {"97 0 -1,37 YUVARLAMA 1,37"});
    // The rounding row is marked as a subtotal-level discount.
    auto* row = dynamic_cast<TIndirimRow*>(fis->LastRow());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->IndirimTipi(), "97");
    EXPECT_TRUE(row->IsAraToplam());
    EXPECT_EQ(row->Tutar(), M("-1,37"));
    // The subtotal key was pressed once on the way: one subtotal row of the unrounded amount.
    ASSERT_EQ(fis->Rows().Count(), 3);
    // The subtotal row sits between the sale line and the rounding row.
    auto* araToplam = dynamic_cast<TAraToplamRow*>(fis->Rows()[1]);
    ASSERT_NE(araToplam, nullptr);
    EXPECT_EQ(araToplam->Tutar(), M("101,37"));
}

// 10 % of 101,37 is 10,137, taken as 10,14, giving 91,23. Rounding to 90 adds 1,23. The second
// subtotal shows both as one discount of 10,14 + 1,23 = 11,37.
TEST_F(YuvarlamaTest, RoundedReceiptWithCustomerDiscountStaysAtTheTarget)
{
    customer("C001", "10");
    fis->SetMusteriKodu("C001");
    fis->applySubtotal();
    ASSERT_EQ(fis->ToplamTutar(), M("91,23"));  // 101.37 less 10.14

    ASSERT_TRUE(fis->CalculateYuvarlama(M("90")));
    ASSERT_EQ(fis->ToplamTutar(), M("90"));

    // The subtotal key folds the customer discount and the rounding into one discount row.
    fis->applySubtotal();
    EXPECT_EQ(fis->ToplamTutar(), M("90"));
    EXPECT_EQ(fis->IndirimTutar(), M("-11,37"));
}

// Paid as it stands after the round-down, before any second subtotal: the receipt's discount is
// the customer's and the rounding together, and the VAT groups come to what is paid.
TEST_F(YuvarlamaTest, ARoundingBesideACustomerDiscountIsPartOfTheReceiptDiscount)
{
    customer("C001", "10");
    fis->SetMusteriKodu("C001");
    fis->applySubtotal();
    ASSERT_TRUE(fis->CalculateYuvarlama(M("90")));
    ASSERT_EQ(fis->ToplamTutar(), M("90"));

    EXPECT_EQ(fis->IndirimTutar(), M("-11,37"));
    EXPECT_EQ(fis->LinesTotal(), M("101,37"));
    // Each VAT group's base plus its tax, added up and rounded to two places, must equal what is
    // paid.
    Currency vergiliToplam;
    const TKDVList kdv = fis->KDVList();
    for (int i = 0; i < kdv.Count(); ++i)
        vergiliToplam += kdv[i]->TaxableAmount() + kdv[i]->KDVTutari();
    EXPECT_EQ(RoundMoney(vergiliToplam, 2), M("90"));
}

// 95 is above the 91,23 already due, so only the customer discount stays.
TEST_F(YuvarlamaTest, TargetAlreadyReachedAddsNoRounding)
{
    customer("C001", "10");
    fis->SetMusteriKodu("C001");

    ASSERT_TRUE(fis->CalculateYuvarlama(M("95")));

    EXPECT_EQ(fis->ToplamTutar(), M("91,23"));
    EXPECT_EQ(promotions(), QStringList {"77 10 10,14 MUSTERI INDIRIMI"});
}

// With the limit at 1,5, the first rounding of 1,37 is allowed.
TEST_F(YuvarlamaTest, RoundingBeyondTheLimitKeepsTheEarlierOne)
{
    IniWrite(app->file("Zentoria.ini"), "SETTINGS", "MAXYUVARLAMATUTARI", "1,5");
    ASSERT_TRUE(fis->CalculateYuvarlama(M("100")));

    // 100.00 → 99.50 looks like 0.50 but is 1.87 below the unrounded total.
    EXPECT_FALSE(fis->CalculateYuvarlama(M("99,5")));

    // The refused round-down leaves the first rounding and its total untouched.
    EXPECT_EQ(fis->ToplamTutar(), M("100"));
    EXPECT_EQ(promotions(), QStringList {"97 0 -1,37 YUVARLAMA 1,37"});
}

// An empty limit turns rounding off entirely: the call fails and the total stays unrounded.
TEST_F(YuvarlamaTest, RoundingIsOffWithoutALimit)
{
    IniWrite(app->file("Zentoria.ini"), "SETTINGS", "MAXYUVARLAMATUTARI", "");
    EXPECT_FALSE(fis->CalculateYuvarlama(M("100")));
    EXPECT_EQ(fis->ToplamTutar(), M("101,37"));
}

}  // namespace

// The same tests over the database's demo data instead of the rows the helpers insert.
class DemoPromosyonTest : public PromosyonTest {
protected:
    bool withDemoData() const override { return true; }
};

// Seven at 300 come to 2100. The first demo discount is 10 % of that, 210, and customer C0002 adds
// a flat 25.
TEST_F(DemoPromosyonTest, DemoRestaurantGivesItsReceiptDiscounts)
{
    ASSERT_TRUE(fis->AddRow(Satis("ADANA", "7", "300", 10, 501)));
    fis->SetMusteriKodu("C0002");

    fis->CalculatePromosyon();

    EXPECT_EQ(promotions(), (QStringList {"10 10 210 BÜYÜK HESAP İNDİRİMİ", "10 0 25 MÜŞTERİ KARTI İNDİRİMİ"}));
}
