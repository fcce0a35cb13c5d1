// The ODBC path run for real: statements, bound values, transactions and errors of the layer
// through unixODBC and a real driver. Everywhere the SQLite ODBC driver stands behind a data
// source of the test's own; when ZENTORIA_SQLSERVER holds a connection string the same checks run
// against that SQL Server too (tools/check_sqlserver), with what only SQL Server can answer.
#include "platform/db/ConnectionString.h"
#include "platform/db/DbCall.h"
#include "platform/db/ServerRounding.h"

#include "OdbcTestDrivers.h"
#include "ServerRoundCases.h"
#include "fixtures/CaseNames.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// Password placed in the SQLite connection strings. failureOf and the failed-open cases check that
// no error message ever carries it.
const QString Secret = QStringLiteral("Gizli-4711");
const QString CheckTable = QStringLiteral("ZENTORIA_ODBC_CHECK");
const QString CheckProcedure = QStringLiteral("ZENTORIA_ODBC_CHECK_PROC");

// Points the MSDASQL provider at the test data source, with the database file branch.db inside the
// given folder. Each fixture's temporary folder therefore holds a database of its own, and a
// folder that does not exist makes the open fail.
QString sqliteConnection(const QString& folder)
{
    return QStringLiteral(
               "Provider=MSDASQL;Data Source=%1;Initial Catalog=%2;User ID=kasa;Password=%3;Application Name=KASA 3")
        .arg(OdbcTestDrivers::SqliteDsn, QDir(folder).filePath(QStringLiteral("branch.db")), Secret);
}

// The folder is ignored: the SQL Server target takes its whole connection string from the
// environment. An unset variable gives an empty string, which makes SetUp skip the test.
QString sqlServerConnection(const QString&) { return qEnvironmentVariable("ZENTORIA_SQLSERVER"); }

// Where the checks run, and the words each driver uses for what goes wrong.
struct OdbcTarget {
    const char* name;
    QString (*connectionString)(const QString& folder);  // empty: not reachable here
    QString (*driverLibrary)();
    // SQLite would hold a money column as a binary float; text keeps the driver's exact value.
    const char* moneyType;
    bool severalSets;  // the driver runs a batch and gives each of its result sets
    // Fragments looked for with contains in error messages, so only a part of the driver's text
    // has to match, not its whole wording.
    const char* syntaxError;
    const char* keyViolation;
    const char* unknownTable;
    // Compared case-insensitively in the lock test, since the two drivers word a lock wait
    // differently.
    const char* lockWait;
};

using CaseNames::PrintTo;

// Its severalSets is false, so the batch test checks only that the batch is refused and that the
// connection keeps working.
const OdbcTarget SqliteDriver {"SqliteDriver",
                               sqliteConnection,
                               OdbcTestDrivers::SqliteDriverLibrary,
                               "varchar(30)",
                               false,
                               "syntax error",
                               "UNIQUE constraint failed",
                               "no such table",
                               "database is locked"};
// The name field of each target becomes the suffix of the generated test names through the lambda
// given to INSTANTIATE_TEST_SUITE_P.
const OdbcTarget SqlServer {"SqlServer",
                            sqlServerConnection,
                            OdbcTestDrivers::FreeTdsDriverLibrary,
                            "money",
                            true,
                            "Incorrect syntax",
                            "PRIMARY KEY",
                            "Invalid object name",
                            "timeout"};

