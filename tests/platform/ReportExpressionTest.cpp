#include "platform/report/ReportExpression.h"
#include "platform/report/ReportResult.h"
#include "platform/report/ReportText.h"

#include "fixtures/CaseNames.h"
#include "fixtures/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Data_0 holds one row; Data_1 three lines of 10, 20 and 12,5; KASANO is "001".
class FixedScope : public ReportScope {
public:
    ReportValue field(const QString& dataSet, const QString& name) const override
    {
        if (dataSet == u"Data_0" && name == u"TUTAR")
            return ReportValue::number(Currency::fromString(QStringLiteral("1234,5")));
        if (dataSet == u"Data_0" && name == u"CARIADI")
            return ReportValue::text(QStringLiteral("istanbul ılık"));
        if (dataSet == u"Data_0" && name == u"TARIH")
            return ReportValue::dateTime(QDateTime(QDate(2025, 3, 7), QTime(9, 30)));
        if (name == u"BOS")
            return {};
        if (name == u"ISIPTAL")
            return ReportValue::boolean(false);
        throw ReportError(QStringLiteral("unexpected field ") + dataSet + u'.' + name);
    }
    ReportValue variable(const QString& name) const override
    {
        if (name == u"KASANO")
            return ReportValue::text(QStringLiteral("001"));
        throw ReportError(QStringLiteral("\"%1\" değişkeni tanımlı değil").arg(name));
    }
    Currency sum(const QString& dataSet, const QString& name) const override
    {
        return dataSet == u"Data_1" && name == u"TUTAR" ? Currency::fromString(QStringLiteral("42,5")) : Currency();
    }
    int count(const QString& dataSet) const override { return dataSet == u"Data_1" ? 3 : 0; }
    QString words(Currency amount) const override { return QStringLiteral("yazıyla ") + amount.toString(); }
};

struct EvalCase {
    const char* expression;
    const char* expected;  // the value as text
};

void PrintTo(const EvalCase& c, std::ostream* os) { *os << CaseNames::Quoted {c.expression}; }

class Evaluation : public ::testing::TestWithParam<EvalCase> { };

TEST_P(Evaluation, GivesTheValueTheTemplateAuthorExpects)
{
    const EvalCase c = GetParam();
    const ReportExpression e = ReportExpression::parse(QString::fromUtf8(c.expression));
    EXPECT_EQ(e.evaluate(FixedScope()).toText(), QString::fromUtf8(c.expected)) << c.expression;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Evaluation, ::testing::Values(
    EvalCase{"1 + 2 * 3", "7"},
    EvalCase{"(1 + 2) * 3", "9"},
    EvalCase{"-Data_0.\"TUTAR\" / 2", "-617,25"},
    EvalCase{"10 / 3", "3,3333"},
    EvalCase{"Data_0.TUTAR - 0.5", "1234"},
    EvalCase{"'Kasa ' + KASANO", "Kasa 001"},
    EvalCase{"KASANO + 1", "0011"},
    EvalCase{"Data_0.\"BOS\" + 5", "5"},
    EvalCase{"Data_0.\"TUTAR\" > 1000", "True"},
    EvalCase{"KASANO = 1", "True"},
    EvalCase{"KASANO = '001'", "True"},
    EvalCase{"Data_0.\"BOS\" = ''", "True"},
    EvalCase{"Data_0.\"BOS\" = 0", "True"},
    EvalCase{"Data_0.\"ISIPTAL\" = 0", "True"},
    EvalCase{"Data_0.\"ISIPTAL\" = FALSE", "True"},
    EvalCase{"Data_0.\"ISIPTAL\" + 1", "1"},
    EvalCase{"'ab' < 'b' AND NOT 2 <= 1", "True"},
    EvalCase{"1 = 2 OR 3 <> 3", "False"},
    EvalCase{"Data_0.\"TARIH\" > '2025-03-06'", "True"},
    EvalCase{"IF(Data_0.\"TUTAR\" > 0, 'BORÇ', 'ALACAK')", "BORÇ"},
    EvalCase{"IF(FALSE, 1 / 0, 'tembel')", "tembel"},
    EvalCase{"FALSE AND 1 / 0 = 1", "False"},
    EvalCase{"UPPER(Data_0.\"CARIADI\")", "İSTANBUL ILIK"},
    EvalCase{"LOWER('IŞIK İNCE')", "ışık ince"},
    EvalCase{"TRIM(' a b ')", "a b"},
    EvalCase{"ABS(-3.25)", "3,25"},
    EvalCase{"ROUND(2.345, 2)", "2,35"},
    EvalCase{"ROUND(-2.5)", "-3"},
    EvalCase{"FORMAT(Data_0.\"TUTAR\", '0,.#0')", "1.234,50"},
    EvalCase{"FORMAT(Data_0.\"TARIH\", 'dd.mm.yyyy')", "07.03.2025"},
    EvalCase{"WORDS(Data_0.\"TUTAR\")", "yazıyla 1234,5"},
    EvalCase{"SUM(Data_1.\"TUTAR\")", "42,5"},
    EvalCase{"COUNT(Data_1)", "3"},
    EvalCase{"'it''s'", "it's"}));
