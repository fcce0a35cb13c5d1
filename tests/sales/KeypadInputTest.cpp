/*
 * Tests the pure keypad functions against fixed cases: whether one more character may join the
 * typed buffer in each mode, what the two message lines show for a mode and buffer, how the X key
 * reads the buffer as a quantity, and which mode flags count as an active mode. Each parameterised
 * case starts from a default TKeypadModes, lets its lambda set only the flags it needs, and checks
 * one function's result. The cases are printed and named by their name field.
 */
#include "sales/model/keypad/KeypadInput.h"
#include "fixtures/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using CaseNames::PrintTo;  // prints a case by its name

// barkod is the buffer as it stands before the next key; accepted says whether KeypadAcceptsDigit
// lets one more character in.
struct DigitCase {
    const char* name;
    std::function<void(TKeypadModes&)> mode;
    const char* barkod;
    bool accepted;
};

class KeypadDigitTest : public ::testing::TestWithParam<DigitCase> { };

TEST_P(KeypadDigitTest, LetsInWhatTheModeAllows)
{
    TKeypadModes modes;
    GetParam().mode(modes);
    EXPECT_EQ(KeypadAcceptsDigit(modes, QString::fromUtf8(GetParam().barkod)), GetParam().accepted);
}

// Sale leaves every flag at its default, which is the plain sale. Money turns on amount sale,
// where the buffer is a sum of money.
const auto Sale = [](TKeypadModes&) {};
const auto Money = [](TKeypadModes& m) { m.IsTutarliSatis = true; };

// Each case gives the buffer one short of, or at, a limit. The date takes 7 typed digits plus one
// more (8) but nothing after 8. The invoice number stops at 6 and a sale code at 21. A quantity
// allows three decimals, while money, and the buffer once a payment is taken, allow two. The
// collection customer step allows none. The e-mail and a multi-item line with * and " have no
// limit at all.
INSTANTIATE_TEST_SUITE_P(
    Buffers, KeypadDigitTest,
    ::testing::Values(
        DigitCase {"DateTakesEight", [](TKeypadModes& m) { m.HareketDosyaOlusturma = 1; }, "1203202", true},
        DigitCase {"DateRefusesNinth", [](TKeypadModes& m) { m.EArsivDosyaOlusturma = 2; }, "12032025", false},
        DigitCase {"FaturaNoTakesSix", [](TKeypadModes& m) { m.IsFaturaNo = true; }, "00001", true},
        DigitCase {"FaturaNoRefusesSeventh", [](TKeypadModes& m) { m.IsFaturaNo = true; }, "000012", false},
        DigitCase {"EmailHasNoLimit", [](TKeypadModes& m) { m.IsEMailGirisi = true; }, "ayse.yilmaz@ornek.com.tr.x",
                   true},
        DigitCase {"MultiItemHasNoLimit", Sale, "8690504012345*2\"869050401234", true},
        DigitCase {"CodeUpToTwentyOne", Sale, "12345678901234567890", true},
        DigitCase {"CodeNotBeyond", Sale, "123456789012345678901", false},
        DigitCase {"QuantityThirdDecimal", Sale, "1,23", true},
        DigitCase {"QuantityNoFourthDecimal", Sale, "1,234", false},
        DigitCase {"MoneySecondDecimal", Money, "1,2", true}, DigitCase {"MoneyNoThirdDecimal", Money, "1,23", false},
        DigitCase {"PaymentTakenIsMoney", [](TKeypadModes& m) { m.OdemeVar = true; }, "5,50", false},
        DigitCase {"CollectionCustomerStepTakesNoDecimals", [](TKeypadModes& m) { m.IsTahsilat = 1; }, "5,", false}),
    [](const auto& info) { return std::string(info.param.name); });

// miktar is the current quantity, parsed by Currency::fromString; line1 and line2 are the two
// expected message lines.
struct LinesCase {
    const char* name;
    std::function<void(TKeypadModes&)> mode;
    const char* barkod;
    const char* miktar;
    const char* line1;
    const char* line2;
};

class KeypadLinesTest : public ::testing::TestWithParam<LinesCase> { };