// A connection of the target's and a table of every field type the layer reads.
class OdbcDriver : public ::testing::TestWithParam<OdbcTarget> {
protected:
    void SetUp() override
    {
        // Order matters: an unreachable target skips before any driver check or open, so a missing
        // SQL Server never counts as a failure.
        connectionString = GetParam().connectionString(folder.path());
        if (connectionString.isEmpty())
            GTEST_SKIP() << "no SQL Server named in ZENTORIA_SQLSERVER (see tools/check_sqlserver)";
        // A missing driver library is a failure, not a skip: the SQLite target must always be able
        // to run.
        ASSERT_FALSE(GetParam().driverLibrary().isEmpty()) << "the ODBC driver is not installed (scripts/install-deps)";
        open(connection);
        // Dropping first lets a table left behind by an aborted earlier run not make CREATE TABLE
        // fail.
        connection.execute(QStringLiteral("DROP TABLE IF EXISTS ") + CheckTable);
        // Only FIYAT's type depends on the target. Every other column uses types that both drivers
        // accept.
        connection.execute(QStringLiteral("CREATE TABLE %1 (ID int NOT NULL PRIMARY KEY, ADI nvarchar(50) NULL, "
                                          "MIKTAR int NULL, AKTIF bit NULL, TARIH datetime NULL, FIYAT %2 NULL)")
                               .arg(CheckTable, QLatin1String(GetParam().moneyType)));
    }

    void TearDown() override
    {
        // Dropped only while connected. A test that ends with its connection closed leaves the
        // cleanup to the next SetUp's drop.
        if (connection.connected())
            connection.execute(QStringLiteral("DROP TABLE IF EXISTS ") + CheckTable);
    }

    // Opens any connection with the fixture's connection string. The lock test passes a one-second
    // timeout so that the wait it provokes ends quickly.
    void open(db::TDbConnection& other, int commandTimeoutSeconds = 30) const
    {
        other.setConnectionString(connectionString);
        other.setCommandTimeout(commandTimeoutSeconds);
        other.open();
    }

    // Each inserted row gets ADI "Satır <id>", and the placeholder test matches that text for id
    // 1. Inserting an id twice raises the target's key violation, which several tests rely on.
    static void insert(db::TDbConnection& on, int id)
    {
        db::TQuery query(on);
        query.setSQL(QStringLiteral("INSERT INTO %1 (ID, ADI) VALUES (@ID, @ADI)").arg(CheckTable));
        query.addParam(QStringLiteral("@ID"), id);
        query.addParam(QStringLiteral("@ADI"), QStringLiteral("Satır %1").arg(id));
        query.execSQL();
    }

    // Reads every ID in ascending order. On a closed connection the open raises, which the
    // close-and-reopen test expects.
    static QList<int> ids(db::TDbConnection& on)
    {
        db::TQuery query(on);
        query.setSQL(QStringLiteral("SELECT ID FROM %1 ORDER BY ID").arg(CheckTable));
        query.open();
        QList<int> found;
        for (; !query.eof(); query.next())
            found << query.fieldByName(QStringLiteral("ID")).asInteger();
        return found;
    }

    // What the statement raised: the driver's words, what was being done, and no secret.
    QString failureOf(const std::function<void()>& statement) const
    {
        // Returns the message of the EDatabaseError the statement raised. If nothing was raised,
        // it records a failure and returns an empty string, so the callers' contains checks fail
        // as well.
        try {
            statement();
        } catch (const db::EDatabaseError& error) {
            const QString message = error.message();
            // The password is parsed out of the same string the connection used. The check is
            // skipped when the password is empty, because every message contains the empty string.
            const QString password = db::ParseConnectionString(connectionString).password;
            EXPECT_FALSE(!password.isEmpty() && message.contains(password)) << message.toStdString();
            // The full connection string must not appear either, even when its password part has
            // no separate match.
            EXPECT_FALSE(message.contains(connectionString)) << message.toStdString();
            return message;
        }
        ADD_FAILURE() << "nothing was raised";
        return QString();
    }

    QTemporaryDir folder;
    QString connectionString;
    db::TDbConnection connection;
};

TEST_P(OdbcDriver, ClosesAndOpensAgainWithWhatWasCommitted)
{
    ASSERT_TRUE(connection.connected());
    insert(connection, 1);
    connection.close();
    EXPECT_FALSE(connection.connected());
    // Using a closed connection raises an error that names the state. Reopening with the same
    // string then shows the row inserted in autocommit before the close.
    EXPECT_TRUE(failureOf([&] { ids(connection); }).contains(QStringLiteral("not open")));
    connection.open();
    EXPECT_EQ(ids(connection), QList<int> {1});
}