// clang-format on

struct ErrorCase {
    const char* expression;
    const char* mentions;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << CaseNames::Quoted {c.expression}; }

class BadExpression : public ::testing::TestWithParam<ErrorCase> { };

TEST_P(BadExpression, IsRefusedWithTheReason)
{
    const ErrorCase c = GetParam();
    try {
        ReportExpression::parse(QString::fromUtf8(c.expression)).evaluate(FixedScope());
        FAIL() << c.expression << " was accepted";
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.mentions))) << e.message().toStdString();
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, BadExpression, ::testing::Values(
    ErrorCase{"1 +", "ifade eksik"},
    ErrorCase{"1 2", "beklenmeyen \"2\""},
    ErrorCase{"(1 + 2", "\")\" bekleniyordu"},
    ErrorCase{"'açık", "kapanmayan tırnak"},
    ErrorCase{"TOPLA(1)", "\"TOPLA\" diye bir işlev yok"},
    ErrorCase{"IF(1, 2)", "IF işlevine 2 değer"},
    ErrorCase{"SUM(3)", "SUM bir alan ister"},
    ErrorCase{"COUNT('Data_1')", "COUNT bir veri kümesi adı ister"},
    ErrorCase{"Data_0.", "alan adı bekleniyordu"},
    ErrorCase{"1 ; 2", "\";\" karakteri"},
    ErrorCase{"1 / 0", "sıfıra bölme"},
    ErrorCase{"'ÇAY' * 2", "\"ÇAY\" bir sayı değil"},
    ErrorCase{"KASANOX", "\"KASANOX\" değişkeni tanımlı değil"},
    ErrorCase{"ROUND(1, 7)", "ROUND 0 ile 4"}));
// clang-format on

TEST(ExpressionReferences, NameEveryFieldVariableDataSetAndWords)
{
    std::vector<ReportReference> refs;
    ReportExpression::parse(QStringLiteral("IF(COUNT(Data_2) > 0, WORDS(Data_0.\"TUTAR\"), KASANO)"))
        .collectReferences(refs);
    ASSERT_EQ(refs.size(), 4u);
    EXPECT_EQ(refs[0].kind, ReportReference::Kind::DataSet);
    EXPECT_EQ(refs[0].dataSet, QStringLiteral("Data_2"));
    EXPECT_EQ(refs[1].kind, ReportReference::Kind::Words);
    EXPECT_EQ(refs[2].kind, ReportReference::Kind::Field);
    EXPECT_EQ(refs[2].name, QStringLiteral("TUTAR"));
    EXPECT_EQ(refs[3].kind, ReportReference::Kind::Variable);
    EXPECT_EQ(refs[3].name, QStringLiteral("KASANO"));
}

struct TextCase {
    const char* text;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << CaseNames::Quoted {c.text}; }

class InterpolatedText : public ::testing::TestWithParam<TextCase> { };

TEST_P(InterpolatedText, FillsTheBracketsAndKeepsTheRest)
{
    EXPECT_EQ(ReportText::parse(QString::fromUtf8(GetParam().text)).evaluate(FixedScope()),
              QString::fromUtf8(GetParam().expected));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, InterpolatedText, ::testing::Values(
    TextCase{"TOPLAM", "TOPLAM"},
    TextCase{"", ""},
    TextCase{"Kasa: [KASANO]", "Kasa: 001"},
    TextCase{"[Data_0.\"TUTAR\" | \"0,.#0\"] TL", "1.234,50 TL"},
    TextCase{"[Data_0.\"TARIH\" | dd.mm.yyyy] [Data_0.\"TARIH\"|hh:nn]", "07.03.2025 09:30"},
    TextCase{"[[KASANO]]", "[KASANO]"},
    TextCase{"[IF(KASANO = '001', ']', 'x')]", "]"},
    TextCase{"[ 'a|b' ]", "a|b"}));
// clang-format on

TEST(InterpolatedText, AnUnclosedBracketIsAnError)
{
    EXPECT_THROW(ReportText::parse(QStringLiteral("Toplam [Data_0.\"TUTAR\"")), ReportError);
}

}  // namespace
