// Money rounded by the database: the values SQL Server's ROUND gives for a decimal(19,4), as its
// documentation describes them (halves away from zero, negatives symmetric, the scale kept),
// checked on the embedded database.
#include "platform/db/ServerRounding.h"

#include "ServerRoundCases.h"
#include "SqliteTestFolder.h"

namespace {

class ServerRounding : public SqliteDbTest {
protected:
    QByteArray schema() const override { return "-- VERSION 1\nCREATE TABLE T (ID INTEGER);\n"; }
};

TEST_F(ServerRounding, GivesWhatTheServerGivesForADecimal)
{
    for (const ServerRoundCases::Case& c : ServerRoundCases::Table) {
        SCOPED_TRACE(c.name);
        const Currency value = Currency::fromString(QString::fromLatin1(c.value));
        ASSERT_EQ(value.toString(), QString::fromLatin1(c.value));
        EXPECT_EQ(db::ServerRound(connection, value, c.decimals).toString(), QString::fromLatin1(c.expected));
    }
}

// Rounded away from zero the very largest amounts leave money's range (922337203685477,5807 to
// three decimals is ,581): an error, never a wrap.
TEST_F(ServerRounding, RefusesAResultBeyondTheRange)
{
    const Currency largest = Currency::fromRaw(std::numeric_limits<int64_t>::max());
    const Currency smallest = Currency::fromRaw(std::numeric_limits<int64_t>::min());
    for (const int decimals : {3, 0}) {
        SCOPED_TRACE(decimals);
        EXPECT_THROW(db::ServerRound(connection, largest, decimals), db::EDatabaseError);
        EXPECT_THROW(db::ServerRound(connection, smallest, decimals), db::EDatabaseError);
    }
}

TEST_F(ServerRounding, PassesDatabaseErrorsOn)
{
    connection.close();
    EXPECT_THROW(db::ServerRound(connection, Currency(1), 2), db::EDatabaseError);
}

}  // namespace
