#include "platform/report/Code128.h"

#include "fixtures/CaseNames.h"
#include "fixtures/QtPrinters.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct SymbolCase {
    const char* text;
    std::vector<int> symbols;  // worked out by hand: start, data, checksum, stop
};

void PrintTo(const SymbolCase& c, std::ostream* os) { *os << CaseNames::Quoted {c.text}; }

class Code128Symbols : public ::testing::TestWithParam<SymbolCase> { };

TEST_P(Code128Symbols, UseCodeSetCForDigitRunsAndEndWithChecksumAndStop)
{
    const auto code = Code128::encode(QString::fromUtf8(GetParam().text));
    ASSERT_TRUE(code.ok()) << code.message().toStdString();
    EXPECT_EQ(code.value().symbols, GetParam().symbols);
    EXPECT_EQ(code.value().modules(), int(11 * (GetParam().symbols.size() - 1) + 13));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Code128Symbols, ::testing::Values(
    // The receipt barcode: till, day and id, 17 digits; the odd last digit goes in code set B.
    SymbolCase{"00125030700000001", {105, 0, 12, 50, 30, 70, 0, 0, 0, 100, 17, 68, 106}},
    // An odd run of digits after letters: its first digit stays in B.
    SymbolCase{"AB12345", {104, 33, 34, 17, 99, 23, 45, 7, 106}},
    SymbolCase{"12", {105, 12, 14, 106}},
    SymbolCase{"123", {104, 17, 18, 19, 8, 106}},
    SymbolCase{"Zentoria", {104, 58, 69, 78, 84, 79, 82, 73, 65, 7, 106}}));
// clang-format on

// Every symbol is three bars and three spaces over 11 modules with an even number of bar
// modules, and no two symbols look alike: a typing slip in the pattern table breaks one of these.
TEST(Code128Patterns, EverySymbolIsWellFormedAndDistinct)
{
    QString printable;
    for (char16_t c = 32; c <= 126; ++c)
        printable += QChar(c);
    QString pairs;
    for (int i = 0; i < 100; ++i)
        pairs += QStringLiteral("%1").arg(i, 2, 10, QChar(u'0'));
    std::set<std::vector<int>> seen;
    std::set<int> values;
    for (const QString& text : {printable, pairs}) {
        const auto code = Code128::encode(text);
        ASSERT_TRUE(code.ok());
        const std::vector<int>& w = code.value().widths;
        const std::vector<int>& s = code.value().symbols;
        ASSERT_EQ(w.size(), 6 * (s.size() - 1) + 7);
        for (size_t i = 0; i + 1 < s.size(); ++i) {
            const std::vector<int> pattern(w.begin() + qsizetype(6 * i), w.begin() + qsizetype(6 * i + 6));
            EXPECT_EQ(pattern[0] + pattern[1] + pattern[2] + pattern[3] + pattern[4] + pattern[5], 11)
                << "symbol " << s[i];
            EXPECT_EQ((pattern[0] + pattern[2] + pattern[4]) % 2, 0) << "symbol " << s[i];
            if (values.insert(s[i]).second) {
                EXPECT_TRUE(seen.insert(pattern).second) << "symbol " << s[i] << " repeats another's pattern";
            }
        }
    }
    EXPECT_GE(values.size(), 100u);
}

TEST(Code128Text, OutsidePrintableAsciiIsRefusedNamingTheCharacter)
{
    const auto turkish = Code128::encode(QStringLiteral("ÇAY12"));
    ASSERT_FALSE(turkish.ok());
    EXPECT_EQ(turkish.message(), QStringLiteral("\"Ç\" karakteri Code 128 barkoda yazılamaz"));
    EXPECT_FALSE(Code128::encode(QStringLiteral("A\tB")).ok());
    EXPECT_FALSE(Code128::encode(QString()).ok());
}

}  // namespace
