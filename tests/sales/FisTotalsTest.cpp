// Receipt totals, VAT groups, line shares and payment-kind tests, checked against receipts
// worked out by hand.
#include "ReceiptTestSupport.h"

#include "platform/IniFile.h"

#include <QFile>

#include <functional>

namespace {

struct Grup {
    const char* oran;
    const char* tutar;
    const char* matrah;
    const char* kdv;
};

struct WorkedReceipt {
    const char* name;
    std::function<void(TFis&)> build;
    const char* toplamTutar;
    const char* araToplam;
    const char* indirimTutar;
    const char* arttirimTutar;
    const char* paraUstu;
    const char* nakit;
    const char* kredi;
    const char* satirIndirim;
    const char* hamTutar;
    std::vector<Grup> gruplar;
    const char* kdvToplami;
    const char* kdvMatrahi;
    std::vector<const char*> indirimPaylari;  // AraTopIndTutari per live line
    std::vector<const char*> arttirimPaylari;  // AraTopArtTutari per live line
};

// Keeps the test list readable: a case is named, not dumped byte by byte.
void PrintTo(const WorkedReceipt& receipt, std::ostream* os) { *os << receipt.name; }

void Add(TFis& fis, TRow* row) { ASSERT_TRUE(fis.AddRow(row)); }

TOdemeRow* Nakit(const char* tutar, const char* paraUstu = "0")
{
    return new TOdemeRow(0, M(tutar), M(paraUstu), "", "", "TL", Currency(1), Currency());
}

// 2 × 50.00 at 20 %, 30.00 at 10 %, 3 × 10.00 at 1 %, receipt discount 16.00:
// total 144.00, r = 16 / 160 = 0.1000;
// 20 %: net 90, base 90 / 1.2 = 75, VAT 15; 10 %: net 27, base 24.5455, VAT 2.4545;
// 1 %: net 27, base 26.7327, VAT 0.2673. Rounded VAT 15 + 2.45 + 0.27 = 17.72; bases 126.28.
// Shares of the discount: 16 × amount / 160.
void MixedRatesWithReceiptDiscount(TFis& fis)
{
    Add(fis, Satis("IZGARA", "2", "50", 20));
    Add(fis, Satis("PİLAV", "1", "30", 10));
    Add(fis, Satis("EKMEK", "3", "10", 1));
    Add(fis, new TAraToplamRow(M("160")));
    Add(fis, new TIndirimRow(nullptr, "06", true, 10, M("-16")));
}

// 40.00 at 10 % with an option of 5.00 and a 10 % line discount of 4.50; 2 × 25.00 at 20 %
// in portion 1.5 (75.00) with a line surcharge of 5.00; a complimentary 60.00 at 20 %; a voided
// 80.00 at 10 % with its own discount of 8.00; cash 150.00 with 29.50 change.
// Total 40 + 5 − 4.5 + 75 + 5 = 120.50; due 120.50 − 150 = −29.50.
// 10 %: group amount 40.50, net the same (the option is taxed, as the fiscal device is sent it),
// base 36.8182, VAT 3.6818. 20 %: amount and net 80 + 0 (the line surcharge is taxed too), base
// 66.6667, VAT 13.3333. Rounded VAT 3.68 + 13.33 = 17.01, bases 103.49: 120.50 together.
// Line discounts 4.50 + 8.00 (voided lines count there).
// VAT-free amount: 45 / 1.1 = 40.9091 + 75 / 1.2 = 62.5 + 0 = 103.4091.
void LineEditsOptionsPortionsVoidsAndChange(TFis& fis)
{
    TSatisRow* corba = Satis("ÇORBA", "1", "40", 10);
    corba->AddOzellik(new TOzellikRow(corba, 1, "EKSTRA", 5.0, 5.0, false));
    Add(fis, corba);
    ASSERT_TRUE(fis.addLineDiscount(corba, new TIndirimRow(corba, "02", false, 10, M("-4,5"))));

    TSatisRow* kofte = Satis("KÖFTE", "2", "25", 20);
    kofte->SetPorsiyon(M("1,5"));
    Add(fis, kofte);
    ASSERT_TRUE(fis.addLineSurcharge(kofte, new TArttirimRow(0, false, 0, M("5"))));

    TSatisRow* tatli = Satis("TATLI", "1", "60", 20);
    tatli->SetIsIkram(true);
    Add(fis, tatli);

    TSatisRow* iptal = Satis("KEBAP", "1", "80", 10);
    Add(fis, iptal);
    ASSERT_TRUE(fis.addLineDiscount(iptal, new TIndirimRow(iptal, "04", false, 0, M("-8"))));
    iptal->SetIsIptal(true);

    Add(fis, Nakit("150", "29,5"));
    Add(fis, new TParaUstuRow(M("29,5"), "TL", Currency(1)));
}

// 100.00 at 20 % paid with 3 EUR at 35.00 (105.00 TL), 5.00 change.
void ForeignCurrencyWithChange(TFis& fis)
{
    Add(fis, Satis("MANTI", "1", "100", 20));
    Add(fis, new TOdemeRow(0, M("105"), M("5"), "", "", "EUR", M("35"), M("3")));
    Add(fis, new TParaUstuRow(M("5"), "TL", Currency(1)));
}

// 3 × 12.35 at 10 % (37.05) and 20.00 at 1 %, receipt surcharge 5.70: total 62.75, paid by
// card 40.00 and cash 22.75. Surcharge shares 5.70 × 37.05 / 57.05 = 3.7018 → 3.70 and
// 5.70 × 20 / 57.05 = 1.9982 → 2.00; the groups are taxed with the unrounded shares:
// 10 %: 40.7518 / 1.1 = 37.0471, VAT 3.7047; 1 %: 21.9982 / 1.01 = 21.7804, VAT 0.2178.
// Rounded VAT 3.70 + 0.22 = 3.92, bases 58.83: 62.75 together.
void SplitPaymentWithReceiptSurcharge(TFis& fis)
{
    Add(fis, Satis("LAHMACUN", "3", "12,35", 10));
    Add(fis, Satis("SU", "1", "20", 1));
    Add(fis, new TArttirimRow(0, true, 10, M("5,7")));
    Add(fis, new TOdemeRow(1, M("40"), Currency(), "", "", "TL", Currency(1), Currency()));
    Add(fis, Nakit("22,75"));
}

// 100.00 at 10 % and 50.00 at 20 % with a receipt discount of 15.00 and a surcharge of 6.00:
// total 141.00. Both are shares of the lines' 150.00, as the fiscal device gets them: discount
// 10 and 5, surcharge 4 and 2. 10 %: net 94, base 85.4545, VAT 8.5455; 20 %: net 47, base
// 39.1667, VAT 7.8333. Rounded VAT 8.55 + 7.83 = 16.38, bases 124.62: 141.00 together.
void DiscountAndSurchargeOnOneReceipt(TFis& fis)
{
    Add(fis, Satis("KEBAP", "1", "100", 10));
    Add(fis, Satis("AYRAN", "2", "25", 20));
    Add(fis, new TIndirimRow(nullptr, "06", true, 10, M("-15")));
    Add(fis, new TArttirimRow(0, true, 4, M("6")));
}

// 2 × 45.00 at 10 % with an item promotion of 9.00 (its separate row counts, its own discount
// row carries it for the VAT), a voided 30.00 at 20 % whose item promotion of 3.00 must not
// count, a receipt discount of 8.10. Total 90 − 9 − 8.10 = 72.90; r = 8.10 / 81 = 0.1000;
// net 90 − 9 − 81 × 0.1 = 72.90, base 66.2727, VAT 6.6273. Discount share 8.10 × 81 / 81.
void ItemPromotionsWithVoidedLine(TFis& fis)
{
    TSatisRow* pide = Satis("PİDE", "2", "45", 10);
    Add(fis, pide);
    auto* promosyon = new TIndirimRow(nullptr, "11", false, 10, M("-9"));
    promosyon->SetPromosyonSatisRow(pide);
    Add(fis, promosyon);
    pide->IndirimRow()->SetYuzde(10);
    pide->IndirimRow()->SetTutar(M("-9"));

    TSatisRow* iptal = Satis("KOLA", "1", "30", 20);
    Add(fis, iptal);
    auto* iptalPromosyon = new TIndirimRow(nullptr, "11", false, 10, M("-3"));
    iptalPromosyon->SetPromosyonSatisRow(iptal);
    Add(fis, iptalPromosyon);
    iptal->SetIsIptal(true);

    Add(fis, new TIndirimRow(nullptr, "", true, 0, M("-8,1")));
}

// 2 × 50.00 at 20 % and 50.00 at 10 % with a receipt discount of 100 %: nothing is charged, so
// every line's share of the discount is the whole line and no group has VAT left in it.
void FullyDiscountedReceipt(TFis& fis)
{
    Add(fis, Satis("IZGARA", "2", "50", 20));
    Add(fis, Satis("PİLAV", "1", "50", 10));
    Add(fis, new TAraToplamRow(M("150")));
    Add(fis, new TIndirimRow(nullptr, "06", true, 100, M("-150")));
}

const WorkedReceipt workedReceipts[] = {
    {"MixedRatesWithReceiptDiscount",
     MixedRatesWithReceiptDiscount,
     "144",
     "144",
     "-16",
     "0",
     "0",
     "0",
     "0",
     "0",
     "140,309",
     {{"20", "100", "75", "15"}, {"10", "30", "24,5455", "2,4545"}, {"1", "30", "26,7327", "0,2673"}},
     "17,72",
     "126,28",
     {"10", "3", "3"},
     {"0", "0", "0"}},
    {"LineEditsOptionsPortionsVoidsAndChange",
     LineEditsOptionsPortionsVoidsAndChange,
     "120,5",
     "-29,5",
     "0",
     "0",
     "29,5",
     "-150",
     "0",
     "12,5",
     "103,4091",
     {{"10", "40,5", "36,8182", "3,6818"}, {"20", "80", "66,6667", "13,3333"}},
     "17,01",
     "103,49",
     {"0", "0", "0"},
     {"0", "0", "0"}},
    {"ForeignCurrencyWithChange",
     ForeignCurrencyWithChange,
     "100",
     "-5",
     "0",
     "0",
     "5",
     "-105",
     "0",
     "0",
     "83,3333",
     {{"20", "100", "83,3333", "16,6667"}},
     "16,67",
     "83,33",
     {"0"},
     {"0"}},
    {"SplitPaymentWithReceiptSurcharge",
     SplitPaymentWithReceiptSurcharge,
     "62,75",
     "0",
     "0",
     "5,7",
     "0",
     "-22,75",
     "-40",
     "0",
     "53,4838",
     {{"10", "37,05", "37,0471", "3,7047"}, {"1", "20", "21,7804", "0,2178"}},
     "3,92",
     "58,83",
     {"0", "0"},
     {"3,7", "2"}},
    {"DiscountAndSurchargeOnOneReceipt",
     DiscountAndSurchargeOnOneReceipt,
     "141",
     "141",
     "-15",
     "6",
     "0",
     "0",
     "0",
     "0",
     "132,5758",
     {{"10", "100", "85,4545", "8,5455"}, {"20", "50", "39,1667", "7,8333"}},
     "16,38",
     "124,62",
     {"10", "5"},
     {"4", "2"}},
    {"ItemPromotionsWithVoidedLine",
     ItemPromotionsWithVoidedLine,
     "72,9",
     "72,9",
     "-8,1",
     "0",
     "0",
     "0",
     "0",
     "9",
     "81,8182",
     {{"10", "81", "66,2727", "6,6273"}},
     "6,63",
     "66,27",
     {"8,1"},
     {"0"}},
    {"FullyDiscountedReceipt",
     FullyDiscountedReceipt,
     "0",
     "0",
     "-150",
     "0",
     "0",
     "0",
     "0",
     "0",
     "128,7878",
     {{"20", "100", "0", "0"}, {"10", "50", "0", "0"}},
     "0",
     "0",
     {"100", "50"},
     {"0", "0"}},
};

class WorkedReceiptTest : public ReceiptTest, public ::testing::WithParamInterface<WorkedReceipt> { };

TEST_P(WorkedReceiptTest, TotalsAndVatGroupsAreExact)
{
    const WorkedReceipt& c = GetParam();
    c.build(*fis);
    if (HasFatalFailure())
        return;

    EXPECT_EQ(fis->ToplamTutar(), M(c.toplamTutar));
    EXPECT_EQ(fis->AraToplam(), M(c.araToplam));
    EXPECT_EQ(fis->IndirimTutar(), M(c.indirimTutar));
    EXPECT_EQ(fis->ArttirimTutar(), M(c.arttirimTutar));
    EXPECT_EQ(fis->ParaUstu(), M(c.paraUstu));
    EXPECT_EQ(fis->NakitTutar(), M(c.nakit));
    EXPECT_EQ(fis->KrediTutar(), M(c.kredi));
    EXPECT_EQ(fis->SatirIndirimTutar(), M(c.satirIndirim));
    EXPECT_EQ(fis->HamTutar(), M(c.hamTutar));

    const TKDVList kdv = fis->KDVList();
    ASSERT_EQ(kdv.Count(), int(c.gruplar.size()));
    Currency taxed;
    for (int i = 0; i < kdv.Count(); ++i) {
        SCOPED_TRACE(testing::Message() << "group " << i);
        taxed += kdv[i]->TaxableAmount() + kdv[i]->KDVTutari();
        EXPECT_EQ(kdv[i]->KDVOrani(), M(c.gruplar[i].oran));
        EXPECT_EQ(kdv[i]->Tutar(), M(c.gruplar[i].tutar));
        EXPECT_EQ(kdv[i]->TaxableAmount(), M(c.gruplar[i].matrah));
        EXPECT_EQ(kdv[i]->KDVTutari(), M(c.gruplar[i].kdv));
        EXPECT_EQ(kdv[i]->Matrah(), Currency());
    }
    EXPECT_EQ(taxed, fis->ToplamTutar()) << "the groups tax the whole receipt";
    EXPECT_EQ(kdv.KDVToplami(), M(c.kdvToplami));
    EXPECT_EQ(kdv.KDVMatrahi(), M(c.kdvMatrahi));

    const QList<TSatisRow*> lines = fis->SatisRows();
    ASSERT_EQ(lines.size(), qsizetype(c.indirimPaylari.size()));
    for (int i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]->AraTopIndTutari(), M(c.indirimPaylari[size_t(i)])) << "line " << i;
        EXPECT_EQ(lines[i]->AraTopArtTutari(), M(c.arttirimPaylari[size_t(i)])) << "line " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Receipts, WorkedReceiptTest, ::testing::ValuesIn(workedReceipts),
                         [](const auto& info) { return std::string(info.param.name); });

