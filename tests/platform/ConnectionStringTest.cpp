// Connection strings: the backend they choose, their ODBC translation, and that the password
// never leaves them (masked text, error messages).
#include "platform/db/ConnectionString.h"
#include "platform/db/Database.h"
#include "platform/db/OdbcBackend.h"

#include "SqliteTestFolder.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace db;

// connectionString is the OLE DB style input; odbc is the exact string expected from the
// translation.
struct TranslationCase {
    const char* connectionString;
    const char* odbc;
};

void PrintTo(const TranslationCase& c, std::ostream* os) { *os << c.connectionString; }

class OdbcTranslation : public ::testing::TestWithParam<TranslationCase> { };

TEST_P(OdbcTranslation, GivesTheFreeTdsString)
{
    const ConnectionInfo info = ParseConnectionString(QString::fromUtf8(GetParam().connectionString));
    EXPECT_EQ(info.kind, BackendKind::Odbc);
    // The first number becomes both ODBC timeout attributes. The second appears as Timeout= in the
    // FreeTDS strings only.
    const OdbcConnectParams params = TranslateToOdbc(info, 5, 30);
    EXPECT_EQ(params.connectionString.toStdString(), GetParam().odbc);
    EXPECT_EQ(params.connectOptions, "SQL_ATTR_LOGIN_TIMEOUT=5;SQL_ATTR_CONNECTION_TIMEOUT=5");
}

INSTANTIATE_TEST_SUITE_P(
    Table, OdbcTranslation,
    ::testing::Values(
        TranslationCase {
            "Provider=SQLOLEDB.1;Data Source=SRV\\SQLEXPRESS;Initial Catalog=QARVO;User ID=sa;Password=abc",
            "DRIVER={FreeTDS};SERVER=SRV\\SQLEXPRESS;DATABASE=QARVO;UID=sa;PWD=abc;TDS_Version=7.4;ClientCharset=UTF-8;"
            "Timeout=30"},
        TranslationCase {"provider=SQLNCLI11; data source = 10.0.0.5,1433 ;initial catalog=DB;user id=u;"
                         "password='p;w}d';Application Name=001;Persist Security Info=False",
                         "DRIVER={FreeTDS};SERVER=10.0.0.5;PORT=1433;DATABASE=DB;UID=u;PWD={p;w}}d};APP=001;"
                         "TDS_Version=7.4;ClientCharset=UTF-8;Timeout=30"},
        TranslationCase {
            "Provider=MSOLEDBSQL19;Server=host;Database=D;UID=x;PWD=\"a\"\"b\"",
            "DRIVER={FreeTDS};SERVER=host;DATABASE=D;UID=x;PWD=a\"b;TDS_Version=7.4;ClientCharset=UTF-8;Timeout=30"},
        TranslationCase {"Provider=SQLOLEDB;Data Source=h",
                         "DRIVER={FreeTDS};SERVER=h;TDS_Version=7.4;ClientCharset=UTF-8;Timeout=30"},
        // An ODBC data source keeps its driver's own settings, the command timeout among them.
        TranslationCase {"Provider=MSDASQL.1;Data Source=Branch DB;Initial Catalog=D;User ID=u;Password=p;"
                         "Application Name=001",
                         "Branch DB;DATABASE=D;UID=u;PWD=p;APP=001"}));

TEST(ConnectionString, SqliteProviderNamesTheFile)
{
    // The quotes let the file name keep its ";" instead of ending the value.
    const ConnectionInfo info
        = ParseConnectionString("Provider=SQLite;Data Source=\"/var/lib/z/branch;1.db\";Application Name=001");
    EXPECT_EQ(info.kind, BackendKind::Sqlite);
    EXPECT_EQ(info.dataSource, "/var/lib/z/branch;1.db");
    EXPECT_EQ(info.applicationName, "001");
}

