#include "sales/model/keypad/LabelBarcode.h"
#include "fixtures/CaseNames.h"

#include <gtest/gtest.h>

namespace {

const TTartiFlags ShopFlags {"2855", "2751,2855", "2954"};

using CaseNames::PrintTo;  // prints a case by its name

struct LabelCase {
    const char* name;
    const char* barcode;
    TTartiFlags flags;
    TBarkodType type;
    const char* product;
    const char* miktar;  // the quantity handed in is 1
    const char* tutar;  // the amount handed in is 0
};

class LabelBarcodeTest : public ::testing::TestWithParam<LabelCase> { };

TEST_P(LabelBarcodeTest, DecodesPrefixCodeAndValue)
{
    const LabelCase& c = GetParam();
    const TBarkodRec rec = ParseTartiBarkod(QString::fromUtf8(c.barcode), Currency(1), Currency(), c.flags);
    EXPECT_EQ(rec.BarkodType, c.type);
    EXPECT_EQ(rec.Barkod, QString::fromUtf8(c.product));
    EXPECT_EQ(rec.Miktar, Currency::fromString(c.miktar));
    EXPECT_EQ(rec.Tutar, Currency::fromString(c.tutar));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, LabelBarcodeTest,
    ::testing::Values(
        // "28" is both a weight and a count prefix: weight wins.
        LabelCase {"WeightBeforeCount", "2800001012345", ShopFlags, TBarkodType::btTarti, "2800001", "1.234", "0"},
        LabelCase {"Count", "2712345300007", ShopFlags, TBarkodType::btAdet, "2712345", "3", "0"},
        LabelCase {"Amount", "2900123125009", ShopFlags, TBarkodType::btTutar, "2900123", "1", "12.5"},
        LabelCase {"NonDigitInValueReadsZero", "28000010A2345", ShopFlags, TBarkodType::btTarti, "2800001", "0", "0"},
        LabelCase {"TwelveCharactersKeepTheQuantity", "280000101234", ShopFlags, TBarkodType::btTarti, "2800001", "1",
                   "0"},
        LabelCase {"UnknownPrefixUnchanged", "8690504012345", ShopFlags, TBarkodType::btNormal, "8690504012345", "1",
                   "0"},
        LabelCase {"EmptyCode", "", ShopFlags, TBarkodType::btNormal, "", "1", "0"},
        LabelCase {"NoListsSet", "2800001012345", TTartiFlags {}, TBarkodType::btNormal, "2800001012345", "1", "0"},
        // Lengths that run past the end of the code read what is there.
        LabelCase {"ValueRunsPastTheEnd",
                   "2812345678901",
                   {"2899", "", ""},
                   TBarkodType::btTarti,
                   "28123456789",
                   "0.001",
                   "0"},
        LabelCase {
            "MissingLengthDigitsCountZero", "2812345678901", {"28", "", ""}, TBarkodType::btTarti, "28", "0", "0"},
        LabelCase {
            "SecondEntryOfAList", "2712345300007", {"", "2951,2751", ""}, TBarkodType::btAdet, "2712345", "3", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