using FisTotalsTest = ReceiptTest;

TEST_F(FisTotalsTest, EmptyReceiptReadsZeroAndIsExempt)
{
    EXPECT_EQ(fis->AraToplam(), Currency());
    EXPECT_EQ(fis->ToplamTutar(), Currency());
    EXPECT_EQ(fis->KDVList().Count(), 0);
    EXPECT_TRUE(fis->Istisna());
    EXPECT_FALSE(fis->IsOdeme());
    EXPECT_FALSE(fis->IsAcikOdeme());
}

TEST_F(FisTotalsTest, PaymentReducesTheAmountDueNotTheTotal)
{
    ASSERT_TRUE(fis->AddRow(Satis("A", "1", "100", 20)));
    ASSERT_TRUE(fis->AddRow(Nakit("60")));
    EXPECT_EQ(fis->ToplamTutar(), M("100"));
    EXPECT_EQ(fis->AraToplam(), M("40"));
}

TEST_F(FisTotalsTest, ShareOfTheDiscountFollowsTheSpecifiedExample)
{
    // 100.00 at 18 % and 50.00 at 8 % with a receipt discount of 15.00: r = 0.1000.
    TSatisRow* a = Satis("A", "1", "100", 18);
    TSatisRow* ikram = Satis("C", "1", "40", 18);
    ikram->SetIsIkram(true);
    for (TRow* row : {static_cast<TRow*>(a), static_cast<TRow*>(Satis("B", "1", "50", 8)), static_cast<TRow*>(ikram),
                      static_cast<TRow*>(new TIndirimRow(nullptr, "", true, 0, M("-15")))})
        ASSERT_TRUE(fis->AddRow(row));

    const TKDVList kdv = fis->KDVList();
    ASSERT_EQ(kdv.Count(), 2);
    EXPECT_EQ(kdv[0]->TaxableAmount(), M("76,2712"));
    EXPECT_EQ(kdv[0]->KDVTutari(), M("13,7288"));
    EXPECT_EQ(kdv[1]->TaxableAmount(), M("41,6667"));
    EXPECT_EQ(kdv[1]->KDVTutari(), M("3,3333"));
    EXPECT_EQ(a->AraTopIndTutari(), M("10"));
    EXPECT_EQ(ikram->AraTopIndTutari(), Currency());
}