// One bound value per column, with its expected read-back text.
struct BoundCase {
    const char* name;
    const char* column;
    QVariant value;  // as the caller binds it: money as Currency
    const char* expected;  // the typed read as text; nullptr: NULL
};

// The column's value as the layer reads that type.
QString readBack(const db::TField& field)
{
    const QString column = field.fieldName();
    if (column == u"MIKTAR")
        return QString::number(field.asInteger());
    if (column == u"AKTIF")
        return field.asBoolean() ? QStringLiteral("true") : QStringLiteral("false");
    if (column == u"TARIH")
        return field.asDateTime().toString(Qt::ISODate);
    if (column == u"FIYAT")
        return field.asCurrency().toDotString();
    return field.asString();
}

// A raw count of ten-thousandths: money(1) reads back as "0.0001" and money(-50) as "-0.005", as
// the table below shows.
QVariant money(int64_t raw) { return QVariant::fromValue(Currency::fromRaw(raw)); }

// Extremes on purpose. The int64 money limits have more digits than a double holds exactly, so a
// float anywhere on the path would change the last digits. The empty text and the null text must
// stay distinct.
const BoundCase BoundCases[] = {
    {"TurkishLetters", "ADI", QStringLiteral("ÇĞİÖŞÜ çğıöşü Ali'nin €"), "ÇĞİÖŞÜ çğıöşü Ali'nin €"},
    {"EmptyTextIsNotNull", "ADI", QStringLiteral(""), ""},
    {"NullText", "ADI", QVariant(), nullptr},
    {"SmallestInteger", "MIKTAR", std::numeric_limits<int>::min(), "-2147483648"},
    {"LargestInteger", "MIKTAR", std::numeric_limits<int>::max(), "2147483647"},
    {"True", "AKTIF", true, "true"},
    {"False", "AKTIF", false, "false"},
    {"LeapDayLastSecond", "TARIH", QDateTime(QDate(2028, 2, 29), QTime(23, 59, 59)), "2028-02-29T23:59:59"},
    {"SmallestMoneyStep", "FIYAT", money(1), "0.0001"},
    {"MoneyAllFourDecimals", "FIYAT", money(12345678), "1234.5678"},
    {"NegativeHalfCent", "FIYAT", money(-50), "-0.005"},
    {"LargestMoney", "FIYAT", money(std::numeric_limits<int64_t>::max()), "922337203685477.5807"},
    {"SmallestMoney", "FIYAT", money(std::numeric_limits<int64_t>::min()), "-922337203685477.5808"},
};

// Each value goes in bound and comes back exact, money never through a binary float.
TEST_P(OdbcDriver, BoundValuesComeBackAsTheLayerReadsThem)
{
    // Ids start at 1 and grow once per case, so rows never clash on the primary key and each
    // select finds only its own row.
    int id = 0;
    for (const BoundCase& c : BoundCases) {
        SCOPED_TRACE(c.name);
        const QString column = QLatin1String(c.column);
        db::TQuery insert(connection);
        // The statement mixes @ID and :VALUE placeholders. The value is bound as "VALUE", without
        // a prefix.
        insert.setSQL(QStringLiteral("INSERT INTO %1 (ID, %2) VALUES (@ID, :VALUE)").arg(CheckTable, column));
        insert.addParam(QStringLiteral("@ID"), ++id);
        // Currency is taken out of the QVariant so the Currency overload of addParam does the
        // binding, not the generic variant path.
        if (c.value.metaType() == QMetaType::fromType<Currency>())
            insert.addParam(QStringLiteral("VALUE"), c.value.value<Currency>());
        else
            insert.addParam(QStringLiteral("VALUE"), c.value);
        ASSERT_NO_THROW(insert.execSQL());

        db::TQuery select(connection);
        select.setSQL(QStringLiteral("SELECT %1 FROM %2 WHERE ID = @ID").arg(column, CheckTable));
        select.addParam(QStringLiteral("@ID"), id);
        select.open();
        ASSERT_EQ(select.recordCount(), 1);
        const db::TField field = select.fieldByName(column);
        // Nullness is checked for every case; the text is compared only when a non-null value is
        // expected.
        EXPECT_EQ(field.isNull(), c.expected == nullptr);
        if (c.expected) {
            EXPECT_EQ(readBack(field), QString::fromUtf8(c.expected));
        }
    }
}

