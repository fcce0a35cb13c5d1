// The embedded database file: opening (and the ways it fails), schema upgrades, transactions,
// locking between connections, exact money, and text statements as the program writes them.
#include "platform/db/SqliteBackend.h"

#include "platform/db/DbCall.h"

#include "ProgramsTogether.h"
#include "SqliteTestFolder.h"
#include "fixtures/ScreenChild.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QtEndian>

#include <csignal>

namespace {

using namespace db;

// The first schema section. Its opening comment line comes before any marker, so it belongs to no
// section; VersionTwo is meant to be appended after it, which gives a file with two sections.
const QByteArray VersionOne = "-- Test schema.\n"
                              "-- VERSION 1\n"
                              "CREATE TABLE TBL_A (ID INTEGER PRIMARY KEY, ADI TEXT);\n";
// The INSERT makes a second run of this section visible: TBL_B would hold two rows, or its CREATE
// TABLE would fail because the table already exists.
const QByteArray VersionTwo = "-- VERSION 2\n"
                              "CREATE TABLE TBL_B (ID INTEGER PRIMARY KEY);\n"
                              "INSERT INTO TBL_B VALUES (1);\n";

int schemaVersion(TDbConnection& connection)
{
    TQuery query(connection);
    query.setSQL("PRAGMA user_version");
    query.open();
    return query.fields(0).asInteger();
}

// Counts the sqlite_master rows of type 'table' with the given name, so the result is 1 when the
// table exists and 0 when it does not. The name is bound as a parameter, not spliced into the
// text.
bool tableExists(TDbConnection& connection, const QString& table)
{
    TQuery query(connection);
    query.setSQL("SELECT COUNT(*) AS N FROM sqlite_master WHERE type = 'table' AND name = @NAME");
    query.addParam("@NAME", table);
    query.open();
    return query.fieldByName("N").asInteger() == 1;
}

// Turns an EDatabaseError thrown by open into its message, and a successful open into an empty
// string, so that cases can assert on the text. Any other exception still propagates.
QString openError(TDbConnection& connection)
{
    try {
        connection.open();
    } catch (const EDatabaseError& e) {
        return e.message();
    }
    return QString();
}

// The database file is kept between openings and only schema.sql changes. Each later opening must
// apply just the sections above the stored version, and must never rerun an earlier one.
TEST(SqliteSchema, UpgradesSectionBySection)
{
    SqliteFolder folder;
    folder.writeSchema(VersionOne);
    TDbConnection connection;
    connection.setConnectionString(folder.connectionString());
    connection.open();
    EXPECT_EQ(schemaVersion(connection), 1);
    connection.execute("INSERT INTO TBL_A VALUES (1, 'kept')");
    connection.close();

    // The connection string is unchanged. Closing and reopening with the longer schema is what
    // triggers the upgrade to version 2.
    folder.writeSchema(VersionOne + VersionTwo);
    connection.open();
    EXPECT_EQ(schemaVersion(connection), 2);
    EXPECT_TRUE(tableExists(connection, "TBL_B"));
    TQuery query(connection);
    query.setSQL("SELECT ADI FROM TBL_A");
    query.open();
    EXPECT_EQ(query.fieldByName("ADI").asString(), "kept") << "version 1 ran only once";
    connection.close();
    // A further reopening after the upgrade must find version 2 already applied, so TBL_B still
    // holds the single row its section inserted.
    connection.open();
    query.setSQL("SELECT COUNT(*) FROM TBL_B");
    query.open();
    EXPECT_EQ(query.fields(0).asInteger(), 1) << "version 2 ran only once";
}

// Section 2 creates TBL_B and then fails on a missing table. The checks that follow show the whole
// section is undone and the stored version stays at 1.
TEST(SqliteSchema, AFailingSectionLeavesTheOlderVersion)
{
    SqliteFolder folder;
    folder.writeSchema(VersionOne);
    TDbConnection connection;
    connection.setConnectionString(folder.connectionString());
    connection.open();
    connection.close();

    folder.writeSchema(VersionOne
                       + "-- VERSION 2\nCREATE TABLE TBL_B (ID INTEGER);\nINSERT INTO NO_SUCH_TABLE VALUES (1);\n");
    // The message must name both the failing object and the section number, so the bad part of
    // schema.sql can be located.
    const QString message = openError(connection);
    EXPECT_TRUE(message.contains("NO_SUCH_TABLE")) << message.toStdString();
    EXPECT_TRUE(message.contains("version 2")) << message.toStdString();
    EXPECT_FALSE(connection.connected());

    // With the failing section removed, the same file opens again at version 1 and holds no TBL_B.
    folder.writeSchema(VersionOne);
    connection.open();
    EXPECT_EQ(schemaVersion(connection), 1);
    EXPECT_FALSE(tableExists(connection, "TBL_B")) << "the failed section left nothing behind";
}

// How schema files are written in practice: Windows line ends, indented or lower-case markers,
// a comment before the first section; and the two mistakes a file can hold.
TEST(SqliteSchema, MarkersAreFoundAsWrittenAndMustAscend)
{
    // One schema text and its expected outcome. When version is -1, error is a substring the
    // opening's message must contain, and nothing else is checked.
    struct Case {
        const char* name;
        QByteArray schema;
        int version;  // -1: the opening fails
        const char* error;
    };
    // In the "more on its line" case, the line "-- VERSION 2 follows" is not a marker. It stays
    // inside section 1 as an SQL comment, so the version is 1 and TBL_B is never made.
    const Case cases[] = {
        {"windows line ends",
         "-- VERSION 1\r\nCREATE TABLE TBL_A (ID INTEGER);\r\n-- VERSION 2\r\n"
         "CREATE TABLE TBL_B (ID INTEGER);\r\n",
         2, ""},
        {"indented, lower case, no last line end",
         "  --  version 1  \nCREATE TABLE TBL_A (ID INTEGER);\n"
         "\t-- Version 2\nCREATE TABLE TBL_B (ID INTEGER);",
         2, ""},
        {"text before the first marker is no section",
         "CREATE TABLE NEVER (ID INTEGER);\n-- VERSION 1\n"
         "CREATE TABLE TBL_A (ID INTEGER);\n",
         1, ""},
        {"a marker with more on its line is SQL",
         "-- VERSION 1\nCREATE TABLE TBL_A (ID INTEGER);\n"
         "-- VERSION 2 follows\n",
         1, ""},
        {"versions going back", "-- VERSION 2\nCREATE TABLE TBL_A (ID INTEGER);\n-- VERSION 1\n", -1,
         "the versions must ascend (1 after 2)"},
        {"a version twice", "-- VERSION 1\nCREATE TABLE TBL_A (ID INTEGER);\n-- VERSION 1\n", -1,
         "the versions must ascend (1 after 1)"},
    };
    // Each case gets its own folder and a fresh connection, so no version or table carries over
    // from the previous case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SqliteFolder folder;
        folder.writeSchema(c.schema);
        TDbConnection connection;
        connection.setConnectionString(folder.connectionString());
        const QString message = openError(connection);
        if (c.version < 0) {
            EXPECT_TRUE(message.contains(c.error)) << message.toStdString();
            continue;
        }
        ASSERT_TRUE(message.isEmpty()) << message.toStdString();
        EXPECT_EQ(schemaVersion(connection), c.version);
        EXPECT_TRUE(tableExists(connection, "TBL_A"));
        // TBL_B exists exactly when two sections were applied. NEVER comes from text before the
        // first marker and must not be created in any case.
        EXPECT_EQ(tableExists(connection, "TBL_B"), c.version == 2);
        EXPECT_FALSE(tableExists(connection, "NEVER"));
    }
}