// A line's discount and surcharge count only while the line is live.
TEST_F(FisTotalsTest, VoidingALineDropsEverythingThatBelongsToIt)
{
    TSatisRow* kalan = Satis("KALAN", "1", "50", 10);
    TSatisRow* line = Satis("IPTAL", "1", "100", 10);
    ASSERT_TRUE(fis->AddRow(kalan));
    ASSERT_TRUE(fis->AddRow(line));
    ASSERT_TRUE(fis->addLineDiscount(line, new TIndirimRow(line, "04", false, 0, M("-10"))));
    ASSERT_TRUE(fis->addLineSurcharge(line, new TArttirimRow(0, false, 0, M("7"))));
    auto* promosyon = new TIndirimRow(nullptr, "11", false, 5, M("-5"));
    promosyon->SetPromosyonSatisRow(line);
    ASSERT_TRUE(fis->AddRow(promosyon));
    EXPECT_EQ(fis->ToplamTutar(), M("142"));

    line->SetIsIptal(true);
    EXPECT_EQ(fis->ToplamTutar(), M("50"));

    // A new line taken out of the receipt instead of being voided leaves its rows behind too.
    line->SetIsIptal(false);
    fis->Rows().Remove(line);
    EXPECT_EQ(fis->ToplamTutar(), M("50"));
}