// A second database of another kind (the head-office stand-in) keeps its schema and procedures
// in a sub-folder of the definitions, named by the connection string.
TEST(ConnectionString, SqliteDefinitionsNameASubFolder)
{
    SqliteFolder folder;
    QDir(folder.file(QString())).mkpath("other/procedures");
    folder.write("other/schema.sql", "-- VERSION 1\nCREATE TABLE T_OTHER (A INTEGER);\n");
    folder.write("other/procedures/SP_OTHER.sql", "SELECT COUNT(*) AS N FROM T_OTHER;\n");
    // Definitions is read into info.definitions exactly as written.
    EXPECT_EQ(ParseConnectionString("Provider=SQLite;Data Source=x.db;Definitions=other").definitions, "other");
    TDbConnection other;
    other.setConnectionString(folder.connectionString("other.db") + ";Definitions=other");
    other.open();
    TStoredProc proc(other);
    // The ";1" suffix is accepted, yet the procedure file found is SP_OTHER.sql.
    proc.setProcedureName("SP_OTHER;1");
    proc.open();
    // A new database gets the schema from "other", so T_OTHER exists and is empty.
    EXPECT_EQ(proc.fieldByName("N").asInteger(), 0);
    // A Definitions value that climbs with "..", is absolute or has more than one level is refused
    // when the connection opens, not when the string is set.
    for (const char* climbing : {"..", "../other", "/tmp", "a/b"}) {
        TDbConnection bad;
        bad.setConnectionString(folder.connectionString("bad.db") + ";Definitions=" + climbing);
        EXPECT_THROW(bad.open(), EDatabaseError) << climbing;
    }
}

// The start opens the branch database on a thread of its own while the login is made, only when
// the connection may then serve the main thread: SQLite's may, Qt's ODBC connection may not.
TEST(ConnectionString, OnlyASqliteConnectionOpensOnAnyThread)
{
    // An unknown provider and an empty string both answer false here, without throwing.
    const struct {
        const char* text;
        bool anyThread;
    } cases[] = {
        {"Provider=SQLite;Data Source=/var/lib/z/branch.db;Application Name=001", true},
        {"Provider=SQLOLEDB.1;Data Source=srv;Initial Catalog=D;User ID=u;Password=p", false},
        {"Provider=MSDASQL.1;Data Source=Branch DB", false},
        {"Provider=Yok;Data Source=x", false},
        {"", false},
    };
    for (const auto& c : cases) {
        TDbConnection connection;
        connection.setConnectionString(QString::fromUtf8(c.text));
        EXPECT_EQ(connection.opensOnAnyThread(), c.anyThread) << c.text;
    }

    SqliteFolder folder;
    folder.writeSchema("-- VERSION 1\nCREATE TABLE T_ONE (A INTEGER);\nINSERT INTO T_ONE VALUES (7);\n");
    folder.writeProcedure("SP_ONE", "SELECT A FROM T_ONE;\n");
    TDbConnection connection;
    connection.setConnectionString(folder.connectionString());
    ASSERT_TRUE(connection.opensOnAnyThread());
    // Opens on another thread and joins it; the stored procedure then has to run on this thread.
    std::thread([&connection] { connection.open(); }).join();
    TStoredProc proc(connection);
    proc.setProcedureName("SP_ONE;1");
    proc.open();
    EXPECT_EQ(proc.fieldByName("A").asInteger(), 7);
}

TEST(ConnectionString, RefusesWhatItCannotConnectWith)
{
    // Every string carries the same password, so the catch block can check that no error message
    // repeats it.
    const char* const bad[] = {
        "Data Source=x;Password=Gizli1",  // no provider
        "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=x.mdb;Password=Gizli1",  // unknown provider
        "Provider=SQLite;Password=Gizli1",  // no data source
        "Provider=SQLOLEDB.1;Data Source=x;Password=Gizli1;junk",  // malformed
        "Provider=SQLOLEDB.1;Data Source=x;Password='Gizli1",  // unclosed quote
    };
    for (const char* text : bad) {
        try {
            ParseConnectionString(QString::fromUtf8(text));
            // ParseConnectionString must throw EDatabaseError for each of these; returning
            // normally fails the test.
            ADD_FAILURE() << text;
        } catch (const EDatabaseError& e) {
            EXPECT_FALSE(e.message().contains("Gizli1")) << e.message().toStdString();
        }
    }
}

TEST(ConnectionString, IntegratedSecurityIsAClearError)
{
    // Parsing accepts Integrated Security. The refusal comes only from TranslateToOdbc, with a
    // message that names it.
    const ConnectionInfo info = ParseConnectionString("Provider=SQLOLEDB.1;Integrated Security=SSPI;Data Source=srv");
    try {
        TranslateToOdbc(info, 5, 5);
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.message().contains("Integrated")) << e.message().toStdString();
    }
}

struct MaskCase {
    const char* text;
    const char* masked;
};

void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.text; }

class Masking : public ::testing::TestWithParam<MaskCase> { };

