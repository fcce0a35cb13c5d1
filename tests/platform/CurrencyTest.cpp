/*
 * Checks Currency, a fixed-point value held as a 64-bit count of ten-thousandths, so
 * fromRaw(10000) is one. Table-driven tests cover arithmetic, sign, conversion from double,
 * parsing, and the three text forms. Arithmetic and conversion round to four decimals with halves
 * to even, and signal failures by exception. display and fixed round halves away from zero. Failed
 * conversions leave their target unchanged.
 */
#include "platform/Currency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

// The ends of the raw range. The tables test each one exactly and one step beyond.
constexpr int64_t MaxRaw = std::numeric_limits<int64_t>::max();
constexpr int64_t MinRaw = std::numeric_limits<int64_t>::min();

Currency raw(int64_t value) { return Currency::fromRaw(value); }

// One outcome type serves every table. Each test fails on an outcome its table is not meant to
// use.
enum class Outcome { Value, Overflow, DivideByZero, Malformed };

// left, right and expected are raw values. expected is read only when the outcome is Value.
struct ArithmeticCase {
    const char* name;
    char op;
    int64_t left;
    int64_t right;
    Outcome outcome;
    int64_t expected;
};

// An unknown operator throws invalid_argument, which no case expects, so the test fails.
Currency apply(char op, Currency a, Currency b)
{
    switch (op) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    case '/': return a / b;
    }
    throw std::invalid_argument("unknown operator");
}

// Products and quotients round to four decimals, halves to even; results out of range throw.
const ArithmeticCase arithmeticCases[] = {
    {"sum", '+', 1000, 2000, Outcome::Value, 3000},
    {"sumAtMaximum", '+', MaxRaw - 1, 1, Outcome::Value, MaxRaw},
    {"sumPastMaximum", '+', MaxRaw, 1, Outcome::Overflow, 0},
    {"sumPastMinimum", '+', MinRaw, -1, Outcome::Overflow, 0},
    {"differenceAtMinimum", '-', MinRaw + 1, 1, Outcome::Value, MinRaw},
    {"differencePastMinimum", '-', MinRaw, 1, Outcome::Overflow, 0},
    {"differencePastMaximum", '-', 0, MinRaw, Outcome::Overflow, 0},

    {"productExact", '*', 25000, 30000, Outcome::Value, 75000},
    {"productPriceTimesQuantity", '*', 125000, 3330, Outcome::Value, 41625},
    {"productTieToEvenDown", '*', 12355, 15000, Outcome::Value, 18532},
    {"productTieToEvenUp", '*', 12345, 15000, Outcome::Value, 18518},
    {"productNegativeTie", '*', -12345, 15000, Outcome::Value, -18518},
    {"productTieToZero", '*', 1, 5000, Outcome::Value, 0},
    {"productTieToTwo", '*', 3, 5000, Outcome::Value, 2},
    {"productNegativeTieToTwo", '*', -3, 5000, Outcome::Value, -2},
    {"productAboveHalf", '*', 1, 6000, Outcome::Value, 1},
    {"productBelowHalf", '*', 1, 4999, Outcome::Value, 0},
    {"productNeeds128Bits", '*', 1000000000000000, 90000000, Outcome::Value, 9000000000000000000},
    {"productAtMaximum", '*', MaxRaw, 10000, Outcome::Value, MaxRaw},
    {"productPastMaximum", '*', 9000000000000000000, 20000, Outcome::Overflow, 0},
    {"productNegatingMinimum", '*', MinRaw, -10000, Outcome::Overflow, 0},

    {"quotientExact", '/', 100000, 40000, Outcome::Value, 25000},
    {"quotientThird", '/', 10000, 30000, Outcome::Value, 3333},
    {"quotientTwoThirds", '/', 20000, 30000, Outcome::Value, 6667},
    {"quotientNegativeTwoThirds", '/', -20000, 30000, Outcome::Value, -6667},
    {"quotientTieToZero", '/', 1, 20000, Outcome::Value, 0},
    {"quotientTieToTwo", '/', 3, 20000, Outcome::Value, 2},
    {"quotientNegativeDivisorTie", '/', 5, -20000, Outcome::Value, -2},
    {"quotientBothNegative", '/', -20000, -30000, Outcome::Value, 6667},
    {"quotientByZero", '/', 10000, 0, Outcome::DivideByZero, 0},
    {"quotientZeroByZero", '/', 0, 0, Outcome::DivideByZero, 0},
    {"quotientPastMaximum", '/', 9220000000000000000, 5000, Outcome::Overflow, 0},
    {"quotientNegatingMinimum", '/', MinRaw, -10000, Outcome::Overflow, 0},
};