// A complimentary line costs nothing: whatever discount or surcharge it carried neither takes
// the receipt below its other lines nor adds to them, and counts again once the mark is off.
TEST_F(FisTotalsTest, AComplimentaryLineTakesNothingOffTheReceiptNorAddsToIt)
{
    const struct {
        const char* name;
        std::function<void(TFis&, TSatisRow*)> give;
        const char* unmarked;  // the receipt's total with the line paid for
    } cases[] = {
        {"percent discount",
         [](TFis& f, TSatisRow* line) {
             ASSERT_TRUE(f.addLineDiscount(line, new TIndirimRow(line, "02", false, 10, M("-10"))));
         },
         "140"},
        {"amount discount",
         [](TFis& f, TSatisRow* line) {
             ASSERT_TRUE(f.addLineDiscount(line, new TIndirimRow(line, "04", false, 0, M("-25"))));
         },
         "125"},
        {"surcharge",
         [](TFis& f, TSatisRow* line) { ASSERT_TRUE(f.addLineSurcharge(line, new TArttirimRow(0, false, 0, M("7")))); },
         "157"},
        {"item promotion in a row of its own",
         [](TFis& f, TSatisRow* line) {
             ASSERT_TRUE(f.addLineDiscount(line, new TIndirimRow(line, "04", false, 0, M("-10"))));
             auto* promosyon = new TIndirimRow(nullptr, "11", false, 5, M("-5"));
             promosyon->SetPromosyonSatisRow(line);
             ASSERT_TRUE(f.AddRow(promosyon));
         },
         "135"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TFis receipt;
        ASSERT_TRUE(receipt.AddRow(Satis("KALAN", "1", "50", 10)));
        TSatisRow* line = Satis("IKRAM", "1", "100", 10);
        ASSERT_TRUE(receipt.AddRow(line));
        c.give(receipt, line);
        if (HasFatalFailure())
            return;
        ASSERT_EQ(receipt.ToplamTutar(), M(c.unmarked));

        line->SetIsIkram(true);
        EXPECT_EQ(receipt.ToplamTutar(), M("50"));
        EXPECT_EQ(receipt.AraToplam(), M("50"));
        const TKDVList kdv = receipt.KDVList();
        ASSERT_EQ(kdv.Count(), 1);
        EXPECT_EQ(kdv[0]->Tutar(), M("50")) << "the VAT group holds what the receipt charges";

        line->SetIsIkram(false);
        EXPECT_EQ(receipt.ToplamTutar(), M(c.unmarked));
    }
}

TEST_F(FisTotalsTest, SecondLineDiscountOrSurchargeReplacesTheFirst)
{
    TSatisRow* line = Satis("A", "1", "100", 10);
    ASSERT_TRUE(fis->AddRow(line));
    ASSERT_TRUE(fis->addLineDiscount(line, new TIndirimRow(line, "02", false, 10, M("-10"))));
    fis->PromosyonList().AddPromosyon("02", Currency(10), M("10"), "MANUEL İNDİRİM 10,00", line);
    fis->PromosyonList().AddPromosyon("77", Currency(5), M("4"), "MUSTERI INDIRIMI", nullptr);
    ASSERT_TRUE(fis->addLineSurcharge(line, new TArttirimRow(0, false, 0, M("3"))));

    auto* ikinci = new TIndirimRow(line, "04", false, 0, M("-20"));
    ASSERT_TRUE(fis->addLineDiscount(line, ikinci));
    fis->PromosyonList().AddPromosyon("04", Currency(), M("-20"), "MANUEL İNDİRİM 20,00", line);
    ASSERT_TRUE(fis->addLineSurcharge(line, new TArttirimRow(0, false, 0, M("8"))));

    EXPECT_EQ(fis->ToplamTutar(), M("88"));
    EXPECT_EQ(line->ToplamTutar(), M("88"));
    EXPECT_EQ(line->IndirimRow(), ikinci);
    ASSERT_EQ(fis->PromosyonList().Count(), 2);
    EXPECT_EQ(fis->PromosyonList()[0]->PromosyonTipi(), "77");
    EXPECT_EQ(fis->PromosyonList()[1]->PromosyonTipi(), "04");
    int shownDiscounts = 0;
    for (const auto& item : view.items)
        shownDiscounts += dynamic_cast<TIndirimRow*>(item.row) ? 1 : 0;
    EXPECT_EQ(shownDiscounts, 1);
}

// A table bill's receipt or a regenerated document lives beside the sales screen's receipt:
// its lines take their shares and positions from the receipt they belong to.
struct SecondReceiptCase {
    const char* name;
    std::function<void(TFis&)> build;
    std::vector<const char*> indirimPaylari;
    std::vector<const char*> arttirimPaylari;
    std::vector<int> satirlar;  // SatisRowIndex per live line
};

const SecondReceiptCase secondReceiptCases[] = {
    {"table bill filled row by row, receipt discount 15.00 over 150.00",
     [](TFis& bill) {
         bill.Rows().Add(Satis("A", "1", "100", 18));
         TSatisRow* iptal = Satis("V", "1", "30", 18);
         iptal->SetIsIptal(true);
         bill.Rows().Add(iptal);
         bill.Rows().Add(Satis("B", "1", "50", 8));
         bill.Rows().Add(new TIndirimRow(nullptr, "", true, 0, M("-15")));
     },
     {"10", "5"},
     {"0", "0"},
     {0, 2}},
    {"regenerated document, receipt surcharge 6.00 over 150.00",
     [](TFis& document) {
         Add(document, Satis("A", "1", "100", 18));
         Add(document, Satis("B", "1", "50", 8));
         Add(document, new TArttirimRow(0, true, 0, M("6")));
     },
     {"0", "0"},
     {"4", "2"},
     {0, 1}},
};

TEST_F(FisTotalsTest, LinesOfASecondReceiptReadTheirOwnReceipt)
{
    // The sales screen holds a receipt of its own: three lines, no discount, no surcharge.
    for (const char* fiyat : {"200", "35", "12"})
        ASSERT_TRUE(fis->AddRow(Satis("EKRAN", "1", fiyat, 10)));

    for (const SecondReceiptCase& c : secondReceiptCases) {
        SCOPED_TRACE(c.name);
        TFis other;
        c.build(other);
        if (HasFatalFailure())
            return;
        const QList<TSatisRow*> lines = other.SatisRows();
        ASSERT_EQ(lines.size(), qsizetype(c.satirlar.size()));
        for (int i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i]->AraTopIndTutari(), M(c.indirimPaylari[size_t(i)])) << "line " << i;
            EXPECT_EQ(lines[i]->AraTopArtTutari(), M(c.arttirimPaylari[size_t(i)])) << "line " << i;
            EXPECT_EQ(lines[i]->SatisRowIndex(), c.satirlar[size_t(i)]) << "line " << i;
        }
    }
    EXPECT_EQ(fis->SatisRows().back()->SatisRowIndex(), 2) << "the screen's lines keep their own positions";
}