// A name in a text is not a placeholder; a placeholder used twice is bound twice.
TEST_P(OdbcDriver, PlaceholdersAreBoundOutsideTextsOnly)
{
    insert(connection, 1);
    db::TQuery query(connection);
    // The quoted '@ID :ADI' must come back untouched. @ID appears twice and is bound both times,
    // and :ADI is filled by the parameter named @ADI.
    query.setSQL(QStringLiteral("SELECT '@ID :ADI' AS TEXT_, ID FROM %1 WHERE ID = @ID AND ADI = :ADI AND ID <= @ID")
                     .arg(CheckTable));
    query.addParam(QStringLiteral("@ID"), 1);
    query.addParam(QStringLiteral("@ADI"), QStringLiteral("Satır 1"));
    query.open();
    ASSERT_EQ(query.recordCount(), 1);
    EXPECT_EQ(query.fieldByName(QStringLiteral("TEXT_")).asString(), QStringLiteral("@ID :ADI"));
}

// SQL Server answers a batch with a result set per statement; the SQLite driver takes one
// statement at a time and refuses a batch without harm to the connection.
TEST_P(OdbcDriver, SeveralResultSetsComeAsTheDriverGivesThem)
{
    db::TQuery query(connection);
    query.setSQL(QStringLiteral("SELECT 1 AS BIR; SELECT 'iki' AS IKI"));
    // On a driver without batches, the refusal must carry a message. The ids read afterwards shows
    // that the connection still answers and that nothing was written.
    if (!GetParam().severalSets) {
        EXPECT_FALSE(failureOf([&] { query.open(); }).isEmpty());
        EXPECT_EQ(ids(connection), QList<int> {});
        return;
    }
    query.open();
    // The first result set is current after open; nextRecordset moves to the second and must
    // report that it exists.
    ASSERT_EQ(query.recordsetCount(), 2);
    EXPECT_EQ(query.fieldByName(QStringLiteral("BIR")).asInteger(), 1);
    ASSERT_TRUE(query.nextRecordset());
    EXPECT_EQ(query.fieldByName(QStringLiteral("IKI")).asString(), QStringLiteral("iki"));
}

// A query with a time-out other than the connection's gives the driver its own statement limit,
// and runs as any other.
TEST_P(OdbcDriver, AQueryWithATimeoutOfItsOwnRuns)
{
    db::TDbConnection other;
    // The connection gets a 5-second timeout. Both queries set values of their own that differ
    // from it, and must still run normally.
    open(other, 5);
    db::TQuery write(other);
    write.setSQL(QStringLiteral("INSERT INTO %1 (ID, ADI) VALUES (@ID, @ADI)").arg(CheckTable));
    write.setCommandTimeout(600000);
    write.addParam(QStringLiteral("@ID"), 7);
    write.addParam(QStringLiteral("@ADI"), QStringLiteral("Çay"));
    ASSERT_NO_THROW(write.execSQL());
    db::TQuery read(other);
    read.setSQL(QStringLiteral("SELECT ADI FROM %1 WHERE ID = 7").arg(CheckTable));
    read.setCommandTimeout(60000);
    ASSERT_NO_THROW(read.open());
    EXPECT_EQ(read.fieldByName(QStringLiteral("ADI")).asString(), QStringLiteral("Çay"));
}

TEST_P(OdbcDriver, OnlyCommittedWorkStays)
{
    {
        // Three cases: a commit, a transaction destroyed without a commit, and an explicit
        // rollback. Only row 1 may survive.
        db::TTransaction tx(connection);
        insert(connection, 1);
        tx.commit();
    }
    {
        db::TTransaction tx(connection);
        insert(connection, 2);
    }
    {
        db::TTransaction tx(connection);
        insert(connection, 3);
        tx.rollback();
    }
    EXPECT_FALSE(connection.inTransaction());
    db::TDbConnection other;
    // A second connection confirms that the row is committed, not merely visible inside the first
    // session.
    open(other);
    EXPECT_EQ(ids(other), QList<int> {1});
    EXPECT_EQ(ids(connection), QList<int> {1});
}