void PrintTo(const ArithmeticCase& c, std::ostream* os) { *os << c.name; }

class CurrencyArithmetic : public testing::TestWithParam<ArithmeticCase> { };

// Examples from the table. 125000*3330 is 12.5 × 0.333 = 4.1625, so raw 41625. 12355*15000 is
// 1.85325, a tie that goes to the even 1.8532. 3*5000 is 0.00015, which becomes 2. For 1e15*9e7
// the raw product exceeds 64 bits before it is scaled back.
TEST_P(CurrencyArithmetic, GivesRoundedResultOrThrows)
{
    const ArithmeticCase& c = GetParam();
    switch (c.outcome) {
    case Outcome::Value: EXPECT_EQ(apply(c.op, raw(c.left), raw(c.right)).raw(), c.expected); break;
    case Outcome::Overflow: EXPECT_THROW(apply(c.op, raw(c.left), raw(c.right)), std::overflow_error); break;
    case Outcome::DivideByZero: EXPECT_THROW(apply(c.op, raw(c.left), raw(c.right)), std::domain_error); break;
    case Outcome::Malformed: FAIL() << "not an arithmetic outcome";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CurrencyArithmetic, testing::ValuesIn(arithmeticCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each failed operation leaves total at MaxRaw, so a result is computed in full before it is
// assigned.
TEST(CurrencyArithmetic, FailedCompoundAssignmentLeavesTargetUnchanged)
{
    Currency total = raw(MaxRaw);
    EXPECT_THROW(total += raw(1), std::overflow_error);
    EXPECT_THROW(total *= raw(20000), std::overflow_error);
    EXPECT_THROW(total /= raw(0), std::domain_error);
    EXPECT_EQ(total.raw(), MaxRaw);
}

struct SignCase {
    int64_t value;
    Outcome outcome;
    int64_t negated;
    int64_t absolute;
};

// MinRaw has no positive counterpart in int64, so negating it or taking its absolute value throws.
const SignCase signCases[] = {
    {-50, Outcome::Value, 50, 50},     {50, Outcome::Value, -50, 50},
    {0, Outcome::Value, 0, 0},         {MaxRaw, Outcome::Value, -MaxRaw, MaxRaw},
    {MinRaw, Outcome::Overflow, 0, 0},
};

TEST(CurrencySign, NegationAndAbsoluteValue)
{
    for (const SignCase& c : signCases) {
        SCOPED_TRACE(c.value);
        if (c.outcome == Outcome::Overflow) {
            EXPECT_THROW(-raw(c.value), std::overflow_error);
            EXPECT_THROW(raw(c.value).abs(), std::overflow_error);
        } else {
            EXPECT_EQ((-raw(c.value)).raw(), c.negated);
            EXPECT_EQ(raw(c.value).abs().raw(), c.absolute);
        }
    }
}

struct DoubleCase {
    double value;
    Outcome outcome;
    int64_t expected;
};

// A double converts as the decimal it was written as, rounded to four decimals half to even.
const DoubleCase doubleCases[] = {
    {0.57, Outcome::Value, 5700},
    {0.1, Outcome::Value, 1000},
    {1234.565, Outcome::Value, 12345650},
    {123456.7891, Outcome::Value, 1234567891},
    {-0.005, Outcome::Value, -50},
    {0.00005, Outcome::Value, 0},
    {0.00015, Outcome::Value, 2},
    {-0.00015, Outcome::Value, -2},
    {0.00025, Outcome::Value, 2},
    {0.12345, Outcome::Value, 1234},
    {0.12355, Outcome::Value, 1236},
    {0.000051, Outcome::Value, 1},
    {1e-300, Outcome::Value, 0},
    {-0.0, Outcome::Value, 0},
    {922337203685477.5, Outcome::Value, 9223372036854775000},
    {-922337203685477.5, Outcome::Value, -9223372036854775000},
    {922337203685477.6, Outcome::Overflow, 0},
    {1e15, Outcome::Overflow, 0},
    {-1e15, Outcome::Overflow, 0},
    {1e300, Outcome::Overflow, 0},
    {std::numeric_limits<double>::quiet_NaN(), Outcome::Overflow, 0},
    {std::numeric_limits<double>::infinity(), Outcome::Overflow, 0},
    {-std::numeric_limits<double>::infinity(), Outcome::Overflow, 0},
};

// 922337203685477.5 still fits below the maximum, while .6 and 1e15 do not. NaN and infinities are
// refused as overflow.
TEST(CurrencyFromDouble, NearestFourDecimalValue)
{
    for (const DoubleCase& c : doubleCases) {
        SCOPED_TRACE(c.value);
        // -7 is a value no case produces, so an untouched target can be recognized.
        Currency checked = Currency::fromRaw(-7);
        EXPECT_EQ(Currency::tryFromDouble(c.value, checked), c.outcome != Outcome::Overflow);
        if (c.outcome == Outcome::Overflow) {
            EXPECT_THROW(Currency::fromDouble(c.value), std::overflow_error);
            EXPECT_EQ(checked.raw(), -7) << "left untouched";
        } else {
            EXPECT_EQ(Currency::fromDouble(c.value).raw(), c.expected);
            EXPECT_EQ(checked.raw(), c.expected);
        }
    }
}

struct ParseCase {
    const char16_t* text;
    Outcome outcome;
    int64_t expected;
};

// Either "," or "." is accepted as the decimal mark. Whitespace around the number, a leading sign,
// and a missing whole or fractional part are accepted too. Digits past four decimals round on all
// of them: 0,000250…01 is just above a half and gives 3. The negative ,58075 ties to the even 5808
// and reaches MinRaw, while the positive one overflows.
const ParseCase parseCases[] = {
    {u"1234,5", Outcome::Value, 12345000},
    {u"1234.5", Outcome::Value, 12345000},
    {u"-0,005", Outcome::Value, -50},
    {u" 12 ", Outcome::Value, 120000},
    {u"\t12\n", Outcome::Value, 120000},
    {u"+3", Outcome::Value, 30000},
    {u",5", Outcome::Value, 5000},
    {u"5,", Outcome::Value, 50000},
    {u"-0", Outcome::Value, 0},
    {u"0000000000000000000000012", Outcome::Value, 120000},
    {u"0,00005", Outcome::Value, 0},
    {u"0,00015", Outcome::Value, 2},
    {u"-0,00015", Outcome::Value, -2},
    {u"0,00025", Outcome::Value, 2},
    {u"0,000250000000000000000000001", Outcome::Value, 3},
    {u"0,00014999999999999999999999", Outcome::Value, 1},
    {u"922337203685477,5807", Outcome::Value, MaxRaw},
    {u"-922337203685477,5808", Outcome::Value, MinRaw},
    {u"-922337203685477,58075", Outcome::Value, MinRaw},

    {u"922337203685477,5808", Outcome::Overflow, 0},
    {u"922337203685477,58075", Outcome::Overflow, 0},
    {u"-922337203685477,5809", Outcome::Overflow, 0},
    {u"99999999999999999999", Outcome::Overflow, 0},
    {u"99999999999999999999999999999999999999999", Outcome::Overflow, 0},

    {u"", Outcome::Malformed, 0},
    {u"  ", Outcome::Malformed, 0},
    {u"-", Outcome::Malformed, 0},
    {u"+", Outcome::Malformed, 0},
    {u",", Outcome::Malformed, 0},
    {u"1.234,5", Outcome::Malformed, 0},
    {u"1,2,3", Outcome::Malformed, 0},
    {u"12a", Outcome::Malformed, 0},
    {u"1e5", Outcome::Malformed, 0},
    {u"--1", Outcome::Malformed, 0},
    {u"- 5", Outcome::Malformed, 0},
    {u"1 2", Outcome::Malformed, 0},
    {u"\u0661\u0662", Outcome::Malformed, 0},
};

TEST(CurrencyParse, ExactDecimalText)
{
    // A failed parse must leave out at 777, and fromString must return this fallback.
    const Currency untouched = raw(777);
    for (const ParseCase& c : parseCases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        Currency out = untouched;
        switch (c.outcome) {
        case Outcome::Value:
            ASSERT_TRUE(Currency::tryParse(text, out));
            EXPECT_EQ(out.raw(), c.expected);
            // fromString reports failure only by returning the fallback, so it handles malformed
            // and overflowing text alike.
            EXPECT_EQ(Currency::fromString(text, untouched).raw(), c.expected);
            break;
        case Outcome::Malformed:
            EXPECT_FALSE(Currency::tryParse(text, out));
            EXPECT_EQ(out, untouched);
            EXPECT_EQ(Currency::fromString(text, untouched), untouched);
            break;
        case Outcome::Overflow:
            EXPECT_FALSE(Currency::tryParse(text, out));
            EXPECT_EQ(out, untouched);
            EXPECT_EQ(Currency::fromString(text, untouched), untouched);
            break;
        case Outcome::DivideByZero: FAIL() << "not a parse outcome";
        }
    }
}

struct TextCase {
    int64_t value;
    const char* comma;
    const char* dot;
};

const TextCase textCases[] = {
    {120000, "12", "12"},
    {125000, "12,5", "12.5"},
    {-50, "-0,005", "-0.005"},
    {0, "0", "0"},
    {1, "0,0001", "0.0001"},
    {12345678900, "1234567,89", "1234567.89"},
    {MaxRaw, "922337203685477,5807", "922337203685477.5807"},
    {MinRaw, "-922337203685477,5808", "-922337203685477.5808"},
};

TEST(CurrencyText, ShortestExactTextReadsBack)
{
    for (const TextCase& c : textCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(raw(c.value).toString(), QLatin1String(c.comma));
        EXPECT_EQ(raw(c.value).toDotString(), QLatin1String(c.dot));
        EXPECT_EQ(Currency::fromString(raw(c.value).toString(), raw(777)).raw(), c.value);
        EXPECT_EQ(Currency::fromString(raw(c.value).toDotString(), raw(777)).raw(), c.value);
    }
}

// Examples. 124875 is 12.4875 and shows as 12,49. 1250 is 0.125 and rounds up to 0,13. -40 is
// -0.004, which rounds to zero and drops its sign. Thousands are grouped with ".".
struct DisplayCase {
    int64_t value;
    int decimals;
    const char* expected;
};

// The money format "0,.#0" is display(2): always two decimals, halves away from zero.
const DisplayCase displayCases[] = {
    {12345000, 2, "1.234,50"},
    {0, 2, "0,00"},
    {124875, 2, "12,49"},  // a portion or quantity change leaves four decimals
    {-33333, 2, "-3,33"},
    {12345678, 2, "1.234,57"},
    {-12345678910, 2, "-1.234.567,89"},
    {1250, 2, "0,13"},  // a half goes up
    {-50, 2, "-0,01"},  // and away from zero below it
    {-40, 2, "0,00"},  // what rounds to zero has no sign
    {9950, 2, "1,00"},
    {9999950, 2, "1.000,00"},  // the carry reaches the thousands
    {999000, 2, "99,90"},
    {1000000000, 2, "100.000,00"},
    {9990000, 2, "999,00"},
    {MinRaw, 2, "-922.337.203.685.477,58"},
    {120000, 0, "12"},
    {125000, 0, "13"},
    {120000, 4, "12,0000"},
};

TEST(CurrencyText, DisplayIsTheMoneyFormat)
{
    for (const DisplayCase& c : displayCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(raw(c.value).display(c.decimals), QLatin1String(c.expected));
    }
    // With no argument, display shows two decimals.
    EXPECT_EQ(raw(124875).display(), QLatin1String("12,49")) << "two decimals unless told";
}

struct FixedCase {
    int64_t value;
    int decimals;
    bool thousands;
    const char* expected;
};

// Examples. 23450 is 2.345 and becomes 2,35, where halves to even would give 2,34. With no
// decimals, MaxRaw's .5807 rounds its last digit up to 478. The flag alone decides grouping.
const FixedCase fixedCases[] = {
    {23450, 2, true, "2,35"},
    {-23450, 2, true, "-2,35"},
    {23550, 2, true, "2,36"},
    {12345000, 0, false, "1235"},
    {-12345000, 0, false, "-1235"},
    {12345000, 2, true, "1.234,50"},
    {12345000, 2, false, "1234,50"},
    {12344, 3, false, "1,234"},
    {12345, 3, false, "1,235"},
    {12345, 4, false, "1,2345"},
    {99995, 2, false, "10,00"},
    {9999999995, 2, true, "1.000.000,00"},
    {-40, 2, false, "0,00"},
    {-50, 2, false, "-0,01"},
    {-4999, 0, false, "0"},
    {MaxRaw, 0, true, "922.337.203.685.478"},
    {MinRaw, 0, true, "-922.337.203.685.478"},
};

TEST(CurrencyText, FixedRoundsHalvesAwayFromZero)
{
    for (const FixedCase& c : fixedCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(raw(c.value).fixed(c.decimals, c.thousands), QLatin1String(c.expected));
    }
}

}  // namespace