TEST_F(FisTotalsTest, SharesOfAReceiptWithNothingLeftToShareAreZero)
{
    // Lines fully discounted and only a surcharge left: the base |D| + T − A is 0.
    TSatisRow* line = Satis("A", "1", "10", 10);
    ASSERT_TRUE(fis->AddRow(line));
    ASSERT_TRUE(fis->addLineDiscount(line, new TIndirimRow(line, "04", false, 0, M("-10"))));
    ASSERT_TRUE(fis->AddRow(new TArttirimRow(0, true, 0, M("4"))));
    ASSERT_EQ(fis->ToplamTutar(), M("4"));
    EXPECT_EQ(line->AraTopArtTutari(), Currency());
    EXPECT_EQ(line->AraTopIndTutari(), Currency());
}

TEST_F(FisTotalsTest, RateThatCannotBeTakenOutIsNotDividedBy)
{
    // 1 + rate / 100 is 0 for a rate of -100 %: the amount stays whole, with no VAT in it.
    ASSERT_TRUE(fis->AddRow(Satis("A", "1", "50", -100)));
    const TKDVList kdv = fis->KDVList();
    ASSERT_EQ(kdv.Count(), 1);
    EXPECT_EQ(kdv[0]->TaxableAmount(), M("50"));
    EXPECT_EQ(kdv[0]->KDVTutari(), Currency());
    EXPECT_EQ(fis->HamTutar(), M("50"));
    EXPECT_TRUE(fis->Istisna());
}