TEST_P(OdbcDriver, FailingStatementInsideTheTransactionLeavesNothingCommitted)
{
    // The duplicate insert throws inside the transaction's scope. The TTransaction is destroyed
    // while the exception unwinds, and that must leave no open transaction and nothing committed.
    const QString message = failureOf([&] {
        db::TTransaction tx(connection);
        insert(connection, 1);
        insert(connection, 1);
        tx.commit();
    });
    EXPECT_TRUE(message.contains(QLatin1String(GetParam().keyViolation))) << message.toStdString();
    EXPECT_FALSE(connection.inTransaction());
    db::TDbConnection other;
    open(other);
    EXPECT_EQ(ids(other), QList<int> {});

    // After the failure the same connection can begin and commit again, and the other connection
    // sees the new row.
    db::TTransaction tx(connection);
    insert(connection, 2);
    tx.commit();
    EXPECT_EQ(ids(other), QList<int> {2});
}

TEST_P(OdbcDriver, ErrorsCarryTheDriversWordsAndWhatWasDone)
{
    insert(connection, 1);
    // Each failing statement must name the driver's error and quote itself after "(statement: ".
    // It must leave the row inserted above untouched, so no failure costs earlier work.
    const struct {
        const char* name;
        QString statement;
        const char* words;
    } cases[] = {
        {"BadStatement", QStringLiteral("SELEC ID FROM ") + CheckTable, GetParam().syntaxError},
        {"KeyViolation", QStringLiteral("INSERT INTO %1 (ID) VALUES (1)").arg(CheckTable), GetParam().keyViolation},
        {"UnknownTable", QStringLiteral("SELECT * FROM ZENTORIA_NO_SUCH_TABLE"), GetParam().unknownTable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString message = failureOf([&] { connection.execute(c.statement); });
        EXPECT_TRUE(message.contains(QLatin1String(c.words))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("(statement: ") + c.statement)) << message.toStdString();
        EXPECT_EQ(ids(connection), QList<int> {1});
    }
}

// A row another connection is writing: the wait ends in an error (the SQLite data source's busy
// timeout, SQL Server's command timeout), and once the writer is done the same write goes through.
TEST_P(OdbcDriver, WaitForAnotherConnectionsLockEndsInAnError)
{
    db::TDbConnection other;
    // A one-second timeout keeps the blocked insert from waiting long.
    open(other, 1);
    {
        db::TTransaction tx(connection);
        // Row 1 is written but uncommitted, so the other connection's insert of the same id has to
        // wait on it.
        insert(connection, 1);
        const QString message = failureOf([&] { insert(other, 1); });
        EXPECT_TRUE(message.contains(QLatin1String(GetParam().lockWait), Qt::CaseInsensitive)) << message.toStdString();
    }
    // Leaving the block destroyed the uncommitted transaction, which rolled it back. The same
    // insert from the other connection now succeeds, and the first connection sees that row.
    insert(other, 1);
    EXPECT_EQ(ids(connection), QList<int> {1});
}

// Test names end with the target's name field, for example OdbcDriver/BoundValues…/SqliteDriver.
INSTANTIATE_TEST_SUITE_P(Targets, OdbcDriver, ::testing::Values(SqliteDriver, SqlServer),
                         [](const auto& info) { return std::string(info.param.name); });

// What only a data source that is not SQL Server shows.
class OdbcSqliteSource : public ::testing::Test {
protected:
    QTemporaryDir folder;
};

