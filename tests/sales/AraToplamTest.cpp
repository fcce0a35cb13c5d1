// The subtotal key: it replaces the receipt-level rows with one subtotal row and one discount
// row that carries every receipt-level promotion.
#include "ReceiptTestSupport.h"

namespace {

class AraToplamTest : public ReceiptTest {
protected:
    void SetUp() override
    {
        ReceiptTest::SetUp();
        useScreen();
    }

    // The kinds of the rows in order: S sale line, A subtotal, D receipt discount, d line
    // discount, R receipt surcharge, O payment.
    QString shape() const
    {
        QString kinds;
        for (TRow* row : fis->Rows()) {
            if (dynamic_cast<TSatisRow*>(row))
                kinds += 'S';
            else if (dynamic_cast<TAraToplamRow*>(row))
                kinds += 'A';
            else if (auto* indirim = dynamic_cast<TIndirimRow*>(row))
                kinds += indirim->IsAraToplam() ? 'D' : 'd';
            else if (dynamic_cast<TArttirimRow*>(row))
                kinds += 'R';
            else if (dynamic_cast<TOdemeRow*>(row))
                kinds += 'O';
        }
        return kinds;
    }
};

TEST_F(AraToplamTest, EmptyReceiptIsLeftAlone)
{
    fis->applySubtotal();

    EXPECT_TRUE(fis->Rows().isEmpty());
    EXPECT_TRUE(view.items.empty());
    EXPECT_TRUE(screen.messages.isEmpty());
    EXPECT_EQ(screen.liveCopyHeaders, 0);
}

TEST_F(AraToplamTest, SubtotalShowsTheAmountDue)
{
    ASSERT_TRUE(fis->AddRow(Satis("KÖFTE", "2", "60", 10)));
    ASSERT_TRUE(fis->AddRow(new TOdemeRow(0, M("30"), Currency(), "", "", "TL", Currency(1), Currency())));

    fis->applySubtotal();

    EXPECT_EQ(shape(), "SOA");
    EXPECT_EQ(fis->LastRow()->Tutar(), M("90"));
    EXPECT_EQ(view.items.back().caption, "ARA TOPLAM                 90,00");
    EXPECT_EQ(screen.messages.back(), "ARA TOPLAM|               90,00");
    EXPECT_EQ(screen.toplamTutar, M("90"));
    EXPECT_EQ(screen.liveCopyHeaders, 1) << "the promotions were recomputed";
}

TEST_F(AraToplamTest, ReceiptLevelPromotionsBecomeOneDiscountRow)
{
    TSatisRow* line = Satis("PİDE", "1", "200", 10);
    ASSERT_TRUE(fis->AddRow(line));
    ASSERT_TRUE(fis->addLineDiscount(line, new TIndirimRow(line, "04", false, 0, M("-3"))));
    fis->PromosyonList().AddPromosyon("04", Currency(), M("-3"), "MANUEL İNDİRİM 3,00", line);
    fis->PromosyonList().AddPromosyon("06", Currency(10), M("19,7"), "MANUEL İNDİRİM 19,70", nullptr);
    fis->PromosyonList().AddPromosyon("08", Currency(), M("5"), "MANUEL İNDİRİM 5,00", nullptr);

    fis->applySubtotal();

    // The line discount stays with its line; "06" and "08" add up under the subtotal.
    EXPECT_EQ(shape(), "SdAD");
    auto* indirim = dynamic_cast<TIndirimRow*>(fis->LastRow());
    ASSERT_NE(indirim, nullptr);
    EXPECT_EQ(indirim->Tutar(), M("-24,7"));
    EXPECT_EQ(indirim->SatisRow(), nullptr);
    EXPECT_EQ(indirim->IndirimTipi(), "");
    EXPECT_EQ(indirim->Yuzde(), 0);
    EXPECT_EQ(fis->ToplamTutar(), M("172,3"));
    EXPECT_EQ(screen.toplamTutar, M("172,3"));
    EXPECT_EQ(screen.messages.back(), "İNDİRİM TUTARI|              -24,70");
}

TEST_F(AraToplamTest, PressingTwiceKeepsOneSubtotalAndOneDiscount)
{
    ASSERT_TRUE(fis->AddRow(Satis("PİDE", "1", "200", 10)));
    fis->PromosyonList().AddPromosyon("08", Currency(), M("5"), "MANUEL İNDİRİM 5,00", nullptr);

    fis->applySubtotal();
    fis->applySubtotal();

    EXPECT_EQ(shape(), "SAD");
    EXPECT_EQ(fis->ToplamTutar(), M("195"));
    EXPECT_EQ(view.items.size(), 3u) << "the list shows only the rows the receipt still has";
}

TEST_F(AraToplamTest, ReceiptSurchargeWithoutDiscountStays)
{
    ASSERT_TRUE(fis->AddRow(Satis("PİDE", "1", "100", 10)));
    ASSERT_TRUE(fis->AddRow(new TAraToplamRow(M("100"))));
    ASSERT_TRUE(fis->AddRow(new TArttirimRow(0, true, 10, M("10"))));

    fis->applySubtotal();

    EXPECT_EQ(shape(), "SARA");
    EXPECT_EQ(fis->LastRow()->Tutar(), M("110"));
    EXPECT_EQ(fis->ToplamTutar(), M("110"));
}

TEST_F(AraToplamTest, ReceiptWithoutScreenRunsTheSameKey)
{
    TFis bill;
    ASSERT_TRUE(bill.AddRow(Satis("PİDE", "1", "200", 10)));
    bill.PromosyonList().AddPromosyon("08", Currency(), M("5"), "MANUEL İNDİRİM 5,00", nullptr);

    bill.applySubtotal();

    EXPECT_EQ(bill.Rows().Count(), 3);
    EXPECT_EQ(bill.IndirimTutar(), M("-5"));
    EXPECT_EQ(bill.ToplamTutar(), M("195"));
    EXPECT_TRUE(screen.messages.isEmpty());
    EXPECT_EQ(screen.liveCopyHeaders, 0);
}

}  // namespace