struct IstisnaCase {
    const char* name;
    std::vector<std::pair<const char*, int>> lines;  // amount, rate
    bool istisna;
};

const IstisnaCase istisnaCases[] = {
    {"all lines carry VAT", {{"100", 20}, {"50", 10}}, false},
    {"a rate of 0 among taxed lines", {{"100", 20}, {"50", 0}}, true},
    {"a group whose VAT rounds to 0", {{"100", 20}, {"0,4", 1}}, true},
    {"only complimentary-priced lines", {{"0", 20}}, true},
};

// A receipt discount whose share of the lines is no round ratio (7,77 of 6.912,00): each line's
// share is worked out on its own amount, so that the VAT groups tax the receipt's total to the
// kuruş (a ratio kept to four decimals, 0,0011, spread 7,60 and taxed 0,17 too much).
TEST_F(FisTotalsTest, VatGroupsTaxTheReceiptTotalWhateverTheDiscountsShare)
{
    Add(*fis, Satis("KUZU TANDIR", "2", "617", 10));
    Add(*fis, Satis("RAKI 70 CL", "2", "2839", 20));
    Add(*fis, new TIndirimRow(nullptr, "06", true, 0, M("-7,77")));
    ASSERT_EQ(fis->ToplamTutar(), M("6904,23"));

    const TKDVList kdv = fis->KDVList();
    Currency taxed;
    for (int i = 0; i < kdv.Count(); ++i)
        taxed += kdv[i]->TaxableAmount() + kdv[i]->KDVTutari();
    EXPECT_EQ(taxed, fis->ToplamTutar());
}