// The fixture folder normally holds schema.sql; removing it must give an error that names the
// missing file and the folder it was looked for in.
TEST(SqliteSchema, ADefinitionFolderWithoutSchemaIsNamed)
{
    SqliteFolder folder;
    ASSERT_TRUE(QFile::remove(folder.file("schema.sql")));
    TDbConnection connection;
    connection.setConnectionString(folder.connectionString());
    const QString message = openError(connection);
    EXPECT_TRUE(message.contains("has no 'schema.sql'")) << message.toStdString();
    EXPECT_TRUE(message.contains(QFileInfo(folder.file("schema.sql")).path())) << message.toStdString();
    EXPECT_FALSE(connection.connected());
}

// Three paths that cannot be opened: a file inside a folder that does not exist, a file of 2048
// 'x' bytes, and the folder itself (an empty name, with no reason text expected). Every message
// must contain the path.
TEST(SqliteOpen, FailuresNameTheFile)
{
    SqliteFolder folder;
    folder.write("not-a-database.db", QByteArray(2048, 'x'));
    const struct {
        QString file;
        const char* reason;
    } cases[] = {
        {folder.file("missing/branch.db"), "does not exist"},
        {folder.file("not-a-database.db"), "not a database"},
        {folder.file(""), ""},  // a folder, not a file
    };
    for (const auto& c : cases) {
        TDbConnection connection;
        connection.setConnectionString("Provider=SQLite;Data Source=" + c.file + ";Password=Gizli");
        const QString message = openError(connection);
        SCOPED_TRACE(message.toStdString());
        EXPECT_FALSE(message.isEmpty());
        EXPECT_TRUE(message.contains(c.file));
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.reason)));
        // The password given in the connection string must not appear in any error message.
        EXPECT_FALSE(message.contains("Gizli"));
        EXPECT_FALSE(connection.connected());
    }
}

// With the home environment variable pointing at the folder, a relative Data Source must create
// branch.db in that folder. The variable's earlier state, set or unset, is put back before the
// check.
TEST(SqliteOpen, ARelativeFileIsBesideTheExecutable)
{
    SqliteFolder folder;
    const bool hadHome = qEnvironmentVariableIsSet("ZENTORIA_HOME");
    const QByteArray oldHome = qgetenv("ZENTORIA_HOME");
    qputenv("ZENTORIA_HOME", folder.file("").toUtf8());
    TDbConnection connection;
    connection.setConnectionString("Provider=SQLite;Data Source=branch.db");
    connection.open();
    connection.close();
    if (hadHome)
        qputenv("ZENTORIA_HOME", oldHome);
    else
        qunsetenv("ZENTORIA_HOME");
    EXPECT_TRUE(QFile::exists(folder.file("branch.db")));
}

// While the connection is open, changing its connection string throws. After close, executing a
// statement throws because nothing is open.
TEST(SqliteOpen, ConnectionStringIsFixedWhileOpen)
{
    SqliteFolder folder;
    TDbConnection connection;
    connection.setConnectionString(folder.connectionString());
    connection.open();
    EXPECT_THROW(connection.setConnectionString(folder.connectionString("other.db")), EDatabaseError);
    connection.close();
    EXPECT_THROW(connection.execute("SELECT 1"), EDatabaseError);
}