TEST_P(Masking, HidesEveryPassword)
{
    // The free function and safeConnectionString must agree, while connectionString() still
    // returns the unmasked text.
    EXPECT_EQ(MaskConnectionString(QString::fromUtf8(GetParam().text)).toStdString(), GetParam().masked);
    TDbConnection connection;
    connection.setConnectionString(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(connection.safeConnectionString(), QString::fromUtf8(GetParam().masked));
    EXPECT_EQ(connection.connectionString(), QString::fromUtf8(GetParam().text));
}

// The cases cover the following. A quoted value is masked whole. Spaces after "=" are kept, but
// those before ";" go. A bare piece after an unquoted password ("ab;cd") is masked as well. An
// unclosed quote masks from its key to the end. A password written after "," or a space inside
// another value is still found. A PWD= inside a quoted value is masked too.
INSTANTIATE_TEST_SUITE_P(
    Table, Masking,
    ::testing::Values(MaskCase {"Provider=SQLOLEDB.1;Password=abc;User ID=sa",
                                "Provider=SQLOLEDB.1;Password=***;User ID=sa"},
                      MaskCase {"PWD='a;b';Data Source=x", "PWD=***;Data Source=x"},
                      MaskCase {"password = abc ; Data Source=x", "password = ***; Data Source=x"},
                      MaskCase {"Password=ab;cd;Data Source=x", "Password=***;***;Data Source=x"},
                      MaskCase {"Data Source=x;Password='unterminated;x", "Data Source=x;***"},
                      MaskCase {"Provider=SQLite;Data Source=/tmp/a.db", "Provider=SQLite;Data Source=/tmp/a.db"},
                      MaskCase {"User ID=sa,Password=Gizli1;Data Source=x", "User ID=sa,Password=***;Data Source=x"},
                      MaskCase {"Data Source=127.0.0.1,1 Password=Gizli1", "Data Source=127.0.0.1,1 Password=***"},
                      MaskCase {"Data Source=x, pwd = 'Gi;zli1';APP=1", "Data Source=x, pwd = ***"},
                      MaskCase {"APP='a;PWD=Gizli1';Data Source=x", "APP='a;PWD=***;Data Source=x"}));

// Strings typed by hand with a "," for a ";" or a ";" missing: the password stands inside another
// value, where neither the masked text nor an error may show it.
class MalformedWithPassword : public ::testing::TestWithParam<const char*> { };

TEST_P(MalformedWithPassword, NeitherTheMaskedTextNorAnyErrorShowsThePassword)
{
    const QString text = QString::fromUtf8(GetParam());
    // Also looks for the tail on its own, so output that splits the password at a quote or ";" is
    // still caught.
    const auto secretIn = [](const QString& shown) {
        return shown.contains(QStringLiteral("Gizli"), Qt::CaseInsensitive) || shown.contains(QStringLiteral("zli1"));
    };
    const QString masked = MaskConnectionString(text);
    EXPECT_FALSE(secretIn(masked)) << masked.toStdString();
    // The mask must not swallow the whole string: Data Source stays readable.
    EXPECT_TRUE(masked.contains(QStringLiteral("Data Source"), Qt::CaseInsensitive)) << masked.toStdString();

    TDbConnection connection;
    // Keeps the attempts at unreachable servers down to about a second.
    connection.setConnectionTimeout(1);
    connection.setConnectionString(text);
    try {
        // Every string here either is malformed or points at nothing, so open() has to throw.
        connection.open();
        ADD_FAILURE() << "opened " << connection.safeConnectionString().toStdString();
    } catch (const EDatabaseError& e) {
        EXPECT_FALSE(secretIn(e.message())) << e.message().toStdString();
        // The message must not contain "Provider" either, so the connection string is not echoed
        // at all, even masked.
        EXPECT_FALSE(e.message().contains(QStringLiteral("Provider"), Qt::CaseInsensitive))
            << e.message().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MalformedWithPassword,
    ::testing::Values("Provider=SQLOLEDB.1;Data Source=srv;User ID=sa,Password=Gizli1;Initial Catalog=DB",
                      "Provider=SQLOLEDB.1;Data Source=127.0.0.1,1 Password=Gizli1;Initial Catalog=DB",
                      "Provider=SQLOLEDB.1;Data Source=127.0.0.1,1;User ID=sa;pwd=Gizli1",
                      "provider=sqloledb;DATA SOURCE=srv;user id=sa, PaSsWoRd = Gizli1",
                      "Provider=SQLOLEDB.1;Data Source=srv;User ID=sa, Password='Gi;zli1'",
                      "Provider=SQLOLEDB.1;Data Source=srv,PWD=\"Gizli1\";Initial Catalog=DB",
                      "Provider=SQLOLEDB.1;Data Source=srv;User ID=sa;Password=\"Gi\"\"zli1\"",
                      "Provider=SQLite;Data Source=/no/such/folder/x.db Password=Gizli1",
                      "Provider=SQLOLEDB.1,Password=Gizli1;Data Source=srv"));

TEST(ConnectionString, OpenFailuresNeverShowThePassword)
{
    SqliteFolder folder;
    // The secret holds a ";", so it must be quoted. Checking "Sek" catches a message that shows
    // only the part before the ";".
    const QString secret = QStringLiteral("Sek;ret!9");
    const QString strings[] = {
        "Provider=SQLite;Data Source=" + folder.file("missing/folder/x.db") + ";Password='" + secret + "'",
        // Nothing listens on port 1: the driver fails at once (or is not installed at all).
        "Provider=SQLOLEDB.1;Data Source=127.0.0.1,1;Initial Catalog=x;User ID=sa;Password='" + secret + "'",
    };
    for (const QString& text : strings) {
        TDbConnection connection;
        connection.setConnectionTimeout(1);
        connection.setConnectionString(text);
        try {
            connection.open();
            ADD_FAILURE() << "opened " << connection.safeConnectionString().toStdString();
        } catch (const EDatabaseError& e) {
            EXPECT_FALSE(e.message().contains(QStringLiteral("Sek"))) << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(QStringLiteral("Provider"))) << e.message().toStdString();
        }
        // A failed open leaves the connection marked as not connected.
        EXPECT_FALSE(connection.connected());
    }
}

TEST(OdbcCall, PassesOnlySetParametersByNameAndReadsOutputsBack)
{
    TParameters params;
    // All values start null. ACIKLAMA is never set, so it is left out of the EXEC. The return
    // value is declared rather than passed.
    params.add(TParameter("@RETURN_VALUE", TFieldType::Integer, TParamDirection::ReturnValue, QVariant()));
    params.add(TParameter("@KOD", TFieldType::String, TParamDirection::Input, QVariant()));
    params.add(TParameter("@ACIKLAMA", TFieldType::String, TParamDirection::Input, QVariant()));
    params.add(TParameter("@TUTAR", TFieldType::Currency, TParamDirection::Input, QVariant()));
    params.add(TParameter("@YENIID", TFieldType::Integer, TParamDirection::InputOutput, QVariant()));
    // paramByName finds the parameter without its "@".
    params.paramByName("KOD").setValue(QStringLiteral("A1"));
    params.paramByName("@TUTAR").setValue(Currency::fromRaw(5700));
    params.paramByName("@YENIID").setValue(-1);

    // The map gives the SQL type of each output parameter. The ";1" is dropped from the procedure
    // name and the name is bracketed.
    const OdbcCall call = BuildOdbcCall("SP_X_INSERT;1", params, {{"@YENIID", "int"}});
    EXPECT_EQ(call.sql,
              "SET NOCOUNT ON;\n"
              "DECLARE @RETURN_VALUE int;\n"
              "DECLARE @zentoria_out1 int = ?;\n"
              "EXEC @RETURN_VALUE = [SP_X_INSERT] @KOD = ?, @TUTAR = ?, @YENIID = @zentoria_out1 OUTPUT;\n"
              "SELECT @RETURN_VALUE AS [@RETURN_VALUE], @zentoria_out1 AS [@YENIID];");
    // In the order of the "?": the output's declaration first.
    ASSERT_EQ(call.values.size(), 3);
    // The output's starting value comes first because its DECLARE is the first "?".
    EXPECT_EQ(call.values[0].toInt(), -1);
    EXPECT_EQ(call.values[1].toString(), "A1");
    EXPECT_EQ(call.values[2].toString(), "0.57");  // money as exact text
}

TEST(OdbcCall, ReplacesKnownPlaceholdersOutsideTextsAndComments)
{
    TParameters params;
    params.add(TParameter("@A", TFieldType::Integer, TParamDirection::Input, QVariant()));
    params.add(TParameter(":C", TFieldType::String, TParamDirection::Input, QVariant()));
    params[0].setValue(7);
    params[1].setValue(QStringLiteral("x"));
    const OdbcCall call
        = BindOdbcPlaceholders("SELECT * FROM T WHERE A = @A AND B = '@A' AND C = :C AND D = @D -- @A", params);
    EXPECT_EQ(call.sql, "SELECT * FROM T WHERE A = ? AND B = '@A' AND C = ? AND D = @D -- @A");
    ASSERT_EQ(call.values.size(), 2);
    EXPECT_EQ(call.values[0].toInt(), 7);
    EXPECT_EQ(call.values[1].toString(), "x");
}

}  // namespace
