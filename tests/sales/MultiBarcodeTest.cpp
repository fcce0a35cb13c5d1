/*
 * Checks that ParseMultiBarkod splits a multi-barcode text into barcode and quantity pairs. Items
 * are parted by a double quote and a star parts the barcode from its quantity; a comma decimal
 * reads as a point, a missing or unreadable quantity counts as 1, a blank stays inside its
 * barcode, and an empty item is dropped.
 */
#include "sales/model/keypad/MultiBarcode.h"
#include "fixtures/CaseNames.h"

#include <gtest/gtest.h>

namespace {

using CaseNames::PrintTo;  // prints a case by its name

// One text and the pairs it must give, each written as text; the name labels the case in the
// test's output.
struct MultiCase {
    const char* name;
    const char* text;
    QList<std::pair<const char*, const char*>> items;
};

class MultiBarcodeTest : public ::testing::TestWithParam<MultiCase> { };

TEST_P(MultiBarcodeTest, SplitsItemsAndQuantities)
{
    // The expected quantities go through Currency::fromString as well, so "1.5" compares with the
    // parsed value and not with its text.
    QList<std::pair<QString, Currency>> expected;
    for (const auto& [barkod, miktar] : GetParam().items)
        expected.append({barkod, Currency::fromString(miktar)});
    QList<std::pair<QString, Currency>> actual;
    // Only barcode and quantity are compared, in the order the parser returns them.
    for (const TMultiBarkodItem& item : ParseMultiBarkod(QString::fromUtf8(GetParam().text)))
        actual.append({item.Barkod, item.Miktar});
    EXPECT_EQ(actual, expected);
}

// Each case is named by its own name field, so a failure reads as
// Texts/MultiBarcodeTest.SplitsItemsAndQuantities/CommaDecimal.
INSTANTIATE_TEST_SUITE_P(Texts, MultiBarcodeTest,
                         ::testing::Values(MultiCase {"TwoItems", "101*2\"203*1.5", {{"101", "2"}, {"203", "1.5"}}},
                                           MultiCase {"CommaDecimal", "101*0,5", {{"101", "0.5"}}},
                                           MultiCase {
                                               "MissingQuantityIsOne", "101*\"203", {{"101", "1"}, {"203", "1"}}},
                                           MultiCase {"BadQuantityIsOne", "101*iki", {{"101", "1"}}},
                                           MultiCase {"BlanksDoNotSplit", "10 1*2", {{"10 1", "2"}}},
                                           MultiCase {"EmptyItemsLeftOut", "\"\"101*3\"", {{"101", "3"}}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