TEST_P(KeypadLinesTest, ShowsTheModesPromptAndTheBuffer)
{
    const LinesCase& c = GetParam();
    TKeypadModes modes;
    c.mode(modes);
    // KeypadLines returns both lines as a pair, taken apart here by structured binding.
    const auto [line1, line2] = KeypadLines(modes, QString::fromUtf8(c.barkod), Currency::fromString(c.miktar));
    EXPECT_EQ(line1, QString::fromUtf8(c.line1));
    EXPECT_EQ(line2, QString::fromUtf8(c.line2));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, KeypadLinesTest,
    ::testing::Values(LinesCase {"SalePieces", Sale, "101", "2", "101_", "2 ADET "},
                      LinesCase {"SaleWeight", Sale, "605", "1,25", "605_", "1,25 KG "},
                      LinesCase {"AmountSale", Money, "12,5", "1", "12,5_", ""},
                      LinesCase {"CashIn", [](TKeypadModes& m) { m.IsKasaGiris = 2; }, "50", "1",
                                 " KASA  GİRİŞ  TUTAR ", "                 50_"},
                      LinesCase {"CashOutText", [](TKeypadModes& m) { m.IsKasaCikis = 1; }, "TAMIR", "1",
                                 " AÇIKLAMAYI GİRİNİZ ", "TAMIR_"},
                      LinesCase {"Persons", [](TKeypadModes& m) { m.IsKisi = true; }, "4", "1", "KİŞİ SAYISINI GİRİNZ",
                                 "                  4_"},
                      LinesCase {"CustomerName",
                                 [](TKeypadModes& m) {
                                     m.IsMusteriGor = true;
                                     m.MusteriStep = 6;
                                 },
                                 "AY", "1", "    MÜŞTERİ  ADI    ", "AY_"},
                      LinesCase {"CustomerTaxNumber",
                                 [](TKeypadModes& m) {
                                     m.IsMusteriGor = true;
                                     m.MusteriStep = 1;
                                 },
                                 "123", "1", "VERGİ / TC KİMLİK NO", "123_"},
                      LinesCase {"CustomerOtherStep",
                                 [](TKeypadModes& m) {
                                     m.IsMusteriGor = true;
                                     m.MusteriStep = 4;
                                 },
                                 "C1", "1", "C1_", "C1_"},
                      LinesCase {"FirstDate", [](TKeypadModes& m) { m.HareketDosyaOlusturma = 1; }, "0103", "1",
                                 "İLK  TARİHİ  GİRİNİZ", "0103_"},
                      LinesCase {"EmailShowsItsEnd", [](TKeypadModes& m) { m.IsEMailGirisi = true; },
                                 "ayse.yilmaz@ornek.com", "1", "   E-POSTA ADRESİ   ", "se.yilmaz@ornek.com_"}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty or non-numeric buffer gives quantity 1 and "1,5" gives 1.5. 999,99 is the largest taken
// (KeypadMaxMiktar). 1000 or a third decimal gives no quantity at all.
TEST(KeypadX, TakesTheBufferUpTo999_99)
{
    const struct {
        const char* barkod;
        std::optional<Currency> miktar;
    } cases[] = {{"", Currency(1)},           {"abc", Currency(1)},
                 {"3", Currency(3)},          {"1,5", Currency::fromString("1.5")},
                 {"999,99", KeypadMaxMiktar}, {"1000", std::nullopt},
                 {"999,991", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(KeypadXMiktar(c.barkod), c.miktar) << c.barkod;
}

// No flag set means no mode. Each of the six flags alone, whether a bool or a step number, makes
// AnyKeypadMode true. OdemeVar alone does not.
TEST(KeypadModesTest, AnyModeSeesEachModeWithAPromptOfItsOwn)
{
    EXPECT_FALSE(AnyKeypadMode(TKeypadModes {}));
    const std::function<void(TKeypadModes&)> modes[] = {[](TKeypadModes& m) { m.IsKisi = true; },
                                                        [](TKeypadModes& m) { m.IsKasaCikis = 2; },
                                                        [](TKeypadModes& m) { m.IsOdeme = 1; },
                                                        [](TKeypadModes& m) { m.EArsivDosyaOlusturma = 1; },
                                                        [](TKeypadModes& m) { m.IsVergiDairesiGirisi = true; },
                                                        [](TKeypadModes& m) { m.IsZRaporu = true; }};
    for (const auto& set : modes) {
        TKeypadModes m;
        set(m);
        EXPECT_TRUE(AnyKeypadMode(m));
    }
    TKeypadModes paid;
    paid.OdemeVar = true;
    EXPECT_FALSE(AnyKeypadMode(paid)) << "a payment alone is no mode";
}

}  // namespace
