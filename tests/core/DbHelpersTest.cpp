// Rounding by the database, the server clock, keep-alive and the text conversions.
#include "core/data/untDbHelpers.h"
#include "fixtures/AppFolderFixture.h"
#include "platform/IniFile.h"
#include "platform/TimeService.h"

#include <QFile>
#include <QProcess>

namespace {

using DbHelpersTest = DbTest;

struct RoundCase {
    double value;
    int digits;
    const char* expected;
};

const RoundCase roundCases[] = {
    {1234.565, -2, "1234,57"},
    {-0.005, -2, "-0,01"},
    {1234.565, 2, "1234,57"},
    {2.345, -2, "2,35"},
    {-2.345, -2, "-2,35"},
    {0.125, -2, "0,13"},
    {0.57, -2, "0,57"},
    {1234.5678, -2, "1234,57"},
    {12.0, -2, "12"},
    {0.0, -2, "0"},
    {9999999.995, -2, "10000000"},
    {0.1 + 0.2, -2, "0,3"},
    {1.23456789, -6, "1,2346"},
    {-1.5, 0, "-2"},
};

TEST_F(DbHelpersTest, RoundSQLRoundsHalvesAwayFromZeroExactly)
{
    for (const RoundCase& c : roundCases) {
        SCOPED_TRACE(testing::Message() << c.value << " digits " << c.digits);
        EXPECT_EQ(RoundSQL(c.value, int8_t(c.digits)).toString(), c.expected);
    }
}

TEST_F(DbHelpersTest, RoundSQLPassesDatabaseErrorsOn)
{
    dmdPrj->connDB.close();
    EXPECT_THROW(RoundSQL(1.005, -2), db::EDatabaseError);
}

// Money keeps every digit on its way to the branch database, where a float would lose the cents.
TEST_F(DbHelpersTest, RoundMoneyRoundsTheExactValueOnTheBranchDatabase)
{
    EXPECT_EQ(RoundMoney(Currency::fromString("123456789012345,6785"), 2).toString(), "123456789012345,68");
    EXPECT_EQ(RoundMoney(Currency::fromString("-2,345"), 2).toString(), "-2,35");
    dmdPrj->connDB.close();
    EXPECT_THROW(RoundMoney(Currency(1), 2), db::EDatabaseError);
}

TEST_F(DbHelpersTest, MoneyToDotStrWritesShortestDotText)
{
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {12.5, "12.5"}, {1234.565, "1234.57"}, {-0.005, "-0.01"}, {12.0, "12"}, {1234567.891, "1234567.89"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoneyToDotStr(c.value, -2), c.expected) << c.value;
}

TEST_F(DbHelpersTest, GetServerDateAsksTheDatabase)
{
    TimeService::SetFixedNow(QDateTime(QDate(2001, 1, 1), QTime(0, 0)));
    const QDateTime server = GetServerDate();
    TimeService::ClearFixedNow();
    EXPECT_GT(server.date().year(), 2001);
}

TEST_F(DbHelpersTest, GetServerDateFallsBackToTheLocalClock)
{
    const QDateTime fixed(QDate(2024, 3, 5), QTime(14, 15, 16));
    TimeService::SetFixedNow(fixed);
    dmdPrj->connDB.close();
    EXPECT_EQ(GetServerDate(), fixed);
    TimeService::ClearFixedNow();
}

TEST_F(DbHelpersTest, CheckConnectionReconnectsAClosedConnection)
{
    dmdPrj->connDB.close();
    ASSERT_NO_THROW(CheckConnection());
    EXPECT_TRUE(dmdPrj->connDB.connected());
}

TEST_F(DbHelpersTest, CheckConnectionRaisesWhenTheReconnectFails)
{
    dmdPrj->connDB.close();
    dmdPrj->connDB.setConnectionString("Provider=SQLite;Data Source=" + app->file("missing/folder/x.db"));
    EXPECT_THROW(CheckConnection(), db::EDatabaseError);
}

TEST_F(DbHelpersTest, ReopenQueryRunsTheNewStatement)
{
    db::TQuery qry(dmdPrj->connDB);
    ReopenQuery(qry, "SELECT 1 AS A");
    ReopenQuery(qry, "SELECT 2 AS B");
    EXPECT_EQ(qry.fieldByName("B").asInteger(), 2);
    EXPECT_FALSE(qry.hasField("A"));
}

TEST(FileInUse, MissingFreeAndHeldFiles)
{
    TestAppFolder app;
    const QString path = app.file("ASKI.001");
    EXPECT_FALSE(IsFileInUse(path));
    app.writeFile("ASKI.001", "SAT\n");
    EXPECT_FALSE(IsFileInUse(path));

    QProcess holder;
    holder.start("/bin/sh", {"-c", "exec 3<>\"$0\"; echo ready; read line", path});
    ASSERT_TRUE(holder.waitForReadyRead(5000));
    EXPECT_TRUE(IsFileInUse(path));
    holder.write("\n");
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(5000));
    EXPECT_FALSE(IsFileInUse(path));
}

TEST(Conversions, StrToCurrNoGroup)
{
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"1.234,50", "1234,5"},
        {"1234,5", "1234,5"},
        {" 12 ", "12"},
        {"-1.000.000,01", "-1000000,01"},
        {"", "7"},
        {"abc", "7"},
        {"1,2,3", "7"},
        // A dot that groups no thousands is the decimal mark of a tool that writes dots, or
        // makes the text no amount; never a separator to drop.
        {"1.234", "1234"},
        {"12.5", "12,5"},
        {"0.50", "0,5"},
        {"1.2345", "1,2345"},
        {"1,234.56", "7"},
        {"1.23,4", "7"},
        {"1.234,5.6", "7"},
        {"1.234.5", "7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToCurrNoGroup(c.text, Currency(7)).toString(), c.expected) << c.text;
}

TEST(Conversions, StrToFloatNoGroup)
{
    EXPECT_DOUBLE_EQ(StrToFloatNoGroup("1.234,5", -1), 1234.5);
    EXPECT_DOUBLE_EQ(StrToFloatNoGroup("-1.000.000", -1), -1000000);
    EXPECT_DOUBLE_EQ(StrToFloatNoGroup("x", -1), -1);
    for (const char* notGrouped : {"12.5", "1,234.56", "1.23,4"})
        EXPECT_DOUBLE_EQ(StrToFloatNoGroup(notGrouped, -1), -1) << notGrouped;
}

TEST(Conversions, DateTimeTexts)
{
    const QDateTime def(QDate(2000, 1, 1), QTime(1, 2, 3));
    EXPECT_EQ(StrToDateTimeDefTrim("", def), def);
    EXPECT_EQ(StrToDateTimeDefTrim("31.02.2024", def), def);
    EXPECT_EQ(StrToDateTimeDefTrim("  05.03.2024 10:11:12 ", def), QDateTime(QDate(2024, 3, 5), QTime(10, 11, 12)));
    EXPECT_EQ(StrToDateTrim(" 05.03.2024 "), QDate(2024, 3, 5));
    EXPECT_EQ(StrToDateTimeTrim("05.03.2024 10:11"), QDateTime(QDate(2024, 3, 5), QTime(10, 11)));
    EXPECT_THROW(StrToDateTrim("bugün"), EConvertError);
    EXPECT_THROW(StrToDateTimeTrim(""), EConvertError);
}

}  // namespace