// In each of twenty rounds, four db_opener processes are released together on a new file. All must
// exit with 0, the file must reach version 3, it must hold four distinct TILL values, and TBL_B
// must show that section 2 ran once.
TEST(SqliteOpen, TillsOpeningANewFileAtTheSameMomentAllOpenItAndWrite)
{
    constexpr int Rounds = 20;
    constexpr int Tills = 4;
    SqliteFolder folder;
    folder.writeSchema(VersionOne + VersionTwo
                       + "-- VERSION 3\nCREATE TABLE TBL_OPEN (ID INTEGER PRIMARY KEY, TILL TEXT);\n");
    for (int round = 1; round <= Rounds; ++round) {
        SCOPED_TRACE(round);
        const QString file = folder.file(QStringLiteral("round%1.db").arg(round));
        ProgramsStartedTogether tills;
        // Each till gets the definition folder, the shared database file and its own number, which
        // it writes as its TILL value.
        for (int till = 1; till <= Tills; ++till)
            tills.start("db_opener", {folder.file(""), file, QString::number(till)});
        // go releases every started program at once, so their openings race. waitForAll then
        // allows up to 60 s for all of them to finish.
        tills.go();
        ASSERT_TRUE(tills.waitForAll(60000));
        for (const auto& till : tills.programs())
            EXPECT_EQ(till->exitCode(), 0) << till->readAllStandardError().toStdString();

        TDbConnection connection;
        connection.setConnectionString("Provider=SQLite;Data Source=" + file);
        connection.open();
        EXPECT_EQ(schemaVersion(connection), 3);
        TQuery rows(connection);
        rows.setSQL("SELECT COUNT(DISTINCT TILL) FROM TBL_OPEN");
        rows.open();
        EXPECT_EQ(rows.fields(0).asInteger(), Tills);
        rows.setSQL("SELECT COUNT(*) FROM TBL_B");
        rows.open();
        EXPECT_EQ(rows.fields(0).asInteger(), 1) << "a schema section ran twice";
    }
}

// Qt's SQL module and unixODBC are loaded with the first ODBC connection, Qt SerialPort with the
// first serial port, not with the program: a till on its embedded database without a scale or
// pole display pays for none of them at its start. The engine itself is linked into the program,
// so no SQLite library is loaded either.
TEST(SqliteOpen, AProgramOnTheEmbeddedDatabaseLoadsNeitherQtSqlNorUnixOdbcNorQtSerialPort)
{
    // The child prints "ready" and then waits for "go" before it opens the database. Its memory
    // maps are read during that wait, so they show what it loaded just by starting.
    SqliteFolder folder;
    folder.writeSchema(VersionOne + "-- VERSION 2\nCREATE TABLE TBL_OPEN (ID INTEGER PRIMARY KEY, TILL TEXT);\n");
    ProgramsStartedTogether tills;
    QProcess& till = tills.start("db_opener", {folder.file(""), folder.file("branch.db"), QStringLiteral("1")});
    // Keeps waiting until a whole line is available, or until 10 s pass with no new output,
    // whichever comes first.
    while (!till.canReadLine() && till.waitForReadyRead(10000)) { }
    ASSERT_EQ(till.readLine().trimmed(), "ready") << till.readAllStandardError().toStdString();

    // Read while it runs, up and waiting to open the database.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(till.processId()));
    // /proc/<pid>/maps lists every file mapped into the child process. The checks are substring
    // matches on library file names, so this test relies on Linux's /proc.
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_TRUE(mapped.contains("libQt6Core"));
    EXPECT_FALSE(mapped.contains("libsqlite3"));
    EXPECT_FALSE(mapped.contains("libQt6Sql"));
    EXPECT_FALSE(mapped.contains("libodbc"));
    EXPECT_FALSE(mapped.contains("libQt6SerialPort"));
    EXPECT_FALSE(mapped.contains("libudev"));

    // After "go", the child opens the database, upgrades it and exits; an exit code of 0 shows
    // that path still worked.
    ProgramsStartedTogether::tell(till, "go");
    ASSERT_TRUE(tills.waitForAll(60000));
    EXPECT_EQ(till.exitCode(), 0) << till.readAllStandardError().toStdString();
}

