// The T-SQL built-ins registered on the embedded database: decimal-exact ROUND, Turkish
// UPPER/LOWER/LIKE, the TRCI collation, GETDATE(), CHECKEMAILFORMAT() and the GETPARAMS split.
#include "platform/db/SqliteFunctions.h"

#include "SqliteTestFolder.h"

#include <QDateTime>
#include <QLocale>

namespace {

using namespace db;

class SqliteFunctions : public SqliteDbTest {
protected:
    QByteArray schema() const override
    {
        return "-- VERSION 1\n"
               "CREATE TABLE TBL_SETTINGS (NAME TEXT COLLATE TRCI PRIMARY KEY, VALUE TEXT);\n"
               "INSERT INTO TBL_SETTINGS VALUES ('KASA', '003'), ('DIL', 'TR');\n"
               "CREATE TABLE TBL_NAMES (ADI TEXT COLLATE TRCI);\n"
               "CREATE TABLE TBL_LINES (ID INTEGER PRIMARY KEY, GRUPID INTEGER, ISPRINT BIT NOT NULL DEFAULT 0);\n"
               "INSERT INTO TBL_LINES (ID, GRUPID) VALUES (1, 3), (2, 7), (3, 5), (4, 12), (5, NULL);\n";
    }

    // The value of an expression as stored text, and its storage class.
    std::pair<QString, QString> evaluate(const QString& expression)
    {
        db::TQuery query(connection);
        // The expression is written twice, once for its value and once inside typeof(), so each
        // case checks both. For ROUND(1.5, NULL) that is an empty value and the storage class
        // "null".
        query.setSQL(QStringLiteral("SELECT %1 AS V, typeof(%1) AS T").arg(expression));
        query.open();
        const QVariant v = query.fieldByName("V").value();
        // A double is printed in fixed notation with the shortest digits that read back as the
        // same double. So 3.0 reads "3" and 10000000.0 reads "10000000", never in exponent form.
        const QString text = v.metaType().id() == QMetaType::Double
            ? QString::number(v.toDouble(), 'f', QLocale::FloatingPointShortest)
            : v.toString();
        // Integers and text are returned through toString as they are. A NULL value becomes an
        // empty string, which the null rows expect.
        return {text, query.fieldByName("T").asString()};
    }
};

// One ROUND call, with the text evaluate() must return and the storage class typeof() must report.
struct RoundCase {
    const char* expression;
    const char* value;
    const char* storage;
};

// The cases cover halves rounding away from zero for both signs and negative places rounding left
// of the point. They also cover NULL in either argument and text with more digits than a double
// keeps, whose answer stays text. ROUND(2.5, 0) turns into integer 3, while REALs already within
// the asked places, like ROUND(3.0, 2), stay real.
const RoundCase RoundCases[] = {
    {"ROUND('1234.565', 2)", "1234.57", "real"},
    {"ROUND('-0.005', 2)", "-0.01", "real"},
    {"ROUND(2.345, 2)", "2.35", "real"},  // the REAL is 2.34499…; its shortest text 2.345 is what rounds
    {"ROUND(-2.345, 2)", "-2.35", "real"},
    {"ROUND(0.125, 2)", "0.13", "real"},
    {"ROUND(1.005, 2)", "1.01", "real"},
    {"ROUND(2.5, 0)", "3", "integer"},
    {"ROUND(-2.5)", "-3", "integer"},
    {"ROUND(1250, -2)", "1300", "integer"},
    {"ROUND(1234.5, -2)", "1200", "integer"},
    {"ROUND(-0.004, 2)", "0", "real"},
    {"ROUND(9999999.995, 2)", "10000000", "real"},
    {"ROUND('123456789012.345', 2)", "123456789012.35", "real"},
    {"ROUND('12345678901234567.891', 2)", "12345678901234567.89", "text"},  // more digits than a REAL holds
    {"ROUND(NULL, 2)", "", "null"},
    {"ROUND(1.5, NULL)", "", "null"},
    // REALs with no more places than asked for come back as they are
    {"ROUND(12.5, 4)", "12.5", "real"},
    {"ROUND(0.1, 4)", "0.1", "real"},
    {"ROUND(3.0, 2)", "3", "real"},
    {"ROUND(-123456.1234, 4)", "-123456.1234", "real"},
    {"ROUND(0.0, 2)", "0", "real"},
    {"ROUND(1.0000000000000002, 4)", "1", "real"},  // a place beyond the fourth, in the last bit
    {"ROUND(2.675, 2)", "2.68", "real"},  // the REAL is 2.67499…; its decimals are more than two
};

TEST_F(SqliteFunctions, RoundIsDecimalExactHalvesAwayFromZero)
{
    for (const RoundCase& c : RoundCases) {
        // One test walks the whole table, so the trace tags each failure with its expression.
        SCOPED_TRACE(c.expression);
        const auto [value, storage] = evaluate(QString::fromUtf8(c.expression));
        EXPECT_EQ(value, QString::fromUtf8(c.value));
        EXPECT_EQ(storage, QString::fromUtf8(c.storage));
    }
}

// A CAST to decimal(21,8) followed by ROUND to two places is read back as currency. The expected
// texts carry a comma as the decimal separator.
TEST_F(SqliteFunctions, RoundOfTheProgramsStatementGivesMoney)
{
    const struct {
        const char* literal;
        const char* expected;
    } cases[] = {{"1234.565", "1234,57"}, {"-0.005", "-0,01"}, {"2.345", "2,35"}, {"0.57", "0,57"}, {"12", "12"}};
    for (const auto& c : cases) {
        db::TQuery query(connection);
        query.setSQL(
            QStringLiteral("SELECT  ROUND(CAST(%1 AS decimal(21,8)),2) AS SAYI").arg(QLatin1String(c.literal)));
        query.open();
        EXPECT_EQ(query.fieldByName("SAYI").asCurrency().toString(), QString::fromUtf8(c.expected)) << c.literal;
    }
}

TEST_F(SqliteFunctions, RoundOfTextThatIsNoNumberIsAnError)
{
    // Text that does not parse as a number, here with a comma as the decimal point, must raise
    // EDatabaseError rather than give a value or NULL.
    EXPECT_THROW(scalar("SELECT ROUND('12,5', 2)"), EDatabaseError);
}

// RoundDecimalText works on decimal text. It trims blanks, reads exponents and writes no trailing
// zeros. " -1e-3 " is -0.001, which rounds at two places to "0" with no sign, and "5E2" is 500,
// which rounds at -3 places to "1000". Text that is no number gives nullopt.
TEST(RoundDecimalText, RoundsExactly)
{
    EXPECT_EQ(RoundDecimalText("0.995", 2), "1");
    EXPECT_EQ(RoundDecimalText(" -1e-3 ", 2), "0");
    EXPECT_EQ(RoundDecimalText("99.5", 0), "100");
    EXPECT_EQ(RoundDecimalText("5E2", -3), "1000");
    EXPECT_EQ(RoundDecimalText("1.2.3", 2), std::nullopt);
    EXPECT_EQ(RoundDecimalText("", 2), std::nullopt);
}

TEST_F(SqliteFunctions, UpperAndLowerAreTurkish)
{
    // Lower i maps to dotted İ and dotless ı maps to I, where a locale-free mapping would turn i
    // into plain I.
    EXPECT_EQ(scalar("SELECT UPPER('istanbul ılık çay')"), QStringLiteral("İSTANBUL ILIK ÇAY"));
    EXPECT_EQ(scalar("SELECT LOWER('İSTANBUL IŞIK')"), QStringLiteral("istanbul ışık"));
    EXPECT_EQ(scalar("SELECT UPPER(NULL) IS NULL"), "1");
}

// One LIKE test: the text, the pattern, an escape character or nullptr for none, and whether it
// must match.
struct LikeCase {
    const char* text;
    const char* pattern;
    const char* escape;
    bool matches;
};

// Case folds the Turkish way, and I, İ, ı and i all match one another. S and Ş stay distinct, as
// "KUZU SIS" shows. The _ wildcard takes exactly one character, and the escape "!" makes the %
// after it literal.
const LikeCase LikeCases[] = {
    {"istanbul", "İST%", nullptr, true},
    {"IŞIK", "ış%", nullptr, true},
    // A search takes dotted and dotless I as one letter: names are often typed without Turkish letters.
    {"ISTANBUL", "ist%", nullptr, true},
    {"Ispanaklı Börek", "%ispanak%", nullptr, true},
    {"VIP MASA", "vip%", nullptr, true},
    {"KIZARTMA", "kız%", nullptr, true},
    {"KUZU ŞİŞ", "%şiş", nullptr, true},
    {"KUZU SIS", "%şiş", nullptr, false},
    {"Çiğdem", "%ĞDE%", nullptr, true},
    {"abc", "a_c", nullptr, true},
    {"abc", "a_", nullptr, false},
    {"abcabd", "%ab_", nullptr, true},
    {"a%c", "a!%c", "!", true},
    {"abc", "a!%c", "!", false},
    {"", "%", nullptr, true},
};

TEST_F(SqliteFunctions, LikeFoldsTurkishCase)
{
    for (const LikeCase& c : LikeCases) {
        SCOPED_TRACE(std::string(c.text) + " LIKE " + c.pattern);
        db::TQuery query(connection);
        // The ESCAPE clause is built only when a case has an escape, so plain two-operand LIKE is
        // exercised too.
        query.setSQL(c.escape ? "SELECT @T LIKE @P ESCAPE @E AS M" : "SELECT @T LIKE @P AS M");
        query.addParam("@T", QString::fromUtf8(c.text));
        query.addParam("@P", QString::fromUtf8(c.pattern));
        if (c.escape)
            query.addParam("@E", QString::fromUtf8(c.escape));
        query.open();
        EXPECT_EQ(query.fieldByName("M").asBoolean(), c.matches);
    }
    // A NULL operand gives NULL rather than false, and an escape longer than one character must
    // raise.
    EXPECT_EQ(scalar("SELECT NULL LIKE 'x' IS NULL"), "1");
    EXPECT_THROW(scalar("SELECT 'a' LIKE 'a' ESCAPE 'xy'"), EDatabaseError);
}

TEST_F(SqliteFunctions, TrciComparesTurkishCaseAndTrailingBlanks)
{
    // TRCI ignores trailing blanks and Turkish case, so 'kasa  ' finds the 'KASA' row. For the
    // same reason, inserting 'kasa ' collides with that primary key.
    EXPECT_EQ(scalar("SELECT VALUE FROM TBL_SETTINGS WHERE NAME = 'kasa  '"), "003");
    EXPECT_EQ(scalar("SELECT 'şube ' = 'ŞUBE' COLLATE TRCI"), "1");
    EXPECT_EQ(scalar("SELECT 'I' = 'i' COLLATE TRCI"), "0");
    EXPECT_EQ(scalar("SELECT ' a' = 'a' COLLATE TRCI"), "0");  // only trailing blanks are ignored
    EXPECT_THROW(connection.execute("INSERT INTO TBL_SETTINGS VALUES ('kasa ', 'EN')"), EDatabaseError);

    connection.execute("INSERT INTO TBL_NAMES VALUES ('Zeynep'), ('Çiçek'), ('Cem'), ('Deniz'), ('ılgaz'), "
                       "('İpek'), ('Irmak'), ('Ömer'), ('Osman')");
    db::TQuery query(connection);
    query.setSQL("SELECT ADI FROM TBL_NAMES ORDER BY ADI");
    query.open();
    QStringList order;
    for (; !query.eof(); query.next())
        order << query.fieldByName("ADI").asString();
    EXPECT_EQ(order, (QStringList {"Cem", "Çiçek", "Deniz", "ılgaz", "Irmak", "İpek", "Osman", "Ömer", "Zeynep"}));
}

TEST_F(SqliteFunctions, GetDateIsTheLocalClock)
{
    db::TQuery query(connection);
    query.setSQL("SELECT GETDATE() AS TARIH");
    query.open();
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime server = query.fieldByName("TARIH").asDateTime();
    // GETDATE is compared with the local clock, not UTC, with a minute's slack. Its text has 23
    // characters, so milliseconds are included.
    EXPECT_LE(std::abs(server.secsTo(now)), 60);
    EXPECT_EQ(query.fieldByName("TARIH").value().toString().size(), 23);  // yyyy-MM-dd HH:mm:ss.zzz
}

TEST_F(SqliteFunctions, CheckEmailFormat)
{
    // The dbo. prefix is accepted as T-SQL writes it. A domain without a dot, a blank in the name,
    // and NULL all give 0; NULL does not give NULL.
    EXPECT_EQ(scalar("SELECT dbo.CHECKEMAILFORMAT('ali.veli@example.com.tr') AS ISVALID"), "1");
    EXPECT_EQ(scalar("SELECT CHECKEMAILFORMAT('ali@example')"), "0");
    EXPECT_EQ(scalar("SELECT CHECKEMAILFORMAT('ali veli@example.com')"), "0");
    EXPECT_EQ(scalar("SELECT CHECKEMAILFORMAT(NULL)"), "0");
}

TEST_F(SqliteFunctions, GetParamsSplitsAListIntoRowsOfCode)
{
    const struct {
        const char* list;
        const char* codes;
    } cases[] = {
        {"3,7,12", "3|7|12"}, {" 3 , 7,,12,", "3|7|12"}, {"A01,B 02", "A01|B 02"}, {"", ""}, {",", ""},
    };
    for (const auto& c : cases) {
        db::TQuery query(connection);
        query.setSQL("SELECT CODE FROM dbo.GETPARAMS(@LIST)");
        query.addParam("@LIST", QString::fromUtf8(c.list));
        query.open();
        QStringList codes;
        for (; !query.eof(); query.next())
            codes << query.fieldByName("CODE").asString();
        EXPECT_EQ(codes.join(u'|'), QString::fromUtf8(c.codes)) << c.list;
    }
}

TEST_F(SqliteFunctions, GetParamsInTheKitchenMarkingStatementComparesGroupsAsNumbers)
{
    db::TQuery update(connection);
    // The T-SQL hint WITH (NOLOCK) must be accepted. GRUPID 3 and 12 must match the split codes
    // "3" and "12", while 7, 5 and the NULL of row 5 stay unmarked.
    update.setSQL("UPDATE TBL_LINES SET ISPRINT = 1 WHERE ID IN (SELECT ID FROM TBL_LINES WITH (NOLOCK) "
                  "WHERE GRUPID IN (SELECT CODE FROM dbo.GETPARAMS(@GRUPIDS)))");
    update.addParam("@GRUPIDS", QStringLiteral("3,12"));
    update.execSQL();
    // Ordering the subquery by ID makes group_concat give "1,4".
    EXPECT_EQ(scalar("SELECT group_concat(ID) FROM (SELECT ID FROM TBL_LINES WHERE ISPRINT = 1 ORDER BY ID)"), "1,4");
}

TEST_F(SqliteFunctions, GetParamsWithoutItsListIsAnError)
{
    db::TQuery query(connection);
    query.setSQL("SELECT CODE FROM GETPARAMS");
    // Named as a bare table without its list argument, GETPARAMS must fail when the query opens.
    EXPECT_THROW(query.open(), db::EDatabaseError);
}

// What a procedure called without the till's number reads to know the till: set before or
// after the connection opens, kept across a reconnect, NULL for a key never set.
TEST_F(SqliteFunctions, SessionContextIsKeptAcrossReconnects)
{
    // A key never set reads as NULL, so IFNULL shows 'none'.
    EXPECT_EQ(scalar("SELECT IFNULL(SESSION_CONTEXT('KASANO'), 'none')"), "none");
    connection.setSessionContext("KASANO", 3);
    // The 3 is stored as a whole number, so + 1 gives 4.
    EXPECT_EQ(scalar("SELECT SESSION_CONTEXT('KASANO') + 1"), "4") << "a whole number stays a number";
    connection.setSessionContext("KASIYERADI", "Ayşe");
    // Both keys must survive the close and reopen.
    connection.close();
    connection.open();
    EXPECT_EQ(scalar("SELECT SESSION_CONTEXT('KASANO') || '/' || SESSION_CONTEXT('KASIYERADI')"), "3/Ayşe");
    connection.setSessionContext("KASANO", 5);
    EXPECT_EQ(scalar("SELECT SESSION_CONTEXT('KASANO')"), "5") << "a later value replaces the first";
}

}  // namespace
