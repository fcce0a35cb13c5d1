#include "platform/report/ReportFormat.h"
#include "platform/report/ReportResult.h"

#include "fixtures/CaseNames.h"
#include "fixtures/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase {
    const char* value;
    const char* pattern;
    const char* expected;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.value << " as " << CaseNames::Quoted {c.pattern}; }

class NumberFormat : public ::testing::TestWithParam<NumberCase> { };

TEST_P(NumberFormat, ShowsTheAmountTheWayTheDocumentsDo)
{
    const NumberCase c = GetParam();
    EXPECT_EQ(FormatReportNumber(Currency::fromString(QString::fromUtf8(c.value)), QString::fromUtf8(c.pattern)),
              QString::fromUtf8(c.expected));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, NumberFormat, ::testing::Values(
    NumberCase{"1234.5", "0,.#0", "1.234,50"},
    NumberCase{"0", "0,.#0", "0,00"},
    NumberCase{"-1234.565", "0,.#0", "-1.234,57"},
    NumberCase{"1234567.891", "#,##0.00", "1.234.567,89"},
    NumberCase{"1234.5", "0.00", "1234,50"},
    NumberCase{"2.5", "0.##", "2,5"},
    NumberCase{"2", "0.##", "2"},
    NumberCase{"2.5", "0", "3"},
    NumberCase{"-0.004", "0.00", "0,00"},
    NumberCase{"7", "000", "007"},
    NumberCase{"0.125", "0.00000", "0,12500"},
    NumberCase{"1234.5", "0,.#0 TL", "1.234,50 TL"},
    NumberCase{"3", "0 'adet'", "3 adet"},
    NumberCase{"3", "0 'adet.'", "3 adet."},
    NumberCase{"1234.5", "0,.#0 \"TL, KDV dahil\"", "1.234,50 TL, KDV dahil"},
    NumberCase{"5", "'Masa #'0", "Masa #5"},
    NumberCase{"5", "'No. 0' 00", "No. 0 05"},
    NumberCase{"12.5", "%0", "%13"}));
// clang-format on

struct DateCase {
    const char* pattern;
    const char* expected;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << CaseNames::Quoted {c.pattern}; }

class DateFormat : public ::testing::TestWithParam<DateCase> { };

TEST_P(DateFormat, ShowsTheMomentInTheTurkishOrder)
{
    const QDateTime moment(QDate(2025, 3, 7), QTime(14, 5, 9, 42));
    EXPECT_EQ(FormatReportDateTime(moment, QString::fromUtf8(GetParam().pattern)),
              QString::fromUtf8(GetParam().expected));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, DateFormat, ::testing::Values(
    DateCase{"dd.mm.yyyy", "07.03.2025"},
    DateCase{"d.m.yy", "7.3.25"},
    DateCase{"hh:nn:ss", "14:05:09"},
    DateCase{"dd.mm.yyyy hh:mm", "07.03.2025 14:05"},
    DateCase{"hh:nn:ss.zzz", "14:05:09.042"},
    DateCase{"\"Saat\" hh", "Saat 14"}));
// clang-format on

TEST(ValueFormat, PicksTheKindFromThePatternAndReadsTextTheDatabaseGives)
{
    EXPECT_EQ(
        FormatReportValue(ReportValue::text(QStringLiteral("2025-03-07 14:05:00.000")), QStringLiteral("dd.mm.yyyy")),
        QStringLiteral("07.03.2025"));
    EXPECT_EQ(FormatReportValue(ReportValue::text(QStringLiteral("12,5")), QStringLiteral("0,.#0")),
              QStringLiteral("12,50"));
    EXPECT_EQ(FormatReportValue(ReportValue(), QStringLiteral("0,.#0")), QString());
}

TEST(ValueFormat, AValueOfTheWrongKindIsAnErrorNotAGuess)
{
    EXPECT_THROW(FormatReportValue(ReportValue::text(QStringLiteral("ÇAY")), QStringLiteral("0,.#0")), ReportError);
    EXPECT_THROW(FormatReportValue(ReportValue::number(Currency(5)), QStringLiteral("dd.mm.yyyy")), ReportError);
}

}  // namespace