// The holder's open transaction keeps the file locked while schema.sql gains a section, so a
// second opening has to write and cannot. It must wait at least the 300 ms busy timeout, fail with
// a message naming the file, the lock and the target version, and open once the holder rolls back.
TEST(SqliteOpen, AFileLockedLongerThanOpeningMayWaitSaysSo)
{
    SqliteFolder folder;
    folder.writeSchema(VersionOne);
    TDbConnection holder;
    holder.setConnectionString(folder.connectionString());
    holder.open();
    holder.beginTrans();
    folder.writeSchema(VersionOne + VersionTwo);  // opening must write

    constexpr int BusyTimeoutMs = 300;
    SqliteBackend backend(folder.file("test.db"), 0);
    backend.setBusyTimeout(BusyTimeoutMs);
    QElapsedTimer waited;
    waited.start();
    try {
        backend.open();
        FAIL() << "opened through another connection's lock";
    } catch (const EDatabaseError& e) {
        EXPECT_GE(waited.elapsed(), BusyTimeoutMs);
        EXPECT_TRUE(e.message().contains(folder.file("test.db"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("other connections kept it locked")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("schema version 2")) << e.message().toStdString();
    }
    EXPECT_FALSE(backend.connected());

    holder.rollbackTrans();
    backend.open();
    EXPECT_TRUE(backend.connected());
}

// The fixture's schema. NAME in TBL_SETTINGS uses the TRCI collation that the lookups below rely
// on. TBL_MONEY declares the MONEY, BIT, DATETIME and FLOAT types that the tests map to field
// types. TBL_FIS's first row has a null EFATURAKODU. TBL_CHILD's foreign key is what the error
// test breaks.
class SqliteDatabase : public SqliteDbTest {
protected:
    QByteArray schema() const override
    {
        return "-- VERSION 1\n"
               "CREATE TABLE TBL_SETTINGS (NAME TEXT COLLATE TRCI PRIMARY KEY, VALUE TEXT);\n"
               "INSERT INTO TBL_SETTINGS VALUES ('DIL', 'TR'), ('KASA', '003');\n"
               "CREATE TABLE TBL_MONEY (ID INTEGER PRIMARY KEY, TUTAR MONEY, ISAKTIF BIT, TARIH DATETIME, ORAN "
               "FLOAT);\n"
               "CREATE TABLE TBL_FIS (ID INTEGER PRIMARY KEY, EFATURAKODU TEXT, BELGEKODU TEXT, TARIH DATETIME);\n"
               "INSERT INTO TBL_FIS VALUES (1, NULL, 'B1', '2024-03-05 10:11:12.000'), (2, 'E2', 'B2', '2024-03-06 "
               "09:00:00.000');\n"
               "CREATE TABLE TBL_CHILD (ID INTEGER PRIMARY KEY, FISID INTEGER REFERENCES TBL_FIS (ID));\n";
    }

    // The table name is concatenated into the statement, and the scalar result is read as an int.
    int count(const QString& table) { return scalar("SELECT COUNT(*) FROM " + table).toInt(); }
};

TEST_F(SqliteDatabase, MoneyRoundTripsExactly)
{
    // Raw Currency values are in ten-thousandths, as the trailing comment shows. For example,
    // 12345678 reads as 1234,5678, and the engine's TUTAR * 3 must come back as raw 37037034
    // exactly.
    const qint64 amounts[] = {5700, 12345678, -1, 0, 99999999999};  // 0,57  1234,5678  -0,0001  0  9999999,9999
    for (const qint64 raw : amounts) {
        TQuery insert(connection);
        insert.setSQL("INSERT INTO TBL_MONEY (ID, TUTAR) VALUES (@ID, @TUTAR)");
        // The raw amount doubles as the row ID, so each round reads back only its own row.
        insert.addParam("@ID", raw);
        insert.addParam("@TUTAR", Currency::fromRaw(raw));
        insert.execSQL();

        TQuery read(connection);
        // ":ID" in the text is bound by addParam("ID"), which shows the colon style also binds.
        // TRIPLE is computed by the engine, not in C++.
        read.setSQL("SELECT TUTAR, TUTAR * 3 AS TRIPLE FROM TBL_MONEY WHERE ID = :ID");
        read.addParam("ID", raw);
        read.open();
        EXPECT_EQ(read.fieldByName("TUTAR").dataType(), TFieldType::Currency);
        EXPECT_EQ(read.fieldByName("TUTAR").asCurrency(), Currency::fromRaw(raw));
        EXPECT_EQ(read.fieldByName("TUTAR").asString(), Currency::fromRaw(raw).toString());
        EXPECT_EQ(read.fieldByName("TRIPLE").asCurrency(), Currency::fromRaw(raw * 3));
    }
    // scalar gives the formatted text, with a comma as the decimal separator, so raw 5700 reads
    // "0,57".
    EXPECT_EQ(scalar("SELECT TUTAR FROM TBL_MONEY WHERE ID = 5700"), "0,57");
}

TEST_F(SqliteDatabase, DeclaredColumnTypesReachTheFields)
{
    connection.execute("INSERT INTO TBL_MONEY VALUES (1, 2.5, 1, '2024-03-05 00:00:00.000', 0.1)");
    TQuery query(connection);
    query.setSQL("SELECT TUTAR, ISAKTIF, TARIH, ORAN, ID, 'x' AS T, 1.5 AS F FROM TBL_MONEY");
    query.open();
    // Only columns read from TBL_MONEY carry their declared types. The literals get their type
    // from the value: 'x' gives String and 1.5 gives Float.
    const TFieldType expected[] = {TFieldType::Currency, TFieldType::Boolean, TFieldType::DateTime, TFieldType::Float,
                                   TFieldType::Integer,  TFieldType::String,  TFieldType::Float};
    for (int i = 0; i < query.fieldCount(); ++i)
        EXPECT_EQ(query.fields(i).dataType(), expected[i]) << query.fields(i).fieldName().toStdString();
    // The formatting the fields give: a boolean reads "True", a date-time at midnight reads as the
    // day alone in dd.MM.yyyy, and a float uses a decimal comma.
    EXPECT_EQ(query.fieldByName("ISAKTIF").asString(), "True");
    EXPECT_EQ(query.fieldByName("TARIH").asString(), "05.03.2024");
    EXPECT_EQ(query.fieldByName("TARIH").asDateTime(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_EQ(query.fieldByName("ORAN").asString(), "0,1");
}

// A date-time column's text is kept as the engine gave it and read as the local moment it names
// only when asked; a text that names none reads as itself, as it always did.
TEST_F(SqliteDatabase, ADateTimeColumnKeepsItsTextAndReadsAsTheMomentItNames)
{
    connection.execute("INSERT INTO TBL_MONEY (ID, TARIH) VALUES (1, '2024-03-05 10:11:12.345'), (2, '2024-03-06'), "
                       "(3, 'yarın'), (4, NULL)");
    TQuery query(connection);
    query.setSQL("SELECT TARIH FROM TBL_MONEY ORDER BY ID");
    query.open();
    // A copy of the current recordset. Each TField is built over it by column 0 and a row number.
    const TRecordSet rows = *query.currentRecordset();
    const auto field = [&rows](int Row) { return TField(&rows, 0, Row); };

    // The cell keeps the engine's text, milliseconds included. value() parses that text into a
    // QDateTime, while asString drops the milliseconds; row 1, which has no time, shows only its
    // day.
    EXPECT_EQ(rows.cell(0, 0).kind(), TCell::Kind::DateTimeText);
    EXPECT_EQ(rows.cell(0, 0).text(), "2024-03-05 10:11:12.345");
    EXPECT_EQ(field(0).value(), QVariant(QDateTime(QDate(2024, 3, 5), QTime(10, 11, 12, 345))));
    EXPECT_EQ(field(0).asString(), "05.03.2024 10:11:12");
    EXPECT_EQ(field(1).asDateTime(), QDateTime(QDate(2024, 3, 6), QTime(0, 0)));
    EXPECT_EQ(field(1).asString(), "06.03.2024");
    // Text that is no date reads as itself, and asking it for a date-time throws. A NULL reads as
    // null and as an invalid QDateTime.
    EXPECT_EQ(field(2).value(), QVariant(QStringLiteral("yarın")));
    EXPECT_EQ(field(2).asString(), "yarın");
    EXPECT_THROW(field(2).asDateTime(), EDatabaseError);
    EXPECT_TRUE(field(3).isNull());
    EXPECT_FALSE(field(3).asDateTime().isValid());
}

// Local times of a zone with summer time, as a till in Türkiye stored them before 2016: the
// moments they read as are the ones Qt makes of the same date and time, in summer and winter, in
// the hour the clocks went through twice, and a time in the hour they skipped, of which Qt makes
// no moment, reads as its text. The zone is set only in a child run of this program (ZoneChild),
// so that no other test sees it.
TEST(SqliteDateTimes, LocalTimesAcrossSummerTimeReadAsQtMakesThem)
{
    // Runs the disabled test below in a child run of this program with TZ set, allowing 60 s. This
    // process's own zone is never changed.
    const ChildTestRun run
        = RunDisabledTestWith("ZoneChild.DISABLED_LocalTimesAcrossSummerTime", "TZ", "Europe/Istanbul", 60000);
    ASSERT_TRUE(run.finished);
    EXPECT_TRUE(run.passed) << run.output.toStdString();
}

// The same schema as SqliteDatabase under a separate name, so the child run's filter selects only
// this test.
class ZoneChild : public SqliteDatabase { };

TEST_F(ZoneChild, DISABLED_LocalTimesAcrossSummerTime)
{
    // Guards against running outside the child run, where the zone would not be set.
    ASSERT_EQ(qgetenv("TZ"), "Europe/Istanbul");
    // Summer time ended on 8 November 2015 at 04:00 and began on 29 March 2015 at 03:00.
    const QStringList texts {"2015-07-01 12:00:00.000", "2015-01-15 12:00:00.000", "2015-03-29 03:30:00.000",
                             "2015-11-08 03:30:00.000", "2015-11-08 04:30:00.000"};
    // The times are bound as text parameters, so the engine stores each text exactly as given.
    for (int i = 0; i < texts.size(); ++i) {
        TQuery insert(connection);
        insert.setSQL("INSERT INTO TBL_MONEY (ID, TARIH) VALUES (@ID, @TARIH)");
        insert.addParam("@ID", i);
        insert.addParam("@TARIH", texts[i]);
        insert.execSQL();
    }
    TQuery query(connection);
    query.setSQL("SELECT TARIH FROM TBL_MONEY ORDER BY ID");
    query.open();
    // The expected moment is what Qt makes of the same text's date and time. When Qt makes no
    // valid moment of them, as in the skipped hour, the field must read back as the raw text.
    for (int i = 0; i < texts.size(); ++i) {
        const TField field(query.currentRecordset(), 0, i);
        const QDate date = QDate::fromString(texts[i].left(10), Qt::ISODate);
        const QTime time = QTime::fromString(texts[i].mid(11), Qt::ISODateWithMs);
        const QDateTime made(date, time);
        if (!made.isValid()) {
            EXPECT_EQ(field.value(), QVariant(texts[i])) << "a time that Qt makes no moment of reads as its text";
            EXPECT_EQ(field.asString(), texts[i]);
            continue;
        }
        EXPECT_EQ(field.asDateTime(), made) << texts[i].toStdString();
        EXPECT_EQ(field.asDateTime().offsetFromUtc(), made.offsetFromUtc()) << texts[i].toStdString();
        EXPECT_EQ(field.asString(), made.toString("dd.MM.yyyy HH:mm:ss")) << texts[i].toStdString();
    }
    // Row 0, in July, must be three hours ahead of UTC; row 1, in January, two.
    EXPECT_EQ(TField(query.currentRecordset(), 0, 0).asDateTime().offsetFromUtc(), 3 * 3600) << "summer";
    EXPECT_EQ(TField(query.currentRecordset(), 0, 1).asDateTime().offsetFromUtc(), 2 * 3600) << "winter";
}

TEST_F(SqliteDatabase, ValuesBindByType)
{
    // A QDateTime binds as text with milliseconds, a QDate as its day alone, a bool as an integer,
    // an empty QVariant as NULL, and non-ASCII text round-trips unchanged.
    const QDateTime moment(QDate(2024, 3, 5), QTime(10, 11, 12, 345));
    TQuery query(connection);
    query.setSQL("SELECT @D AS D, typeof(@D) AS TD, @DAY AS DAY, @B AS B, typeof(@B) AS TB, @F AS F, @N AS N, @S AS S");
    query.addParam("@D", moment);
    query.addParam("@DAY", moment.date());
    query.addParam("@B", true);
    query.addParam("@F", 0.25);
    query.addParam("@N", QVariant());
    query.addParam("@S", QStringLiteral("Şükrü"));
    query.open();
    EXPECT_EQ(query.fieldByName("D").value().toString(), "2024-03-05 10:11:12.345");
    EXPECT_EQ(query.fieldByName("TD").asString(), "text");
    EXPECT_EQ(query.fieldByName("DAY").asString(), "2024-03-05");
    EXPECT_EQ(query.fieldByName("TB").asString(), "integer");
    EXPECT_TRUE(query.fieldByName("B").asBoolean());
    EXPECT_DOUBLE_EQ(query.fieldByName("F").asFloat(), 0.25);
    EXPECT_TRUE(query.fieldByName("N").isNull());
    EXPECT_EQ(query.fieldByName("S").asString(), QStringLiteral("Şükrü"));
}

// One sorting of Qt's value types serves the parameter's declared type and the engine's binding:
// a whole number of any width is an integer to both, a time or bytes are neither.
TEST_F(SqliteDatabase, AValueTypeGivesTheParameterTypeAndTheBinding)
{
    // addParam returns the parameter, whose declared type is checked before the query runs. typeof
    // then shows how the engine stored the bound value: Currency binds as real, a time as text,
    // and bytes as a blob.
    const struct {
        const char* name;
        QVariant value;
        TFieldType type;
        const char* stored;  // SQLite's typeof of the bound value
    } cases[] = {
        {"int", QVariant(int(-7)), TFieldType::Integer, "integer"},
        {"short", QVariant::fromValue(short(7)), TFieldType::Integer, "integer"},
        {"unsigned long long", QVariant::fromValue(qulonglong(7)), TFieldType::Integer, "integer"},
        {"char", QVariant::fromValue(char(7)), TFieldType::Integer, "integer"},
        {"bool", QVariant(true), TFieldType::Boolean, "integer"},
        {"float", QVariant::fromValue(0.5f), TFieldType::Float, "real"},
        {"money", QVariant::fromValue(Currency::fromRaw(5700)), TFieldType::Currency, "real"},
        {"text", QVariant(QStringLiteral("x")), TFieldType::String, "text"},
        {"date", QVariant(QDate(2024, 3, 5)), TFieldType::DateTime, "text"},
        {"time", QVariant(QTime(10, 11)), TFieldType::Unknown, "text"},
        {"bytes", QVariant(QByteArray("ab")), TFieldType::Unknown, "blob"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TQuery query(connection);
        query.setSQL("SELECT typeof(@V) AS T");
        EXPECT_EQ(query.addParam("@V", c.value).dataType(), c.type);
        query.open();
        EXPECT_EQ(query.fieldByName("T").asString(), c.stored);
    }
}

// The program's other dialect (TOP, ISNULL, WITH (NOLOCK), a bare (NOLOCK), CONVERT, TRUNCATE
// TABLE) must run here unchanged. Under NAME's collation, 'dıl' finds 'DIL' but 'dil' finds
// nothing, so scalar returns an empty string.
TEST_F(SqliteDatabase, ProgramStatementsRunAsWritten)
{
    EXPECT_EQ(scalar("SELECT TOP 1 ISNULL(VALUE, '') AS VALUE FROM TBL_SETTINGS WITH (NOLOCK) ORDER BY NAME DESC"),
              "003");
    EXPECT_EQ(scalar("SELECT VALUE FROM TBL_SETTINGS (NOLOCK) WHERE NAME = 'dıl'"), "TR");
    EXPECT_EQ(scalar("SELECT VALUE FROM TBL_SETTINGS (NOLOCK) WHERE NAME = 'dil'"), "") << "Turkish: i is not I";

    TQuery query(connection);
    query.setSQL(
        "SELECT TOP 100 ID, CONVERT(BIT, CASE WHEN ISNULL(EFATURAKODU, '') <> '' THEN 1 ELSE 0 END) AS ISEARSIV, "
        "CASE WHEN ISNULL(EFATURAKODU,'') = '' THEN BELGEKODU ELSE EFATURAKODU END AS BELGEKODU "
        "FROM TBL_FIS WITH (NOLOCK) ORDER BY ID DESC");
    // With IDs in descending order, row 2 comes first. Its EFATURAKODU is 'E2', so ISEARSIV is
    // True and BELGEKODU is E2; the next row's null EFATURAKODU gives False.
    query.open();
    EXPECT_EQ(query.fieldByName("ISEARSIV").dataType(), TFieldType::Boolean);
    EXPECT_EQ(query.fieldByName("ISEARSIV").asString(), "True");
    EXPECT_EQ(query.fieldByName("BELGEKODU").asString(), "E2");
    query.next();
    EXPECT_EQ(query.fieldByName("ISEARSIV").asString(), "False");

    // The style-102 CONVERT drops the time from TARIH, so only row 2's day matches the literal.
    EXPECT_EQ(scalar("SELECT TOP 1 BELGEKODU FROM TBL_FIS WITH (NOLOCK) "
                     "WHERE CONVERT(SMALLDATETIME, CONVERT(VARCHAR, TARIH, 102)) = '2024-03-06'"),
              "B2");
    connection.execute("TRUNCATE TABLE TBL_CHILD");
}

// Four statements run one after another, and the parameter is bound in the statement that uses it.
// Only the two SELECTs produce recordsets: the first gives COUNT = 2, and nextRecordset moves to
// MAX = 7.
TEST_F(SqliteDatabase, BatchesRunStatementByStatement)
{
    TQuery query(connection);
    query.setSQL("INSERT INTO TBL_MONEY (ID) VALUES (1); INSERT INTO TBL_MONEY (ID) VALUES (@ID);\n"
                 "SELECT COUNT(*) AS N FROM TBL_MONEY; SELECT MAX(ID) AS M FROM TBL_MONEY");
    query.addParam("@ID", 7);
    query.open();
    EXPECT_EQ(query.recordsetCount(), 2);
    EXPECT_EQ(query.fieldByName("N").asInteger(), 2);
    ASSERT_TRUE(query.nextRecordset());
    EXPECT_EQ(query.fieldByName("M").asInteger(), 7);
}

// Each statement must throw. The message must hold the expected fragment and the first 20
// characters of the SQL, so the statement that failed can be recognised.
TEST_F(SqliteDatabase, StatementErrorsSayWhatRan)
{
    const struct {
        const char* sql;
        const char* expected;
    } cases[] = {
        {"SELECT * FROM NO_SUCH_TABLE WHERE 1 = 1", "no such table: NO_SUCH_TABLE"},
        {"SELECT * FROM TBL_SETTINGS WHERE NAME = @NAME", "@NAME"},
        {"SELECT KOD + ' ' + ADI FROM T", "'+'"},
        {"INSERT INTO TBL_CHILD VALUES (1, 99)", "FOREIGN KEY"},
    };
    for (const auto& c : cases) {
        try {
            connection.execute(QString::fromUtf8(c.sql));
            // ADD_FAILURE is used rather than FAIL, which would return from the test and skip the
            // remaining cases.
            ADD_FAILURE() << c.sql;
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.expected))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.sql).left(20))) << e.message().toStdString();
        }
    }
}