TEST_F(FisTotalsTest, IstisnaMarksVatExemptLines)
{
    for (const IstisnaCase& c : istisnaCases) {
        SCOPED_TRACE(c.name);
        TFis receipt;
        for (const auto& [tutar, oran] : c.lines)
            ASSERT_TRUE(receipt.AddRow(Satis("X", "1", tutar, oran)));
        EXPECT_EQ(receipt.Istisna(), c.istisna);
    }
}

struct OdemeTuruCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> program;  // [KREDI] key, value
    std::vector<int> krediNolari;
    const char* earsivVeresiye;
    bool ticket;
    bool puvenix;
    bool testBankasi;
    bool acik;
    bool xml;
};

const OdemeTuruCase odemeTuruCases[] = {
    {"cash only", {}, {0}, "", false, false, false, false, true},
    {"card with a bank code", {{"BKM1", "64"}}, {1}, "", false, false, false, false, true},
    {"test bank", {{"BKM1", "9063"}}, {1}, "", false, false, true, false, true},
    {"open account: no bank code", {}, {2}, "", false, false, false, true, false},
    {"open account allowed on e-archive", {{"BKM2", "-1"}}, {2}, "1", false, false, false, true, true},
    {"the last payment decides", {{"BKM1", "64"}}, {2, 1}, "", false, false, false, false, true},
    {"meal ticket without discount flag", {{"ISTICKET3", "1"}}, {3}, "", true, false, false, false, false},
    {"meal ticket that is a discount",
     {{"ISTICKET3", "1"}, {"ISINDIRIM3", "1"}},
     {3},
     "",
     true,
     false,
     false,
     false,
     true},
    {"discount ticket, then cash", {{"ISINDIRIM3", "1"}}, {3, 0}, "", false, false, false, false, true},
    {"open account, then a discount ticket", {{"ISINDIRIM3", "1"}}, {2, 3}, "", false, false, false, true, false},
    {"ticket flag whose low byte is 0",
     {{"ISTICKET3", "256"}, {"BKM3", "5"}},
     {3},
     "",
     false,
     false,
     false,
     false,
     true},
    {"loyalty voucher", {{"ISPUVENIX4", "1"}, {"BKM4", "7"}}, {4}, "", false, true, false, false, true},
};

TEST_F(FisTotalsTest, PaymentKindsFollowProgramIni)
{
    for (const OdemeTuruCase& c : odemeTuruCases) {
        SCOPED_TRACE(c.name);
        QFile::remove(app->file("Program.ini"));
        for (const auto& [key, value] : c.program)
            IniWrite(app->file("Program.ini"), "KREDI", key, value);
        IniWrite(app->file("Zentoria.ini"), "SETTINGS", "EARSIVVERESIYE", c.earsivVeresiye);
        TFis receipt;
        ASSERT_TRUE(receipt.AddRow(Satis("A", "1", "100", 20)));
        for (int n : c.krediNolari)
            ASSERT_TRUE(receipt.AddRow(new TOdemeRow(n, M("50"), Currency(), "", "", "TL", Currency(1), Currency())));

        EXPECT_EQ(receipt.IsTicket(), c.ticket);
        EXPECT_EQ(receipt.IsPuvenix(), c.puvenix);
        EXPECT_EQ(receipt.IsTestBankasi(), c.testBankasi);
        EXPECT_EQ(receipt.IsAcikOdeme(), c.acik);
        EXPECT_EQ(receipt.IsSaveToXML(), c.xml);
    }
}

}  // namespace
