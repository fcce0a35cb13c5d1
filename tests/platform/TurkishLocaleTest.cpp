#include "platform/TurkishLocale.h"
#include "fixtures/CaseNames.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

struct FloatText {
    double value;
    const char* text;
};

// The shortest text that reads back as the same double, so 0.1 + 0.2 shows as what it is.
void PrintTo(const FloatText& c, std::ostream* os)
{
    std::array<char, 32> digits {};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), c.value).ptr;
    os->write(digits.data(), end - digits.data());
}

class FormatFloatGeneralTest : public ::testing::TestWithParam<FloatText> { };

TEST_P(FormatFloatGeneralTest, WritesFifteenSignificantDigitsWithComma)
{
    EXPECT_EQ(FormatFloatGeneral(GetParam().value), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Values, FormatFloatGeneralTest,
                         ::testing::Values(FloatText {1234.565, "1234,565"}, FloatText {0.1 + 0.2, "0,3"},
                                           FloatText {12.0, "12"}, FloatText {1234567.0, "1234567"},
                                           FloatText {-0.5, "-0,5"}, FloatText {0.0, "0"}, FloatText {-0.0, "0"},
                                           FloatText {1.0 / 3.0, "0,333333333333333"},
                                           FloatText {2.0 / 3.0, "0,666666666666667"}, FloatText {0.00001, "0,00001"},
                                           FloatText {0.0000012, "1,2E-6"},
                                           FloatText {123456789012345.0, "123456789012345"}, FloatText {1e15, "1E15"},
                                           FloatText {1.5e20, "1,5E20"}, FloatText {-2.25e-10, "-2,25E-10"},
                                           FloatText {std::numeric_limits<double>::quiet_NaN(), "NAN"},
                                           FloatText {-std::numeric_limits<double>::infinity(), "-INF"}));

struct ParseCase {
    const char* text;
    bool ok;
    double value;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << CaseNames::Quoted {c.text}; }

class ParseFloatTrTest : public ::testing::TestWithParam<ParseCase> { };

TEST_P(ParseFloatTrTest, AcceptsOnlyTheTurkishFormat)
{
    const ParseCase& c = GetParam();
    double out = -777;
    EXPECT_EQ(ParseFloatTr(QString::fromUtf8(c.text), out), c.ok);
    EXPECT_DOUBLE_EQ(out, c.ok ? c.value : -777);  // untouched on failure
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseFloatTrTest,
                         ::testing::Values(ParseCase {"1234,565", true, 1234.565}, ParseCase {" -12,5 ", true, -12.5},
                                           ParseCase {"+3", true, 3}, ParseCase {",5", true, 0.5},
                                           ParseCase {"7,", true, 7}, ParseCase {"1,5E3", true, 1500},
                                           ParseCase {"2e-2", true, 0.02}, ParseCase {"", false, 0},
                                           ParseCase {"abc", false, 0}, ParseCase {"1.5", false, 0},
                                           ParseCase {"1.234,5", false, 0}, ParseCase {"1,2,3", false, 0},
                                           ParseCase {"12a", false, 0}, ParseCase {"-", false, 0},
                                           ParseCase {",", false, 0}, ParseCase {"1e400", false, 0}));

struct DateTimeText {
    QDateTime value;
    const char* text;
};

void PrintTo(const DateTimeText& c, std::ostream* os)
{
    *os << (c.value.isValid() ? c.value.toString(Qt::ISODateWithMs).toStdString() : "invalid date");
}

class FormatDateTimeTrTest : public ::testing::TestWithParam<DateTimeText> { };

TEST_P(FormatDateTimeTrTest, OmitsTheTimeOnlyAtExactMidnight)
{
    EXPECT_EQ(FormatDateTimeTr(GetParam().value), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatDateTimeTrTest,
    ::testing::Values(DateTimeText {QDateTime(QDate(2024, 3, 5), QTime(0, 0)), "05.03.2024"},
                      DateTimeText {QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)), "05.03.2024 09:07:03"},
                      DateTimeText {QDateTime(QDate(2024, 12, 31), QTime(0, 0, 0, 1)), "31.12.2024 00:00:00"},
                      DateTimeText {QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)), "31.12.2024 23:59:59"},
                      DateTimeText {QDateTime(), ""}));

TEST(FormatDateTr, DateAndTimeAloneUseTheFixedFormat)
{
    EXPECT_EQ(FormatDateTr(QDate(2025, 1, 9)), "09.01.2025");
    EXPECT_EQ(FormatTimeTr(QTime(7, 5, 0)), "07:05:00");
    EXPECT_EQ(FormatDateTr(QDate()), "");
}

struct ParseDateCase {
    const char* text;
    QDateTime expected;  // invalid: the text must be rejected
};

void PrintTo(const ParseDateCase& c, std::ostream* os) { *os << CaseNames::Quoted {c.text}; }

class ParseDateTimeTrTest : public ::testing::TestWithParam<ParseDateCase> { };