// A second beginTrans throws while one is open. The rollback undoes both the insert and the
// update, and commit or rollback with no open transaction throws.
TEST_F(SqliteDatabase, RollbackLeavesNothing)
{
    connection.beginTrans();
    EXPECT_TRUE(connection.inTransaction());
    EXPECT_THROW(connection.beginTrans(), EDatabaseError) << "transactions do not nest";
    connection.execute("INSERT INTO TBL_MONEY (ID, TUTAR) VALUES (1, 5)");
    connection.execute("UPDATE TBL_SETTINGS SET VALUE = 'EN' WHERE NAME = 'DIL'");
    connection.rollbackTrans();
    EXPECT_FALSE(connection.inTransaction());
    EXPECT_EQ(count("TBL_MONEY"), 0);
    EXPECT_EQ(scalar("SELECT VALUE FROM TBL_SETTINGS WHERE NAME = 'DIL'"), "TR");

    connection.beginTrans();
    connection.execute("INSERT INTO TBL_MONEY (ID, TUTAR) VALUES (1, 5)");
    connection.commitTrans();
    EXPECT_EQ(count("TBL_MONEY"), 1);
    EXPECT_THROW(connection.commitTrans(), EDatabaseError);
    EXPECT_THROW(connection.rollbackTrans(), EDatabaseError);
}

