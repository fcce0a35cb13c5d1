// The rules of the shortcut buttons without a form: the grid of a page, the letter keyboard,
// what a definition does and shows, and the price split of a composite menu.
#include "fixtures/CaseNames.h"
#include "sales/model/receipt/MenuPriceSplit.h"
#include "sales/model/shortcuts/ShortCutKind.h"
#include "sales/model/shortcuts/ShortCutLayout.h"
#include "sales/model/shortcuts/ShortCutLetters.h"

#include <gtest/gtest.h>

namespace {

using CaseNames::PrintTo;  // prints a case by its name

// One row of the free grid table on a 700 x 500 page: 35 buttons in 7 columns make 5 rows, so each
// button is 700 / 7 = 100 wide and 500 / 5 = 100 high, and the 35th sits in column 7 of row 5 at
// (600, 400).
struct FreeGridCase {
    const char* name;
    int buttons;
    int columns;
    int rows;
    int usedColumns;
    int placed;
    QRect last;  // of the last button on a 700 x 500 page
};

class FreeGrid : public ::testing::TestWithParam<FreeGridCase> { };

TEST_P(FreeGrid, SpreadsTheButtonsRowByRow)
{
    const FreeGridCase& c = GetParam();
    const TShortCutGrid grid = FreeShortCutGrid(QSize(700, 500), c.buttons, c.columns);
    EXPECT_EQ(grid.Rows, c.rows);
    EXPECT_EQ(grid.Columns, c.usedColumns);
    // ASSERT stops the case when the count is wrong. The check below skips the empty grid, because
    // back() must not be called on an empty vector.
    ASSERT_EQ(int(grid.Buttons.size()), c.placed);
    if (c.placed > 0) {
        EXPECT_EQ(grid.Buttons.back(), c.last);
    }
}

// Five buttons use only 5 of the 7 columns, each 700 / 5 = 140 wide in one 500-high row, so the
// last is at x = 4 x 140 = 560. Forty need 6 rows of 500 / 6 = 83, so the 40th is in row 6, column
// 5 at (400, 5 x 83 = 415). No columns or no buttons give no rows and no buttons.
INSTANTIATE_TEST_SUITE_P(
    Table, FreeGrid,
    ::testing::Values(FreeGridCase {"ThirtyFiveInSeven", 35, 7, 5, 7, 35, QRect(600, 400, 100, 100)},
                      FreeGridCase {"FiveButtonsShrinkTheColumns", 5, 7, 1, 5, 5, QRect(560, 0, 140, 500)},
                      FreeGridCase {"FortyInSevenTakeSixRows", 40, 7, 6, 7, 40, QRect(400, 415, 100, 83)},
                      FreeGridCase {"NoColumnsNoLayout", 35, 0, 0, 0, 0, QRect()},
                      FreeGridCase {"NoButtonsNoLayout", 0, 7, 0, 0, 0, QRect()}),
    [](const auto& info) { return std::string(info.param.name); });

// The classic grid always has 35 places. The first 30 run row by row through six columns, and the
// last five fill the seventh column from top to bottom.
TEST(ClassicGrid, PlacesThirtyButtonsInSixColumnsAndTheLastFiveInTheSeventh)
{
    const TShortCutGrid grid = ClassicShortCutGrid(QSize(694, 500));
    ASSERT_EQ(grid.Buttons.size(), 35u);
    // W = (694 + 6) / 7 = 100, H = 500 / 5 = 100; each button leaves a pixel free.
    EXPECT_EQ(grid.Buttons[0], QRect(0, 0, 99, 99));
    // Index 5 ends the first row in the sixth column. Index 6 wraps to the left of the second row,
    // because only six columns take the first 30.
    EXPECT_EQ(grid.Buttons[5], QRect(500, 0, 99, 99));
    EXPECT_EQ(grid.Buttons[6], QRect(0, 100, 99, 99));
    EXPECT_EQ(grid.Buttons[29], QRect(500, 400, 99, 99));
    // Index 30 heads the seventh column back on the top row, and index 34 ends it at the bottom.
    EXPECT_EQ(grid.Buttons[30], QRect(600, 0, 99, 99));
    EXPECT_EQ(grid.Buttons[34], QRect(600, 400, 99, 99));
}

// The text is trimmed before it is read. An empty or non-numeric count falls back to 35 buttons,
// and an empty column count to 7.
TEST(ShortCutSettings, ReadTheButtonAndColumnCountsWithTheirDefaults)
{
    EXPECT_EQ(ShortCutButtonCount(""), 35);
    EXPECT_EQ(ShortCutButtonCount(" 40 "), 40);
    EXPECT_EQ(ShortCutButtonCount("kırk"), 35);
    EXPECT_EQ(ShortCutColumnCount(""), 7);
    EXPECT_EQ(ShortCutColumnCount("5"), 5);
}

// Key n shows the n-th letter of the 29-letter Turkish alphabet. In address entry, keys 9, 19 and
// 26 trade Ğ, Ö and Ü for address signs, and key 30 gives the underscore.
TEST(LetterKeys, FollowTheTurkishAlphabetAndGiveAnAddressItsSigns)
{
    const QString letters = "ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ";
    for (int i = 0; i < letters.size(); ++i) {
        const QString expected = letters.mid(i, 1);
        EXPECT_EQ(ShortCutLetter(i + 1, false), expected) << i + 1;
        // Only the three traded keys differ between the modes, so every other letter is checked in
        // both.
        if (expected != "Ğ" && expected != "Ö" && expected != "Ü") {
            EXPECT_EQ(ShortCutLetter(i + 1, true), expected) << i + 1;
        }
    }
    EXPECT_EQ(ShortCutLetter(9, true), "@") << "Ğ";
    EXPECT_EQ(ShortCutLetter(19, true), ".") << "Ö";
    EXPECT_EQ(ShortCutLetter(26, true), "-") << "Ü";
    EXPECT_EQ(ShortCutLetter(30, true), "_");
    // Keys 30 to 35 lie beyond the alphabet and show a blank. Key 36 and key 0 are off the
    // keyboard and give nothing.
    for (int blank = 30; blank <= 35; ++blank)
        EXPECT_EQ(ShortCutLetter(blank, false), " ") << blank;
    EXPECT_EQ(ShortCutLetter(31, true), " ");
    EXPECT_EQ(ShortCutLetter(36, false), "");
    EXPECT_EQ(ShortCutLetter(0, false), "");
}

// Holds a barcode field and type letter with the expected kind, caption and special flag. The
// caption is built for a product whose button has no price and whose product costs 12,5, so a
// plain caption ends in "12,50".
struct KindCase {
    const char* barkod;
    const char* tip;
    TShortCutKind kind;
    const char* caption;  // with StokAdi "Çay", FIYAT 0, URUNFIYAT 12,5
    bool special;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.barkod << " of type " << c.tip; }

class ShortCutKinds : public ::testing::TestWithParam<KindCase> { };

TEST_P(ShortCutKinds, CommandWordsComeBeforeTheKindLetter)
{
    const KindCase& c = GetParam();
    // The kind comes from a command word in the barcode first and only then from the type letter.
    // For example, "BEKLETME" with type U is a park, not a product.
    EXPECT_EQ(ShortCutKindOf(QString::fromUtf8(c.barkod), QString::fromUtf8(c.tip)), c.kind);
    const TShortCutCaption caption = ShortCutCaption(QString::fromUtf8(c.barkod), QString::fromUtf8(c.tip), "Çay",
                                                     Currency(), Currency::fromString("12,5"), false);
    EXPECT_EQ(caption.Text, QString::fromUtf8(c.caption));
    EXPECT_EQ(caption.Special, c.special);
}

// With an empty barcode, types A, G and M give back, group and menu. A number with type P is a
// portion, and "101" with type U or no type is a product. Drawer and minimise keep the product
// caption and are not special; the other commands show their own fixed caption.
INSTANTIATE_TEST_SUITE_P(
    Table, ShortCutKinds,
    ::testing::Values(KindCase {"CEKMECEAC", "C", TShortCutKind::Cekmece, "Çay\n12,50", false},
                      KindCase {"CARIKART", "C", TShortCutKind::CariKart, "MÜŞTERİ TANIMLAMA", true},
                      KindCase {"BEKLETME", "U", TShortCutKind::Bekletme, "ÜRÜN BEKLETME", true},
                      KindCase {"BEKLETMELISTESI", "B", TShortCutKind::BekletmeListesi, "BEKLETME LİSTESİ", true},
                      KindCase {"YUVARLAMA", "Y", TShortCutKind::Yuvarlama, "YUVARLAMA İŞLEMİ", true},
                      KindCase {"SIMGE", "M", TShortCutKind::Simge, "Çay\n12,50", false},
                      KindCase {"DARA", "R", TShortCutKind::Dara, "DARA ALMA", true},
                      KindCase {"", "A", TShortCutKind::Back, "Çay\n12,50", false},
                      KindCase {"", "G", TShortCutKind::Group, "Çay\n12,50", false},
                      KindCase {"2", "P", TShortCutKind::Portion, "Çay\n12,50", false},
                      KindCase {"", "M", TShortCutKind::Menu, "Çay\n12,50", false},
                      KindCase {"101", "U", TShortCutKind::Product, "Çay\n12,50", false},
                      KindCase {"101", "", TShortCutKind::Product, "Çay\n12,50", false}));

// The button's own price wins over the product's: 15 against 12 shows "15,00", and 1234 shows a
// dot for the thousands. Asking for no price, or having both prices zero, leaves only the name.
// The loyalty definition shows no text and is flagged.
TEST(ShortCutCaptions, ShowTheButtonsPriceBeforeTheProductsAndNoneWhenAskedOrZero)
{
    EXPECT_EQ(ShortCutCaption("101", "U", "Çay", Currency(15), Currency(12), false).Text, "Çay\n15,00");
    EXPECT_EQ(ShortCutCaption("101", "U", "Çay", Currency(1234), Currency(12), false).Text, "Çay\n1.234,00");
    EXPECT_EQ(ShortCutCaption("101", "U", "Çay", Currency(15), Currency(12), true).Text, "Çay");
    EXPECT_EQ(ShortCutCaption("101", "U", "Çay", Currency(), Currency(), false).Text, "Çay");
    const TShortCutCaption loyalty = ShortCutCaption("PUVENIX", "T", "PUVENIX", Currency(), Currency(), false);
    EXPECT_TRUE(loyalty.Loyalty);
    EXPECT_EQ(loyalty.Text, "");
}

// Holds the menu price and each item's list price as typed amounts, with the prices the items
// should sell at. An empty list means MenuLinePrices gives no split.
struct MenuCase {
    const char* name;
    const char* menu;
    std::vector<const char*> lists;
    std::vector<const char*> sells;  // empty: each item at its own price
};

class CompositeMenu : public ::testing::TestWithParam<MenuCase> { };

TEST_P(CompositeMenu, SharesItsPriceAndTheLastItemTakesTheRest)
{
    const MenuCase& c = GetParam();
    std::vector<Currency> lists;
    for (const char* price : c.lists)
        lists.push_back(Currency::fromString(price));
    const auto prices = MenuLinePrices(Currency::fromString(c.menu), lists);
    if (c.sells.empty()) {
        EXPECT_FALSE(prices.has_value());
        return;
    }
    ASSERT_TRUE(prices.has_value());
    ASSERT_EQ(prices->size(), c.sells.size());
    for (size_t i = 0; i < c.sells.size(); ++i)
        EXPECT_EQ((*prices)[i], Currency::fromString(c.sells[i])) << i;
}

// A menu of 50 over items listing 10, 20 and 30 gives the first two about their share of the 60:
// 8,33 and 16,67. The last takes the rest, 50 - 8,33 - 16,67 = 25. A menu of 100 over three 30s
// gives 33,33 twice and 33,34 last. A zero price, unpriced items or no items give no split.
INSTANTIATE_TEST_SUITE_P(
    Table, CompositeMenu,
    ::testing::Values(MenuCase {"ThreeItemsUnderFifty", "50", {"10", "20", "30"}, {"8,33", "16,67", "25"}},
                      MenuCase {"PriceZeroSellsOwnPrices", "0", {"10", "20", "30"}, {}},
                      MenuCase {"ItemsWithoutPricesSellOwnPrices", "50", {"0", "0"}, {}},
                      MenuCase {"OneItemTakesTheWholePrice", "45", {"60"}, {"45"}},
                      MenuCase {"MenuDearerThanItsItems", "100", {"30", "30", "30"}, {"33,33", "33,33", "33,34"}},
                      MenuCase {"NoItems", "50", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
