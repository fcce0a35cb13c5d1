// Receipt rows: sign conventions, quantity and portion changes, what adding a row shows, and
// the row-level operations of the receipt.
#include "ReceiptTestSupport.h"

#include "platform/IniFile.h"

#include <functional>

namespace {

using FisRowsTest = ReceiptTest;

TEST_F(FisRowsTest, PaymentRowsStoreAmountsNegated)
{
    // Each case gives a currency, the amount, the foreign amount, and the stored amount and
    // foreign amount the row should hold.
    const struct {
        const char* doviz;
        const char* tutar;
        const char* dovizTutari;
        const char* expectedTutar;
        const char* expectedDoviz;
    } cases[] = {
        {"TL", "100", "0", "-100", "-100"},  // no foreign amount: it takes the amount
        {"EUR", "105", "3", "-105", "-3"},
    };
    for (const auto& c : cases) {
        // The constructor takes the change as its third argument, the currency code as its sixth
        // and the foreign amount as its last. A zero foreign amount is replaced by the amount, so
        // TL 100 stores -100 for both, while EUR 105 with 3 stores -105 and -3.
        const TOdemeRow row(0, M(c.tutar), M("5"), QString(), QString(), c.doviz, M("35"), M(c.dovizTutari));
        EXPECT_EQ(row.Tutar(), M(c.expectedTutar)) << c.doviz;
        EXPECT_EQ(row.DovizTutari(), M(c.expectedDoviz)) << c.doviz;
        EXPECT_EQ(row.ParaUstu(), M("5")) << "change is kept as given";
    }
}

// A line set up with quantity, portion, portion price, an optional option price, and a discount
// percentage and amount. The case then gives the new quantity and the line, option and discount
// amounts expected after the change. Money strings use a comma as the decimal mark.
struct MiktarCase {
    const char* name;
    const char* miktar;
    const char* porsiyon;
    const char* porsiyonFiyati;
    double ozellikFiyati;  // 0: no option
    int indirimYuzde;
    const char* indirimTutar;
    const char* yeniMiktar;
    const char* tutar;
    const char* ozellik;
    const char* indirim;
};

// Traces at unit price 12,35. Case 1: 1 × 12,35 with 10% gives -1,235, rounded to -1,24. Case 2:
// -5 at quantity 2 becomes -5 / 2 × 3 = -7,5. Case 3: from quantity 0 the discount goes -5 × 2 ×
// 1,5 = -15, and the line is 2 × 1,5 × 12,35 = 37,05. Case 5: 10% of 37,05 + 7,5 is 4,455, giving
// -4,46.
const MiktarCase miktarCases[] = {
    {"percentage discount is taken again and rounded", "2", "1", "0", 0, 10, "-2,47", "1", "12,35", "0", "-1,24"},
    {"amount discount follows the quantity", "2", "1", "0", 0, 0, "-5", "3", "37,05", "0", "-7,5"},
    {"amount discount from quantity zero uses the portion", "0", "1,5", "0", 0, 0, "-5", "2", "37,05", "0", "-15"},
    {"portion price line is quantity times price", "1", "1", "8", 0, 0, "0", "3", "37,05", "0", "0"},
    {"options follow quantity and portion", "2", "1", "0", 2.5, 10, "-3", "3", "37,05", "7,5", "-4,46"},
    {"quantity zero keeps an amount discount", "2", "1", "0", 0, 0, "-5", "0", "0", "0", "-5"},
};

TEST_F(FisRowsTest, QuantityChangeRecomputesLineOptionsAndDiscount)
{
    for (const MiktarCase& c : miktarCases) {
        SCOPED_TRACE(c.name);
        // The line belongs to no receipt, so the unique_ptr frees it. The string arguments are
        // name, quantity and unit price.
        std::unique_ptr<TSatisRow> line(Satis("KÖFTE", c.miktar, "12,35", 10));
        line->SetPorsiyon(M(c.porsiyon));
        line->SetPorsiyonFiyati(M(c.porsiyonFiyati));
        if (c.ozellikFiyati != 0)
            line->AddOzellik(new TOzellikRow(line.get(), 7, "ACILI", c.ozellikFiyati, 0, false));
        line->IndirimRow()->SetYuzde(c.indirimYuzde);
        line->IndirimRow()->SetTutar(M(c.indirimTutar));

        // The single step under test; everything checked below must follow from this one setter.
        line->SetMiktar(M(c.yeniMiktar));

        EXPECT_EQ(line->Miktar(), M(c.yeniMiktar));
        // A portion price line is priced by its unit price alone; others by quantity × portion.
        EXPECT_EQ(line->GetTutar(), M(c.tutar));
        if (c.ozellikFiyati != 0) {
            EXPECT_EQ(line->Ozellikler().front()->Tutar(), M(c.ozellik));
        }
        EXPECT_EQ(line->IndirimRow()->Tutar(), M(c.indirim));
    }
}

// A line set up with quantity, old portion, portion price and discount. The case then gives the
// new portion and the line and discount amounts expected at unit price 10.
struct PorsiyonCase {
    const char* name;
    const char* miktar;
    const char* eskiPorsiyon;
    const char* porsiyonFiyati;
    int indirimYuzde;
    const char* indirimTutar;
    const char* yeniPorsiyon;
    const char* tutar;
    const char* indirim;
};

const PorsiyonCase porsiyonCases[] = {
    {"amount discount follows the portion", "2", "1", "0", 0, "-4", "1,5", "30", "-6"},
    {"no earlier portion: the discount is not divided by zero", "2", "0", "0", 0, "-4", "1", "20", "-4"},
    {"percentage discount of a half portion", "1", "1", "0", 10, "-1", "0,5", "5", "-0,5"},
    {"portion price replaces quantity times price", "2", "1", "15", 0, "0", "0,5", "30", "0"},
    {"below-zero quantity scales an amount discount by both factors", "-1", "0,5", "0", 0, "-4", "1", "-10", "-4"},
};

// A line whose amount is below zero: a quantity change keeps its percentage discount a
// reduction (negative), where a portion change lets it follow the line's sign.
TEST_F(FisRowsTest, OnANegativeLineOnlyAQuantityChangeKeepsTheDiscountNegative)
{
    const struct {
        const char* name;
        // Each case applies one change to a line of quantity 1 at -10 with a 10% discount.
        std::function<void(TSatisRow&)> change;
        const char* tutar;
        const char* indirim;
    } cases[] = {
        {"quantity 2", [](TSatisRow& line) { line.SetMiktar(M("2")); }, "-20", "-2"},
        {"half portion", [](TSatisRow& line) { line.SetPorsiyon(M("0,5")); }, "-5", "0,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A line priced below zero, so its amount is negative before any change.
        std::unique_ptr<TSatisRow> line(Satis("İADE", "1", "-10", 10));
        line->IndirimRow()->SetYuzde(10);
        // Quantity 2 gives -20 with the discount kept at -2. Half a portion gives -5 with the
        // discount at +0,5, following the line's sign.
        c.change(*line);
        EXPECT_EQ(line->GetTutar(), M(c.tutar));
        EXPECT_EQ(line->IndirimRow()->Tutar(), M(c.indirim));
    }
}

TEST_F(FisRowsTest, PortionChangeRecomputesLineAndDiscount)
{
    for (const PorsiyonCase& c : porsiyonCases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TSatisRow> line(Satis("PİLAV", c.miktar, "10", 10));
        // The old portion and the discount are set before the change, so the discount is rescaled
        // from them.
        line->SetPorsiyon(M(c.eskiPorsiyon));
        line->SetPorsiyonFiyati(M(c.porsiyonFiyati));
        line->IndirimRow()->SetYuzde(c.indirimYuzde);
        line->IndirimRow()->SetTutar(M(c.indirimTutar));

        line->SetPorsiyon(M(c.yeniPorsiyon));

        EXPECT_EQ(line->Porsiyon(), M(c.yeniPorsiyon));
        EXPECT_EQ(line->GetTutar(), M(c.tutar));
        EXPECT_EQ(line->IndirimRow()->Tutar(), M(c.indirim));
    }
}

TEST_F(FisRowsTest, ComplimentaryLineAndItsOptionsReadZero)
{
    // The line is 2 × 15 = 30. The option adds 4, which is why the undiscounted amount reads 34
    // before the line is made complimentary.
    std::unique_ptr<TSatisRow> line(Satis("ÇAY", "2", "15", 10));
    auto* ozellik = new TOzellikRow(line.get(), 1, "LİMON", 2.0, 4.0, false);
    line->AddOzellik(ozellik);
    EXPECT_EQ(line->IndirimsizTutar(), M("34"));

    // Once complimentary, every amount of the line and of its options reads zero, the undiscounted
    // amount included.
    line->SetIsIkram(true);

    EXPECT_EQ(line->Tutar(), Currency());
    EXPECT_EQ(ozellik->Tutar(), Currency());
    EXPECT_EQ(line->OzellikTutar(), Currency());
    EXPECT_EQ(line->OzellikToplamFiyat(), Currency());
    EXPECT_EQ(line->ToplamTutar(), Currency());
    EXPECT_EQ(line->IndirimsizTutar(), Currency());
}

TEST_F(FisRowsTest, NewLineHasItsOwnEmptyDiscountAndSurcharge)
{
    // A fresh line owns its own discount and surcharge rows, both zero, and the discount points
    // back to the line. Portion starts at 1 and the order time is set. The status text reads
    // BEKLİYOR until SetDurumu(7), which gives an empty text.
    std::unique_ptr<TSatisRow> line(Satis("SU", "1", "5", 1));
    ASSERT_NE(line->IndirimRow(), nullptr);
    ASSERT_NE(line->ArttirimRow(), nullptr);
    EXPECT_EQ(line->IndirimRow()->SatisRow(), line.get());
    EXPECT_EQ(line->IndirimRow()->Tutar(), Currency());
    EXPECT_FALSE(line->IndirimRow()->IsAraToplam());
    EXPECT_EQ(line->ArttirimRow()->Tutar(), Currency());
    EXPECT_EQ(line->Porsiyon(), Currency(1));
    EXPECT_TRUE(line->SiparisZamani().isValid());
    EXPECT_EQ(line->DurumAciklama(), "BEKLİYOR");
    line->SetDurumu(7);
    EXPECT_EQ(line->DurumAciklama(), "");
}

// Builds one row and gives what adding it should show: the list caption (empty means no list
// item), the status column and the message line sent to the screen.
struct ShownCase {
    const char* name;
    std::function<TRow*()> make;
    QString caption;  // empty: no list item
    QString status;
    QString message;
};

TEST_F(FisRowsTest, AddRowShowsEachKindOfRow)
{
    useScreen();
    // Payment type 1 takes its caption from Program.ini KREDI/ADI1, which the card payment case
    // expects as "KREDİ KARTI".
    IniWrite(app->file("Program.ini"), "KREDI", "ADI1", "KREDİ KARTI");
    // Köfte goes in first at quantity 2 and portion 1,5, so the option case has a line to attach
    // to. Its caption, 2 × 1,5 × 10 = 30, is checked after the loop.
    auto* kofte = Satis("KÖFTE", "2", "10", 10);
    kofte->SetPorsiyon(M("1,5"));
    ASSERT_TRUE(fis->AddRow(kofte));

    const ShownCase cases[] = {
        {"sale line", [] { return Satis("AYRAN", "2", "7,5", 10); }, "2 X AYRAN                  15,00", "SATIŞ",
         "AYRAN|2 ADET         15,00"},
        {"complimentary line",
         [] {
             auto* cay = Satis("ÇAY", "1", "15", 10);
             cay->SetIsIkram(true);
             return cay;
         },
         "1 X ÇAY                     0,00", "İKRAM", "ÇAY|1 ADET          0,00"},
        {"voided line",
         [] {
             auto* su = Satis("SU", "1", "5", 1);
             su->SetIsIptal(true);
             return su;
         },
         "1 X SU                      5,00", "İPTAL", "SU|1 ADET          5,00"},
        {"weighed line with four decimals shows money in two", [] { return Satis("PEYNİR", "0,375", "33,3", 1); },
         "0,375 X PEYNİR             12,49", "SATIŞ", "PEYNİR|0,375 ADET     12,49"},
        {"long name is cut to 16", [] { return Satis("KARIŞIK IZGARA TABAĞI", "1", "1234,5", 10); },
         "1 X KARIŞIK IZGARA T    1.234,50", "SATIŞ", "KARIŞIK IZGARA TABAĞI|1 ADET      1.234,50"},
        {"option of a line with portion",
         [kofte] {
             // An option adds no list item. The message shows the köfte's new total, 30 + 3 = 33.
             auto* acili = new TOzellikRow(kofte, 3, "ACILI", 1.0, 3.0, false);
             kofte->AddOzellik(acili);
             return acili;
         },
         "", "", "KÖFTE|2(1,5)ADET     33,00"},
        {"cash payment", [] { return new TOdemeRow(0, M("150"), M("0"), "", "", "TL", M("1"), M("0")); },
         "NAKİT ÖDEME               150,00", "ODEME", "NAKİT ÖDEME|              150,00"},
        {"card payment", [] { return new TOdemeRow(1, M("40"), M("0"), "", "", "TL", M("1"), M("0")); },
         "KREDİ KARTI                40,00", "ODEME", "KREDİ KARTI|               40,00"},
        {"foreign cash", [] { return new TOdemeRow(0, M("105"), M("5"), "", "", "EUR", M("35"), M("3")); },
         "EUR 3,00                  105,00", "ODEME", "EUR 3,00|              105,00"},
        {"discount", [] { return new TIndirimRow(nullptr, "", true, 0, M("-4,5")); },
         "İNDİRİM TUTARI             -4,50", "INDRM", "İNDİRİM TUTARI|               -4,50"},
        {"surcharge", [] { return new TArttirimRow(0, true, 0, M("5")); }, "ARTTIRIM TUTARI             5,00", "ARTRM",
         "ARTTIRIM TUTARI|                5,00"},
        {"subtotal", [] { return new TAraToplamRow(M("1234,5")); }, "ARA TOPLAM              1.234,50", "ARTOP",
         "ARA TOPLAM|            1.234,50"},
        {"total", [] { return new TToplamRow(M("99")); }, "TOPLAM                     99,00", "TOPLM",
         "TOPLAM|               99,00"},
        {"VAT total", [] { return new TKDVToplamRow(M("16,5")); }, "TOPKDV                     16,50", "KDVTO",
         "TOPKDV|               16,50"},
        {"change", [] { return new TParaUstuRow(M("29,5"), "TL", M("1")); }, "PARA ÜSTÜ                  29,50",
         "PUSTU", "PARA ÜSTÜ|               29,50"},
        {"stock-count line", [] { return new TSayimRow("869", "UN", "KG", 2.5); }, "", "", "|"},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Item count and barcode-reset count are taken before each row, so every case is checked
        // on its own effect.
        const size_t itemsBefore = view.items.size();
        const int resetsBefore = screen.barkodResets;
        TRow* row = c.make();

        ASSERT_TRUE(fis->AddRow(row));

        // The new row's number is its index in the receipt, here the last one.
        EXPECT_EQ(row->SatirNo(), fis->Rows().Count() - 1);
        // Only rows that produce a caption add a list item, and the list then scrolls to that
        // newest item.
        if (c.caption.isEmpty()) {
            EXPECT_EQ(view.items.size(), itemsBefore);
        } else {
            ASSERT_EQ(view.items.size(), itemsBefore + 1);
            EXPECT_EQ(view.items.back().caption, c.caption);
            EXPECT_EQ(view.items.back().status, c.status);
            EXPECT_EQ(view.items.back().row, row);
            EXPECT_EQ(view.visible, int(view.items.size()) - 1);
        }
        // Every added row sends its message, pushes the subtotal to the screen, saves the parked
        // receipt with false and resets the barcode field once. This holds even for a stock-count
        // row with an empty message "|".
        EXPECT_EQ(screen.messages.back(), c.message);
        EXPECT_EQ(screen.toplamTutar, fis->AraToplam());
        EXPECT_EQ(screen.askiSaves.back(), false);
        EXPECT_EQ(screen.barkodResets, resetsBefore + 1);
    }
    EXPECT_EQ(view.items.front().caption, "2(1,5)XKÖFTE               30,00");
}

TEST_F(FisRowsTest, StockTrackingShowsStockLeftAsStatus)
{
    useScreen();
    // With stock tracking on, a sale line's status shows the stock left instead of SATIŞ.
    screen.depoGiris = true;
    screen.stokKalan = 12.5;
    ASSERT_TRUE(fis->AddRow(Satis("UN", "1", "20", 1)));
    EXPECT_EQ(view.items.back().status, "12,5");
}

TEST_F(FisRowsTest, ReceiptOfAnotherFormDoesNotTouchTheSalesScreen)
{
    useScreen();
    screen.depoGiris = true;
    screen.stokKalan = 7;
    RecordingListView otherView;
    // A receipt with its own list view, alive next to the sales screen's receipt.
    TFis other(&otherView);
    ASSERT_TRUE(other.AddRow(Satis("SU", "1", "5", 1)));
    other.SetBelgeTipi(1);
    other.SetMusteriKodu("C1");
    other.CalculatePromosyon();

    ASSERT_EQ(otherView.items.size(), 1u);
    // Stock tracking is a setting of the sales screen, so this receipt shows SATIŞ despite
    // depoGiris. None of its adds, type or customer changes, or promotion runs reach the screen.
    EXPECT_EQ(otherView.items[0].status, "SATIŞ") << "no stock of the sales screen's settings";
    EXPECT_TRUE(screen.messages.isEmpty());
    EXPECT_EQ(screen.barkodResets, 0);
    EXPECT_TRUE(screen.belgeTipiCaption.isEmpty());
    EXPECT_EQ(screen.cariBakiyeRefreshes, 0);
    EXPECT_TRUE(screen.askiSaves.isEmpty());
    EXPECT_EQ(screen.liveCopyHeaders, 0);

    // The sales screen's own receipt, alive beside it, still reaches the screen.
    ASSERT_TRUE(fis->AddRow(Satis("UN", "1", "20", 1)));
    EXPECT_EQ(view.items.back().status, "7");
    EXPECT_EQ(screen.messages.size(), 1);
}

TEST_F(FisRowsTest, DocumentTypeSetsItsCaption)
{
    useScreen();
    const struct {
        int tip;
        const char* caption;
    } cases[] = {
        {0, "FİŞ"},        {1, "FATURA"},   {2, "İADE"},  {3, "İPTAL"},   {4, "KASA GİRİŞ"},
        {5, "KASA ÇIKIŞ"}, {6, "TAHSİLAT"}, {7, "ÖDEME"}, {9, "ADİSYON"}, {8, "ADİSYON"},  // 8 keeps the caption it had
    };
    for (const auto& c : cases) {
        fis->SetBelgeTipi(c.tip);
        EXPECT_EQ(fis->BelgeTipi(), c.tip);
        EXPECT_EQ(screen.belgeTipiCaption, QString::fromUtf8(c.caption)) << c.tip;
    }
    fis->SetMusteriKodu("M001");
    EXPECT_EQ(fis->MusteriKodu(), "M001");
    // Setting the customer code refreshes the customer balance once.
    EXPECT_EQ(screen.cariBakiyeRefreshes, 1);
}

TEST_F(FisRowsTest, PriceTypeComesFromSettings)
{
    // A missing key or a non-numeric value falls back to 2. A fresh receipt is built after each
    // write, so it reads the new value.
    EXPECT_EQ(fis->FiyatTipID(), 2) << "missing key";
    IniWrite(app->file("Zentoria.ini"), "SETTINGS", "FIYATTIPID1", "x");
    EXPECT_EQ(TFis().FiyatTipID(), 2) << "not a number";
    IniWrite(app->file("Zentoria.ini"), "SETTINGS", "FIYATTIPID1", "5");
    EXPECT_EQ(TFis().FiyatTipID(), 5);
}

TEST_F(FisRowsTest, FindSatisRowWantsExactQuantityAndPrefersTheLatest)
{
    // An empty receipt has no last row and finds no line.
    EXPECT_EQ(fis->LastRow(), nullptr);
    EXPECT_EQ(fis->FindSatisRow(5, Currency(1)), nullptr);
    // The last argument of Satis is the PLU that FindSatisRow matches on.
    TSatisRow* first = Satis("A", "1", "10", 10, 5);
    TSatisRow* other = Satis("B", "1", "10", 10, 6);
    TSatisRow* latest = Satis("A", "1", "10", 10, 5);
    TSatisRow* half = Satis("A", "0,5", "10", 10, 5);
    for (TRow* row :
         {static_cast<TRow*>(first), static_cast<TRow*>(other), static_cast<TRow*>(latest), static_cast<TRow*>(half)})
        ASSERT_TRUE(fis->AddRow(row));

    // The quantity must match exactly. Of the two PLU 5 lines at quantity 1, the one added later
    // is returned.
    EXPECT_EQ(fis->FindSatisRow(5, Currency(1)), latest);
    EXPECT_EQ(fis->FindSatisRow(5, M("0,5")), half);
    EXPECT_EQ(fis->FindSatisRow(5, M("2")), nullptr);
    EXPECT_EQ(fis->LastRow(), half);
}

TEST_F(FisRowsTest, SaleLineQueriesSkipVoidedLinesWhereTheySay)
{
    TSatisRow* a = Satis("A", "1", "10", 10);
    TSatisRow* voided = Satis("B", "1", "10", 10);
    TSatisRow* c = Satis("C", "1", "10", 10);
    voided->SetIsIptal(true);
    for (TRow* row : {static_cast<TRow*>(a), static_cast<TRow*>(voided), static_cast<TRow*>(c)})
        ASSERT_TRUE(fis->AddRow(row));
    ASSERT_TRUE(fis->AddRow(new TOdemeRow(0, M("20"), Currency(), "", "", "TL", Currency(1), Currency())));

    // The voided line is left out of the sale-line count and list. The payment row makes IsOdeme
    // true.
    EXPECT_EQ(fis->SatisRowCount(), 2);
    EXPECT_EQ(fis->SatisRows(), (QList<TSatisRow*> {a, c}));
    EXPECT_EQ(fis->OdemeRows().size(), 1);
    EXPECT_TRUE(fis->IsOdeme());
    // The position counts voided lines; a line that is no longer in its receipt gets the count.
    EXPECT_EQ(c->SatisRowIndex(), 2);
    TSatisRow* outside = Satis("D", "1", "1", 1);
    ASSERT_TRUE(fis->AddRow(outside));
    fis->Rows().Remove(outside);
    EXPECT_EQ(outside->SatisRowIndex(), 3);
    // A line of no receipt has no position.
    std::unique_ptr<TSatisRow> loose(Satis("E", "1", "1", 1));
    // A line never added to a receipt reports position 0.
    EXPECT_EQ(loose->SatisRowIndex(), 0);
}

TEST_F(FisRowsTest, DeleteAraToplamIndirimKeepsTheSubtotal)
{
    fis->SetTicketTutar(M("25"));
    TSatisRow* line = Satis("A", "1", "100", 10);
    auto* araToplam = new TAraToplamRow(M("100"));
    for (TRow* row : {static_cast<TRow*>(line), static_cast<TRow*>(araToplam),
                      static_cast<TRow*>(new TIndirimRow(nullptr, "", true, 0, M("-10"))),
                      static_cast<TRow*>(new TArttirimRow(0, true, 0, M("3"))),
                      static_cast<TRow*>(new TToplamRow(M("93"))), static_cast<TRow*>(new TKDVToplamRow(M("8"))),
                      static_cast<TRow*>(new TParaUstuRow(M("7"), "TL", Currency(1)))})
        ASSERT_TRUE(fis->AddRow(row));
    // A receipt discount that the list no longer shows still has to go.
    fis->Rows().Add(new TIndirimRow(nullptr, "", true, 0, M("-2")));

    // Every row after the subtotal goes, including the discount the list never showed. The ticket
    // amount is reset and the total falls back to the subtotal's 100.
    fis->DeleteAraToplamIndirim();

    ASSERT_EQ(fis->Rows().Count(), 2);
    EXPECT_EQ(fis->Rows()[0], line);
    EXPECT_EQ(fis->Rows()[1], araToplam);
    ASSERT_EQ(view.items.size(), 2u);
    EXPECT_EQ(view.items[1].row, araToplam);
    EXPECT_EQ(fis->TicketTutar(), Currency());
    EXPECT_FALSE(fis->IsAraToplamIndirim());
    EXPECT_EQ(fis->ToplamTutar(), M("100"));
}

TEST_F(FisRowsTest, ClearOdemeRowsLeavesTheListAndTheRowsAlive)
{
    ASSERT_TRUE(fis->AddRow(Satis("A", "1", "100", 10)));
    auto* odeme = new TOdemeRow(0, M("60"), Currency(), "", "", "TL", Currency(1), Currency());
    ASSERT_TRUE(fis->AddRow(odeme));

    // The payment leaves the receipt's payment state, so the subtotal stays 100. Its list item and
    // row object remain and can still be read, with the amount stored negated as -60.
    fis->ClearOdemeRows();

    EXPECT_FALSE(fis->IsOdeme());
    EXPECT_EQ(fis->AraToplam(), M("100"));
    ASSERT_EQ(view.items.size(), 2u);
    EXPECT_EQ(view.items[1].row->Tutar(), M("-60")) << "the row taken out lives as long as the receipt";
}

TEST_F(FisRowsTest, DeviceRowHookStopsSendingForFileAndNetworkDevices)
{
    const struct {
        const char* kasaTipi;
        bool sending;
    } cases[] = {{"0", true}, {"1", true}, {"2", false}, {"5", false}};
    // KASATIP 0 and 1 keep POS sending on after a row is added; 2 and 5 turn it off.
    for (const auto& c : cases) {
        IniWrite(app->file("Zentoria.ini"), "SETTINGS", "KASATIP", c.kasaTipi);
        TFis receipt;
        receipt.SetPosSending(true);
        ASSERT_TRUE(receipt.AddRow(Satis("A", "1", "1", 1)));
        EXPECT_EQ(receipt.PosSending(), c.sending) << c.kasaTipi;
    }
}

TEST_F(FisRowsTest, IsTartiliAsksTheProduct)
{
    // IsTartili reads TARTILI for the line's PLU: 'E' gives true, 'H' gives false, and a PLU with
    // no product row (999) gives false.
    dmdPrj->connDB.execute("INSERT INTO TBL_STOK_MAIN (STOKKODU, PLUNO, TARTILI) VALUES ('PEYNIR', 301, 'E'), "
                           "('SU', 302, 'H')");
    const struct {
        int plu;
        bool tartili;
    } cases[] = {{301, true}, {302, false}, {999, false}};
    for (const auto& c : cases) {
        std::unique_ptr<TSatisRow> line(Satis("X", "1", "1", 1, c.plu));
        EXPECT_EQ(line->IsTartili(), c.tartili) << c.plu;
    }
}

// Every dot becomes a comma as text, with no number parsing, so "1.234.5" gives "1,234,5".
TEST_F(FisRowsTest, NoktaVirgulReplace) { EXPECT_EQ(TFis::NoktaVirgulReplace("1.234.5"), "1,234,5"); }

}  // namespace