// A transaction asked to outlast only the program's end commits without waiting for the disk
// (synchronous NORMAL, level 1); every other write, and every transaction after it however it
// ended, waits (FULL, level 2).
TEST_F(SqliteDatabase, OnlyATransactionThatAsksForItSkipsTheWaitForTheDisk)
{
    const struct {
        const char* name;
        TDurability durability;
        bool commit;
        int levelInside;
    } cases[] = {
        {"program end, committed", TDurability::ProgramEnd, true, 1},
        {"program end, rolled back", TDurability::ProgramEnd, false, 1},
        {"power cut, committed", TDurability::PowerCut, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        connection.beginTrans(c.durability);
        EXPECT_EQ(scalar("PRAGMA synchronous").toInt(), c.levelInside);
        connection.execute("INSERT INTO TBL_MONEY (TUTAR) VALUES (5)");
        if (c.commit)
            connection.commitTrans();
        else
            connection.rollbackTrans();
        EXPECT_EQ(scalar("PRAGMA synchronous").toInt(), 2) << "statements outside a transaction";
        connection.beginTrans();
        EXPECT_EQ(scalar("PRAGMA synchronous").toInt(), 2) << "the next transaction";
        connection.rollbackTrans();
    }
    // The two committed cases each add one row; the rolled-back case adds none.
    EXPECT_EQ(count("TBL_MONEY"), 2);
}

TEST_F(SqliteDatabase, AJoinedTransactionKeepsTheCallersWaitForTheDisk)
{
    // The outer transaction owns the work with the default durability. The inner one joins it,
    // does not own it, and so cannot lower the synchronous level.
    TTransaction outer(connection);
    TTransaction inner(connection, TTransactionMode::Join, TDurability::ProgramEnd);
    EXPECT_FALSE(inner.owns());
    EXPECT_EQ(scalar("PRAGMA synchronous").toInt(), 2);
}

// A commit that did not wait for the disk is still in the file when the program is killed
// straight after it.
TEST_F(SqliteDatabase, ACommitWithoutTheWaitOutlastsAKill)
{
    // EXPECT_EXIT runs the block in a separate child process, which commits with ProgramEnd and
    // then kills itself. The parent closes and reopens to read the file afresh and find the row.
    EXPECT_EXIT(
        {
            TTransaction transaction(connection, TTransactionMode::Own, TDurability::ProgramEnd);
            connection.execute("INSERT INTO TBL_MONEY (ID, TUTAR) VALUES (1, 5)");
            transaction.commit();
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    connection.close();
    connection.open();
    EXPECT_EQ(count("TBL_MONEY"), 1);
}

// The log is copied back into the file beside the commits and then begun again, so on a till
// that keeps its database open all day the log does not grow without end.
TEST_F(SqliteDatabase, TheLogIsCopiedBackAndBegunAgain)
{
    // The write-ahead log beside test.db. In its header, bytes 12 to 15 hold the big-endian
    // checkpoint sequence number; a missing file or a short header counts as 0.
    QFile wal(folder.file("test.db-wal"));
    // Its checkpoint sequence number grows by one each time the log is begun again.
    const auto sequence = [&wal] {
        if (!wal.open(QIODevice::ReadOnly))
            return quint32(0);
        const QByteArray header = wal.read(16);
        wal.close();
        return header.size() < 16 ? quint32(0) : qFromBigEndian<quint32>(header.constData() + 12);
    };
    const quint32 first = sequence();
    // About fifteen pages a commit: the log passes the mark where it is copied within a few
    // dozen, and would hold thousands of pages by the last had it never been copied.
    constexpr int MostCommits = 400;
    int commits = 0;
    // Each execute commits 1000 rows generated by a recursive CTE. The loop stops once the
    // sequence changes, or after 400 commits so that a log that never restarts still ends the
    // test.
    while (sequence() == first && commits < MostCommits) {
        connection.execute("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 1000) "
                           "INSERT INTO TBL_MONEY (TUTAR, TARIH) SELECT I, '2024-03-05 10:11:12.000' FROM N");
        ++commits;
        QThread::msleep(5);
    }
    EXPECT_NE(sequence(), first) << "the log was never begun again after " << commits << " commits";
    // Every committed row must still be there, commits × 1000 in all; copying the log back loses
    // nothing.
    EXPECT_EQ(count("TBL_MONEY"), commits * 1000);
}

TEST_F(SqliteDatabase, ALockedDatabaseGivesAClearBusyErrorAfterTheTimeOut)
{
    // The second connection gets a 200 ms busy timeout. The dynamic_cast throws std::bad_cast if
    // its backend is not SQLite.
    TDbConnection other;
    other.setConnectionString(folder.connectionString());
    other.open();
    constexpr int TimeoutMs = 200;
    dynamic_cast<SqliteBackend&>(other.backend()).setBusyTimeout(TimeoutMs);

    connection.beginTrans();  // BEGIN IMMEDIATE: holds the write lock
    QElapsedTimer waited;
    waited.start();
    try {
        other.execute("INSERT INTO TBL_MONEY (ID) VALUES (1)");
        FAIL() << "wrote through another connection's lock";
    } catch (const EDatabaseError& e) {
        // 20 ms of slack below the timeout is allowed for the timer's granularity.
        EXPECT_GE(waited.elapsed(), TimeoutMs - 20);
        EXPECT_TRUE(e.message().contains("locked by another connection")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(folder.file("test.db"))) << e.message().toStdString();
    }
    // beginTrans on the second connection needs the same write lock, so it fails too and leaves no
    // transaction open. A plain read still succeeds while the first connection holds the lock.
    EXPECT_THROW(other.beginTrans(), EDatabaseError);
    EXPECT_FALSE(other.inTransaction());
    TQuery reader(other);
    reader.setSQL("SELECT COUNT(*) FROM TBL_SETTINGS");
    reader.open();
    EXPECT_EQ(reader.fields(0).asInteger(), 2) << "readers are not blocked";
    reader.close();
    connection.rollbackTrans();

    // Once the lock is released, the second connection's write goes through.
    other.beginTrans();
    other.execute("INSERT INTO TBL_MONEY (ID) VALUES (1)");
    other.commitTrans();
    EXPECT_EQ(count("TBL_MONEY"), 1);
}

// executeScript takes SQLite's own syntax, such as || concatenation and comment lines. When a
// script fails, its error message names the statement that failed.
TEST_F(SqliteDatabase, ScriptsRunInTheirOwnDialect)
{
    connection.executeScript("CREATE TABLE TBL_S (X TEXT);\nINSERT INTO TBL_S VALUES ('a' || 'b');\n-- end\n");
    EXPECT_EQ(scalar("SELECT X FROM TBL_S"), "ab");
    try {
        connection.executeScript("INSERT INTO TBL_S VALUES ('c'); INSERT INTO NOPE VALUES (1);");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.message().contains("INSERT INTO NOPE")) << e.message().toStdString();
    }
}

}  // namespace
