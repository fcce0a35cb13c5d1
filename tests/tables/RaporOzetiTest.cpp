// A report grid's footer sums a column over its records whatever the engine handed out for each
// cell: whole numbers, fractions, nothing, texts that read as money and texts that read as nothing.
#include "tables/forms/RaporIzgarasi.h"

#include "platform/db/Database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One case for one column: its display format, its cell values as SQL rows and the footer it must
// show.
struct OzetCase {
    const char* name;
    TColumnFormat format;
    const char* values;  // the rows of the column, as an SQL VALUES list
    const char* footer;
};

// Gives each instantiated case its name field in gtest output.
void PrintTo(const OzetCase& c, std::ostream* os) { *os << c.name; }

class RaporOzeti : public ::testing::TestWithParam<OzetCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Each case gets its own SQLite file in a temporary directory, which is removed with the
        // fixture.
        connection.setConnectionString("Provider=SQLite;Data Source=" + dir.filePath("ozet.db"));
        connection.open();
    }

    QTemporaryDir dir;
    db::TDbConnection connection;
};

TEST_P(RaporOzeti, TheFooterSumsTheColumnAsItsCellsRead)
{
    db::TQuery query(connection);
    // SQLite names the columns of a VALUES list column1, column2 and so on, so column1 is aliased
    // to the V the grid reads; each value keeps the type SQLite gives it: integer, real, text or
    // NULL.
    query.setSQL(QStringLiteral("SELECT column1 AS V FROM (VALUES %1)").arg(QString::fromUtf8(GetParam().values)));
    query.open();
    // One column over field V, summed with TRaporOzeti::Toplam; the footer uses Turkish
    // separators, a dot for thousands and a comma for decimals.
    TRaporIzgarasi grid({{"V", "Toplam", 100, GetParam().format, true, TRaporOzeti::Toplam}});
    grid.SetKayitlar(&query);

    EXPECT_EQ(grid.AltBilgi(), QString::fromUtf8(GetParam().footer));
}

using F = TColumnFormat;
// Worked numbers: 10000000000000000 read as ten-thousandths is 1,000,000,000,000, and adding 1
// gives 1.000.000.000.001,00; 5000000000 minus 2^32 (4294967296) is 705032704, and adding 1 gives
// 705.032.705.
INSTANTIATE_TEST_SUITE_P(
    Hucreler, RaporOzeti,
    ::testing::Values(OzetCase {"WholeAndFractionalMoney", F::Money, "(12.5), (7), (0.1), (0.2)", "Toplam: 19,80"},
                      OzetCase {"NegativeMoney", F::Money, "(-4.75), (1)", "Toplam: -3,75"},
                      OzetCase {"MoneyLeftEmptyAddsNothing", F::Money, "(NULL), (3.25), (NULL)", "Toplam: 3,25"},
                      OzetCase {"MoneyInTextAddsWhatItReads", F::Money, "('2,5'), ('abc'), (1)", "Toplam: 3,50"},
                      OzetCase {"AWholeNumberTooLargeForMoneyAddsItsTenThousandths", F::Money,
                                "(10000000000000000), (1)", "Toplam: 1.000.000.000.001,00"},
                      OzetCase {"Quantities", F::Quantity, "(1.5), (2), (NULL), ('0,25')", "Toplam: 3,750"},
                      OzetCase {"WholeNumbers", F::Auto, "(2), (3), (NULL), (-1)", "Toplam: 4"},
                      OzetCase {"FractionsAddAsWholeNumbers", F::Auto, "(2.6), (1.4)", "Toplam: 4"},
                      OzetCase {"TextsAddWhatTheyReadAsWholeNumbers", F::Auto, "('4'), ('x'), ('1,5')", "Toplam: 4"},
                      OzetCase {"AWholeNumberBeyondAnIntegerAddsItsLowThirtyTwoBits", F::Auto, "(5000000000), (1)",
                                "Toplam: 705.032.705"}),
    [](const ::testing::TestParamInfo<OzetCase>& info) { return std::string(info.param.name); });

}  // namespace