TEST_F(OdbcSqliteSource, AFailedOpenNamesTheSourceAndNotThePassword)
{
    // The first case's folder does not exist, so the database file cannot be made. The second
    // names a data source that the driver manager does not know. Each failure must name what was
    // being opened, never print the password, and leave the connection closed.
    const struct {
        const char* name;
        QString connectionString;
        const char* words;
    } cases[] = {
        {"MissingFolder", sqliteConnection(folder.filePath(QStringLiteral("missing/folder"))),
         "connecting to ZentoriaSqlite"},
        {"UnknownDataSource",
         QStringLiteral("Provider=MSDASQL;Data Source=ZentoriaNoSuchSource;User ID=kasa;Password=") + Secret,
         "Data source name not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db::TDbConnection connection;
        connection.setConnectionString(c.connectionString);
        try {
            connection.open();
            ADD_FAILURE() << "opened";
        } catch (const db::EDatabaseError& error) {
            EXPECT_TRUE(error.message().contains(QLatin1String(c.words))) << error.message().toStdString();
            EXPECT_FALSE(error.message().contains(Secret)) << error.message().toStdString();
        }
        EXPECT_FALSE(connection.connected());
    }
}

// Procedures are described from SQL Server's catalogue: another driver says it has none.
TEST_F(OdbcSqliteSource, ProceduresAreSqlServersOwn)
{
    db::TDbConnection connection;
    connection.setConnectionString(sqliteConnection(folder.path()));
    connection.open();
    try {
        // TDbCall describes the procedure when it is constructed, so the error arises here, before
        // any call. The query afterwards shows that the connection survives it.
        db::TDbCall call(connection, QStringLiteral("SP_X;1"));
        ADD_FAILURE() << "described";
    } catch (const db::EDatabaseError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("describing procedure SP_X")))
            << error.message().toStdString();
    }
    EXPECT_NO_THROW(connection.execute(QStringLiteral("SELECT 1")));
}

// What the program sends only to SQL Server: run when ZENTORIA_SQLSERVER names one.
class OdbcSqlServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder argument is unused by sqlServerConnection, so an empty string is passed.
        connectionString = sqlServerConnection(QString());
        if (connectionString.isEmpty())
            GTEST_SKIP() << "no SQL Server named in ZENTORIA_SQLSERVER (see tools/check_sqlserver)";
        connection.setConnectionString(connectionString);
        connection.open();
    }

    void TearDown() override
    {
        // Drops the procedure created by the procedure test. In the other tests the drop finds no
        // procedure, and IF EXISTS keeps it from failing.
        if (connection.connected())
            connection.execute(QStringLiteral("DROP PROCEDURE IF EXISTS ") + CheckProcedure);
    }

    // Reads the first column of the first row as Currency. It assumes the statement returns at
    // least one row.
    Currency scalarMoney(const QString& sql)
    {
        db::TQuery query(connection);
        query.setSQL(sql);
        query.open();
        return query.fields(0).asCurrency();
    }

    QString connectionString;
    db::TDbConnection connection;
};

TEST_F(OdbcSqlServer, ProcedureIsDescribedAndCalledWithItsOutputsAndRows)
{
    const QString& procedure = CheckProcedure;
    // @KDV is left unset, so its default 18 comes back in the row. @TOPLAM is @FIYAT doubled:
    // 1234.5678 × 2 = 2469.1356, which is raw 24691356. RETURN 7 arrives as the call's return
    // value.
    connection.execute(QStringLiteral("CREATE OR ALTER PROCEDURE %1 @ADI nvarchar(50), @FIYAT money, @KDV int = 18, "
                                      "@TOPLAM money OUTPUT AS BEGIN SET NOCOUNT ON; SET @TOPLAM = @FIYAT * 2; "
                                      "SELECT @ADI AS ADI, @KDV AS KDV; RETURN 7; END")
                           .arg(procedure));
    db::TDbCall call(connection, procedure + QStringLiteral(";1"));
    db::TStoredProc& rows = call.set(QStringLiteral("@ADI"), QStringLiteral("Çay şekeri"))
                                .set(QStringLiteral("@FIYAT"), Currency::fromRaw(12345678))
                                .open();
    EXPECT_EQ(rows.fieldByName(QStringLiteral("ADI")).asString(), QStringLiteral("Çay şekeri"));
    EXPECT_EQ(rows.fieldByName(QStringLiteral("KDV")).asInteger(), 18);
    EXPECT_EQ(call.returnValue().toInt(), 7);
    // The output parameter is read as text and parsed, so the comparison is exact rather than
    // through a float.
    EXPECT_EQ(Currency::fromString(call.proc().paramByName(QStringLiteral("@TOPLAM")).value().toString()),
              Currency::fromRaw(24691356));
}