TEST_P(ParseDateTimeTrTest, AcceptsTurkishDatesWithOptionalTime)
{
    const ParseDateCase& c = GetParam();
    const QDateTime untouched(QDate(1999, 9, 9), QTime(9, 9, 9));
    QDateTime out = untouched;
    EXPECT_EQ(ParseDateTimeTr(QString::fromUtf8(c.text), out), c.expected.isValid());
    EXPECT_EQ(out, c.expected.isValid() ? c.expected : untouched);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseDateTimeTrTest,
    ::testing::Values(ParseDateCase {"05.03.2024", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
                      ParseDateCase {"5.3.2024", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
                      ParseDateCase {"05.03.2024 14:30", QDateTime(QDate(2024, 3, 5), QTime(14, 30))},
                      ParseDateCase {"05.03.2024 14:30:15", QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15))},
                      ParseDateCase {" 1.1.2024 9:05 ", QDateTime(QDate(2024, 1, 1), QTime(9, 5))},
                      ParseDateCase {"29.02.2024", QDateTime(QDate(2024, 2, 29), QTime(0, 0))},
                      ParseDateCase {"31.02.2024", QDateTime()}, ParseDateCase {"29.02.2023", QDateTime()},
                      ParseDateCase {"13.13.2024", QDateTime()}, ParseDateCase {"2024-03-05", QDateTime()},
                      ParseDateCase {"05.03.24", QDateTime()}, ParseDateCase {"05.03.2024 25:00", QDateTime()},
                      ParseDateCase {"05.03.2024 12:60", QDateTime()}, ParseDateCase {"05.03.2024x", QDateTime()},
                      ParseDateCase {"abc", QDateTime()}, ParseDateCase {"", QDateTime()}));

struct CasePair {
    const char* lower;
    const char* upper;
};

void PrintTo(const CasePair& c, std::ostream* os) { *os << CaseNames::Quoted {c.lower}; }

class TurkishCaseTest : public ::testing::TestWithParam<CasePair> { };

TEST_P(TurkishCaseTest, MapsDottedAndDotlessIApart)
{
    const QString lower = QString::fromUtf8(GetParam().lower);
    const QString upper = QString::fromUtf8(GetParam().upper);
    EXPECT_EQ(TurkishUpper(lower), upper);
    EXPECT_EQ(TurkishLower(upper), lower);
}

INSTANTIATE_TEST_SUITE_P(Words, TurkishCaseTest,
                         ::testing::Values(CasePair {"istanbul", "İSTANBUL"}, CasePair {"ılık", "ILIK"},
                                           CasePair {"ığdır", "IĞDIR"}, CasePair {"çğöşü", "ÇĞÖŞÜ"},
                                           CasePair {"fiş 12,50 tl", "FİŞ 12,50 TL"}));

struct NamePair {
    const char* a;
    const char* b;
    bool same;
};

void PrintTo(const NamePair& c, std::ostream* os)
{
    *os << CaseNames::Quoted {c.a} << (c.same ? " same as " : " differs from ") << CaseNames::Quoted {c.b};
}

class SameNameTest : public ::testing::TestWithParam<NamePair> { };

TEST_P(SameNameTest, IgnoresCaseInBothSenses)
{
    EXPECT_EQ(SameNameIgnoringCase(QString::fromUtf8(GetParam().a), QString::fromUtf8(GetParam().b)), GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(Names, SameNameTest,
                         ::testing::Values(NamePair {"fis.fr3", "FIS.FR3", true}, NamePair {"fiş.fr3", "FİŞ.FR3", true},
                                           NamePair {"şube", "ŞUBE", true}, NamePair {"Settings", "SETTINGS", true},
                                           NamePair {"FIS.FR3", "FİS.FR3", false},
                                           NamePair {"FIS.FR3", "FIS.FR", false}));

struct DecodeCase {
    QByteArray bytes;
    const char* text;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << CaseNames::Bytes {c.bytes}; }

class DecodeTest : public ::testing::TestWithParam<DecodeCase> { };

TEST_P(DecodeTest, ReadsUtf8ElseWindows1254)
{
    EXPECT_EQ(DecodeUtf8OrWindows1254(GetParam().bytes), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, DecodeTest,
    ::testing::Values(DecodeCase {QByteArray("ŞİŞLİ ığdır"), "ŞİŞLİ ığdır"},
                      DecodeCase {QByteArray("\xEF\xBB\xBF"
                                             "çay"),
                                  "çay"},
                      DecodeCase {QByteArray("\xDE\xDD\xDE\x4C\xDD \xFD\xF0\x64\xFD\x72"), "ŞİŞLİ ığdır"},
                      DecodeCase {QByteArray("\xC7\xFC\xF6\xE7\xD6\xDC"), "ÇüöçÖÜ"},
                      DecodeCase {QByteArray("10\x80 \x93x\x94"), "10€ “x”"},
                      DecodeCase {QByteArray("KOD=A\xC7"), "KOD=AÇ"}, DecodeCase {QByteArray("\xF0"), "ğ"},
                      DecodeCase {QByteArray("ascii"), "ascii"}));

struct EncodeCase {
    const char* text;
    std::optional<QByteArray> bytes;
};

void PrintTo(const EncodeCase& c, std::ostream* os) { *os << CaseNames::Quoted {c.text}; }

class EncodeTest : public ::testing::TestWithParam<EncodeCase> { };

TEST_P(EncodeTest, WritesWindows1254OrRefusesALetterItCannotHold)
{
    EXPECT_EQ(EncodeWindows1254(QString::fromUtf8(GetParam().text)), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EncodeTest,
    ::testing::Values(EncodeCase {"ŞİŞLİ ığdır", QByteArray("\xDE\xDD\xDE\x4C\xDD \xFD\xF0\x64\xFD\x72")},
                      EncodeCase {"ÇüöçÖÜ", QByteArray("\xC7\xFC\xF6\xE7\xD6\xDC")},
                      EncodeCase {"10€ “x”", QByteArray("10\x80 \x93x\x94")}, EncodeCase {"", QByteArray()},
                      EncodeCase {"Őz", std::nullopt}, EncodeCase {"çay 茶", std::nullopt}));

}  // namespace
