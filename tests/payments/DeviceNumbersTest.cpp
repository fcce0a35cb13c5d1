/*
 * Tests the number helpers used for devices: turning amounts into scaled integers, rounding,
 * detecting fractions, padding receipt numbers and shaping item names. They also cover a JSON
 * writer that keeps members in insertion order. Amounts are written with a decimal comma and
 * parsed by C.
 */
#include "payments/model/DeviceNumbers.h"
#include "payments/model/OrderedJson.h"

#include <gtest/gtest.h>

namespace {

Currency C(const char* text) { return Currency::fromString(QString::fromUtf8(text)); }

}  // namespace

TEST(DeviceNumbersTest, IntegersComeFromTheExactValueHalvesAwayFromZero)
{
    struct Case {
        const char* value;
        int factor;
        qint64 expected;
    };
    const Case cases[] = {
        {"4,35", 100, 435}, {"1,015", 1000, 1015}, {"0,29", 100, 29},    {"20,3", 100, 2030},
        {"0,005", 100, 1},  {"-0,005", 100, -1},   {"-4,35", 100, -435}, {"2,4999", 1, 2},
        {"2,5", 1, 3},      {"0,0005", 1000, 1},   {"250", 100, 25000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " x " + std::to_string(c.factor));
        EXPECT_EQ(DeviceInteger(C(c.value), c.factor), c.expected);
    }
}

TEST(DeviceNumbersTest, RoundingAndFractions)
{
    EXPECT_EQ(RoundHalfUp(C("85,505"), 2), C("85,51"));
    EXPECT_EQ(RoundHalfUp(C("-85,505"), 2), C("-85,51"));
    EXPECT_EQ(RoundHalfUp(C("33,3333"), 2), C("33,33"));
    EXPECT_TRUE(HasFraction(C("0,75")));
    EXPECT_TRUE(HasFraction(C("1,0001")));
    EXPECT_FALSE(HasFraction(C("3")));
}

TEST(DeviceNumbersTest, ReceiptNumbersAndItemNames)
{
    // The code is trimmed and padded on the left with zeros to six digits; a longer code is kept
    // whole.
    EXPECT_EQ(PadBelgeKodu("87"), "000087");
    EXPECT_EQ(PadBelgeKodu(" 9 "), "000009");
    EXPECT_EQ(PadBelgeKodu("1234567"), "1234567");
    EXPECT_EQ(DeviceItemName("Peynir"), "PEYNIR");
    // The name is cut to 20 characters. Letters come out upper case, except ğ, ö and ü, which
    // become lowercase g, o and u; Ç becomes C.
    EXPECT_EQ(DeviceItemName("Çiğ köfte dürüm menüsü büyük"), "CIg KoFTE DuRuM MENu");
}

TEST(OrderedJsonTest, MembersKeepTheirOrderAndTextsAreEscaped)
{
    OrderedJson json;
    json.addString("z", "a\"b\\c\r\n").addNumber("a", -5).add("m", OrderedJson::Array({"1", OrderedJson::Null()}));
    json.addString("f", "false").addString("n", "null").add("b", OrderedJson::Bool(true));
    // The strings "false" and "null", and the array element "1", come out bare rather than quoted;
    // quotes, backslashes, CR and LF are escaped.
    EXPECT_EQ(json.text(), "{\"z\":\"a\\\"b\\\\c\\r\\n\",\"a\":-5,\"m\":[1,null],\"f\":false,\"n\":null,\"b\":true}");
}