TEST_F(OdbcSqlServer, ServerRoundGivesTheServersRounding)
{
    // Each shared case must give the same text from ServerRound on this server.
    for (const ServerRoundCases::Case& c : ServerRoundCases::Table) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            db::ServerRound(connection, Currency::fromString(QString::fromLatin1(c.value)), c.decimals).toString(),
            QString::fromLatin1(c.expected));
    }
}

// The amounts held as floats are rounded with their number written into the statement.
TEST_F(OdbcSqlServer, RoundingOfAPastedNumber)
{
    const struct {
        const char* number;
        int decimals;
        const char* expected;
    } cases[] = {{"1234.56785", 2, "1234,57"}, {"-0.125", 2, "-0,13"}, {"2.5", 0, "3"}, {"0.00000001", 4, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // decimal(21,8) keeps all eight decimals of the number as written, so ROUND starts from
        // the exact digits.
        const QString sql = QStringLiteral("SELECT  ROUND(CAST(%1 AS decimal(21,8)),%2) AS SAYI")
                                .arg(QLatin1String(c.number))
                                .arg(c.decimals);
        EXPECT_EQ(scalarMoney(sql).toString(), QString::fromLatin1(c.expected));
    }
}

// The kitchen print marks a bill's lines of some product groups: table hints and the branch
// database's own split function, in a transaction that is rolled back.
TEST_F(OdbcSqlServer, KitchenPrintStatementRunsWithItsHintsAndSplitFunction)
{
    // The transaction is never committed; its destruction at the end of the test rolls the update
    // back. The update only has to run without error.
    db::TTransaction tx(connection);
    db::TQuery update(connection);
    update.setSQL(QStringLiteral(
        "UPDATE TBL_ADISYON_DETAY SET ISPRINT = 1 WHERE ADISYONID = @ADISYONID AND BARKOD IN (SELECT BARKOD FROM "
        "TBL_STOK_BARKOD WITH (NOLOCK) WHERE STOKID IN (SELECT ID FROM TBL_STOK_MAIN WITH (NOLOCK) WHERE GRUPID IN "
        "(SELECT CODE FROM dbo.GETPARAMS(@GRUPIDS))))"));
    update.addParam(QStringLiteral("@ADISYONID"), -1);
    update.addParam(QStringLiteral("@GRUPIDS"), QStringLiteral("3,7"));
    EXPECT_NO_THROW(update.execSQL());

    db::TQuery split(connection);
    // The split function must return the codes in the order given, one row per code.
    split.setSQL(QStringLiteral("SELECT CODE FROM dbo.GETPARAMS(@GRUPIDS)"));
    split.addParam(QStringLiteral("@GRUPIDS"), QStringLiteral("3,7"));
    split.open();
    QStringList codes;
    for (; !split.eof(); split.next())
        codes << split.fieldByName(QStringLiteral("CODE")).asString();
    EXPECT_EQ(codes, QStringList({QStringLiteral("3"), QStringLiteral("7")}));
}

// Nothing is sent for the session: the branch's procedures find the till by the connection's
// application name.
TEST_F(OdbcSqlServer, ApplicationNameReachesTheServer)
{
    db::TDbConnection till;
    // The application name is appended to the environment's connection string, and the server must
    // report exactly the appended name.
    till.setConnectionString(connectionString + QStringLiteral(";Application Name=ZENTORIA KASA 9"));
    till.open();
    db::TQuery query(till);
    query.setSQL(QStringLiteral("SELECT APP_NAME() AS APP"));
    query.open();
    EXPECT_EQ(query.fieldByName(QStringLiteral("APP")).asString(), QStringLiteral("ZENTORIA KASA 9"));
}

}  // namespace
