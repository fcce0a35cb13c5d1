// Stored procedures on the embedded database: declared parameters and defaults, output
// values and "@RETURN_VALUE", several result sets, atomic bodies and the errors a real server
// gives for unknown names.
#include "SqliteTestFolder.h"

namespace {

using namespace db;

class Procedures : public SqliteDbTest {
protected:
    QByteArray schema() const override
    {
        return "-- VERSION 1\n"
               "CREATE TABLE TBL_SETTINGS (NAME TEXT COLLATE TRCI PRIMARY KEY, VALUE TEXT);\n"
               "INSERT INTO TBL_SETTINGS VALUES ('DIL', 'TR'), ('KASA', '003'), ('SUBE', '7');\n"
               "CREATE TABLE TBL_MONEY (ID INTEGER PRIMARY KEY, TUTAR MONEY, ADI TEXT);\n";
    }

    void SetUp() override
    {
        SqliteDbTest::SetUp();
        folder.writeProcedure("SP_SETTINGS_LIST",
                              "-- Lists the settings held in the database.\n"
                              "-- @NAME TEXT\n"
                              "-- @RECORDCOUNT INTEGER = 50\n"
                              "SELECT NAME, VALUE FROM TBL_SETTINGS WHERE @NAME IS NULL OR NAME = @NAME\n"
                              "ORDER BY NAME LIMIT @RECORDCOUNT;\n");
        folder.writeProcedure("SP_DEFAULTS",
                              "-- @RECORDCOUNT INTEGER = 50\n"
                              "-- @TUTAR MONEY = 12.5\n"
                              "-- @ISAKTIF BIT = 1\n"
                              "-- @BASLIK TEXT = 'Ali''nin'\n"
                              "-- @NAME TEXT\n"
                              "SELECT @RECORDCOUNT AS RECORDCOUNT, @TUTAR AS TUTAR, @ISAKTIF AS ISAKTIF,\n"
                              "       @BASLIK AS BASLIK, @NAME AS NAME, @NAME || @NAME AS TWICE;\n");
        folder.writeProcedure("SP_MONEY_INSERT",
                              "-- Stores an amount; the new id comes back twice.\n"
                              "-- @TUTAR MONEY\n"
                              "-- @ADI TEXT = 'x'\n"
                              "-- @YENIID INTEGER OUTPUT\n"
                              "INSERT INTO TBL_MONEY (TUTAR, ADI) VALUES (@TUTAR, @ADI);\n"
                              "SELECT last_insert_rowid() AS RETURN_VALUE, last_insert_rowid() * 10 AS \"@YENIID\";\n");
        folder.writeProcedure("SP_MULTI",
                              "SELECT 1 AS A;\n"
                              "SELECT NAME FROM TBL_SETTINGS WHERE 0;\n"
                              "UPDATE TBL_SETTINGS SET VALUE = VALUE WHERE 0;\n"
                              "SELECT 'x' AS B, 2 AS C;\n");
        folder.writeProcedure("SP_FAILS_HALF_WAY",
                              "-- @ADI TEXT\n"
                              "INSERT INTO TBL_MONEY (TUTAR, ADI) VALUES (1, @ADI);\n"
                              "INSERT INTO TBL_SETTINGS VALUES ('kasa', 'duplicate');\n");
        folder.writeProcedure("SP_SETTING_ADD",
                              "-- One write, then a read that fails when asked to.\n"
                              "-- @NAME TEXT\n"
                              "-- @FAIL BIT = 0\n"
                              "INSERT INTO TBL_SETTINGS VALUES (@NAME, 'new');\n"
                              "SELECT last_insert_rowid() + 0 * abs(-9223372036854775807 - @FAIL) AS RETURN_VALUE;\n");
        folder.writeProcedure("SP_UNDECLARED", "-- @A INTEGER\nSELECT @A + @B AS S;\n");
        folder.writeProcedure("SP_BAD_DECLARATION", "-- @A NUMBER\nSELECT 1;\n");
    }

    TStoredProc& call(const QString& name)
    {
        sp.close();
        sp.setProcedureName(name);
        sp.refreshParameters();
        return sp;
    }

    int moneyRows() { return scalar("SELECT COUNT(*) FROM TBL_MONEY").toInt(); }

    TStoredProc sp {connection};
};

TEST_F(Procedures, RefreshGivesReturnValueFirstThenTheDeclaredParameters)
{
    call("SP_MONEY_INSERT;1");
    const TParameters& params = sp.parameters();
    ASSERT_EQ(params.count(), 4);
    EXPECT_EQ(params[0].name(), "@RETURN_VALUE");
    EXPECT_EQ(params[0].direction(), TParamDirection::ReturnValue);
    EXPECT_EQ(params[0].dataType(), TFieldType::Integer);
    EXPECT_EQ(params[1].name(), "@TUTAR");
    EXPECT_EQ(params[1].dataType(), TFieldType::Currency);
    EXPECT_EQ(params[2].defaultValue().toString(), "x");
    EXPECT_EQ(params[3].direction(), TParamDirection::InputOutput);
    EXPECT_EQ(sp.parameters().findParam("RECORDCOUNT"), nullptr) << "callers ask whether a parameter is declared";
}

TEST_F(Procedures, UnsetParametersTakeTheirDefaults)
{
    call("SP_DEFAULTS;1").open();
    EXPECT_EQ(sp.fieldByName("RECORDCOUNT").asInteger(), 50);
    EXPECT_EQ(sp.fieldByName("TUTAR").asCurrency(), Currency::fromRaw(125000));
    EXPECT_TRUE(sp.fieldByName("ISAKTIF").asBoolean());
    EXPECT_EQ(sp.fieldByName("BASLIK").asString(), "Ali'nin");
    EXPECT_TRUE(sp.fieldByName("NAME").isNull());

    call("SP_DEFAULTS");
    sp.paramByName("@RECORDCOUNT").setValue(3);
    sp.paramByName("@TUTAR").setNull();  // an explicit NULL overrides the default
    sp.paramByName("name").setValue(QStringLiteral("ab"));
    sp.open();
    EXPECT_EQ(sp.fieldByName("RECORDCOUNT").asInteger(), 3);
    EXPECT_TRUE(sp.fieldByName("TUTAR").isNull());
    EXPECT_EQ(sp.fieldByName("TWICE").asString(), "abab");
}

TEST_F(Procedures, ListHonoursParameters)
{
    call("SP_SETTINGS_LIST;1").open();
    EXPECT_EQ(sp.recordCount(), 3);
    call("SP_SETTINGS_LIST;1");
    sp.paramByName("@RECORDCOUNT").setValue(2);
    sp.open();
    EXPECT_EQ(sp.recordCount(), 2);
    call("SP_SETTINGS_LIST;1");
    sp.paramByName("@NAME").setValue(QStringLiteral("kasa"));
    sp.open();
    ASSERT_EQ(sp.recordCount(), 1);
    EXPECT_EQ(sp.fieldByName("value").asString(), "003");
}

TEST_F(Procedures, OutputValuesAndReturnValue)
{
    call("SP_MONEY_INSERT;1");
    sp.paramByName("@TUTAR").setValue(Currency::fromRaw(5700));
    sp.execSQL();
    EXPECT_EQ(sp.returnValue().toInt(), 1);
    EXPECT_EQ(sp.paramByName("@RETURN_VALUE").value().toInt(), 1);
    EXPECT_EQ(sp.paramByName("@YENIID").value().toInt(), 10);
    EXPECT_EQ(sp.recordsetCount(), 0) << "the output statement is no result set";

    call("SP_MONEY_INSERT;1");
    sp.paramByName("@TUTAR").setValue(Currency(3));
    sp.open();
    EXPECT_EQ(sp.returnValue().toInt(), 2);
    EXPECT_EQ(sp.recordsetCount(), 0);
    EXPECT_EQ(moneyRows(), 2);
}

TEST_F(Procedures, EveryRowStatementIsAResultSetInOrderEmptyOnesToo)
{
    call("SP_MULTI;1").open();
    ASSERT_EQ(sp.recordsetCount(), 3);
    EXPECT_EQ(sp.fieldByName("A").asInteger(), 1);
    ASSERT_TRUE(sp.nextRecordset());
    EXPECT_TRUE(sp.isEmpty());
    EXPECT_TRUE(sp.eof());
    EXPECT_TRUE(sp.hasField("NAME"));
    EXPECT_EQ(sp.fieldByName("NAME").asString(), "") << "fields of an empty set read as NULL";
    ASSERT_TRUE(sp.nextRecordset());
    EXPECT_EQ(sp.fieldByName("B").asString(), "x");
    EXPECT_EQ(sp.fieldByName("C").asInteger(), 2);
    EXPECT_FALSE(sp.nextRecordset());
}

TEST_F(Procedures, ABodyIsAtomicOutsideAndInsideATransaction)
{
    call("SP_FAILS_HALF_WAY;1");
    sp.paramByName("@ADI").setValue(QStringLiteral("a"));
    EXPECT_THROW(sp.execSQL(), EDatabaseError);
    EXPECT_EQ(moneyRows(), 0);
    EXPECT_FALSE(connection.inTransaction());

    connection.beginTrans();
    connection.execute("INSERT INTO TBL_MONEY (TUTAR, ADI) VALUES (5, 'kept')");
    EXPECT_THROW(sp.execSQL(), EDatabaseError);
    EXPECT_TRUE(connection.inTransaction()) << "the caller decides about its transaction";
    connection.commitTrans();
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(ADI) FROM TBL_MONEY"), "kept");
}

// A body whose only write is one statement runs inside the caller's transaction without a
// savepoint of its own. A failing write leaves nothing behind and the caller's work stays; a read
// failing after the write takes the caller's transaction with it, never leaving half a call.
TEST_F(Procedures, ABodyWithOneWriteNeverLeavesHalfACall)
{
    const auto add = [this](const char* name, bool fail) {
        call("SP_SETTING_ADD;1");
        sp.paramByName("@NAME").setValue(QString::fromUtf8(name));
        sp.paramByName("@FAIL").setValue(fail);
        sp.execSQL();
    };
    const auto names
        = [this] { return scalar("SELECT GROUP_CONCAT(NAME, '|') FROM TBL_SETTINGS WHERE VALUE = 'new'"); };
    add("outside", false);
    EXPECT_THROW(add("outside, read fails", true), EDatabaseError);
    EXPECT_EQ(names(), "outside") << "its own transaction rolled back";

    connection.beginTrans();
    add("first", false);
    EXPECT_THROW(add("kasa", false), EDatabaseError) << "the name is taken";
    ASSERT_TRUE(connection.inTransaction());
    add("second", false);
    connection.commitTrans();
    EXPECT_EQ(names(), "outside|first|second");

    connection.beginTrans();
    add("third", false);
    EXPECT_THROW(add("fourth", true), EDatabaseError);
    EXPECT_FALSE(connection.inTransaction());
    EXPECT_THROW(connection.commitTrans(), EDatabaseError);
    EXPECT_EQ(names(), "outside|first|second");
}

TEST_F(Procedures, UnknownNamesAreErrorsAsOnTheServer)
{
    try {
        call("SP_NOPE;1");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.message(), "Could not find stored procedure 'SP_NOPE'.");
    }
    call("SP_SETTINGS_LIST;1");
    EXPECT_THROW(sp.paramByName("@NOPE"), EDatabaseError);
    sp.open();
    try {
        sp.fieldByName("NOPE");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.message(), "Field 'NOPE' not found");
    }

    sp.close();
    sp.parameters().add(TParameter("@EXTRA", TFieldType::Integer, TParamDirection::Input, QVariant()));
    sp.paramByName("@EXTRA").setValue(1);
    EXPECT_THROW(sp.open(), EDatabaseError);
}

// The statements of a body and of the savepoint around it are prepared once per connection and
// run again call after call: after a failed call, after another connection changed the schema
// and after the connection was closed and opened again.
TEST_F(Procedures, PreparedStatementsServeEveryLaterCall)
{
    const auto insert = [this](const char* adi) {
        call("SP_MONEY_INSERT;1");
        sp.paramByName("@TUTAR").setValue(Currency(1));
        sp.paramByName("@ADI").setValue(QString::fromUtf8(adi));
        sp.execSQL();
    };
    insert("own transaction");
    connection.beginTrans();
    insert("savepoint 1");
    call("SP_FAILS_HALF_WAY;1").paramByName("@ADI").setValue(QStringLiteral("rolled back"));
    EXPECT_THROW(sp.execSQL(), EDatabaseError);
    insert("savepoint 2");
    connection.commitTrans();

    TDbConnection other;
    other.setConnectionString(folder.connectionString());
    other.open();
    other.executeScript("ALTER TABLE TBL_MONEY ADD COLUMN NOTE TEXT; CREATE TABLE TBL_LATER (ID INTEGER);");
    insert("after the schema changed");
    connection.beginTrans();
    insert("savepoint after the schema changed");
    connection.rollbackTrans();

    connection.close();
    connection.open();
    insert("after a reconnect");
    connection.beginTrans();
    insert("savepoint after a reconnect");
    connection.commitTrans();

    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(ADI, '|') FROM (SELECT ADI FROM TBL_MONEY ORDER BY ID)"),
              "own transaction|savepoint 1|savepoint 2|after the schema changed|after a reconnect|"
              "savepoint after a reconnect");
    EXPECT_FALSE(connection.inTransaction());
}

// Parameters are found by their name in any case, with "@", ":" or no marker, in lists long
// enough to outgrow the lookup table several times, and in a copy of a list.
TEST(ParameterList, FindsEveryNameWhateverItsCaseAndMarker)
{
    TParameters list;
    constexpr int Count = 40;
    for (int i = 0; i < Count; ++i)
        list.add(TParameter(QStringLiteral("@PARAM%1").arg(i), TFieldType::Integer, TParamDirection::Input, i));
    list.add(TParameter(QStringLiteral("@PARAM7"), TFieldType::String, TParamDirection::Input, QVariant()));
    const TParameters copy = list;
    for (int i = 0; i < Count; ++i) {
        SCOPED_TRACE(i);
        for (const QString& name :
             {QStringLiteral("@PARAM%1"), QStringLiteral("param%1"), QStringLiteral(":Param%1")}) {
            const TParameter* found = list.findParam(name.arg(i));
            ASSERT_NE(found, nullptr) << name.arg(i).toStdString();
            EXPECT_EQ(found, &list[i]) << "a name declared twice is its first declaration";
            EXPECT_EQ(copy.findParam(name.arg(i)), &copy[i]);
        }
    }
    EXPECT_EQ(list.findParam(QStringLiteral("@PARAM39")), &list[39]);
    EXPECT_EQ(list.findParam("@PARAM7"), &list[7]) << "not the later declaration after the last one found";
    EXPECT_EQ(list.findParam(QLatin1StringView(":param12")), &list[12]);
    EXPECT_EQ(list.findParam(u"Param13"), &list[13]);
    EXPECT_EQ(list.findParam(QStringLiteral("@PARAM")), nullptr);
    EXPECT_EQ(list.findParam(QStringLiteral("@PARAM40")), nullptr);
    EXPECT_EQ(list.findParam(QString()), nullptr);
    list.clear();
    EXPECT_EQ(list.findParam(QStringLiteral("@PARAM1")), nullptr);
    list.add(TParameter(QStringLiteral("@YENI"), TFieldType::Integer, TParamDirection::Input, QVariant()));
    EXPECT_EQ(list.findParam(QStringLiteral("yeni")), &list[0]);
    list.add(TParameter(QStringLiteral("@ŞUBEADI"), TFieldType::String, TParamDirection::Input, QVariant()));
    list.add(TParameter(QStringLiteral("@ÇIKIŞ"), TFieldType::String, TParamDirection::Input, QVariant()));
    EXPECT_EQ(list.findParam("@şubeadı"), nullptr) << "dotless ı folds to no I";
    EXPECT_EQ(list.findParam("@şUBEADI"), &list[1]) << "a name written in UTF-8 beyond ASCII";
    list.add(TParameter(QStringLiteral("@GÜN"), TFieldType::String, TParamDirection::Input, QVariant()));
    EXPECT_EQ(list.findParam(QLatin1StringView("g\xFCn")), &list[3]) << "a name written in Latin-1";
    EXPECT_EQ(list.findParam(u"çıkış"), nullptr);
    EXPECT_EQ(list.findParam(u"çIKIş"), &list[2]);
    EXPECT_EQ(list.findParam("@YEN"), nullptr);
}

// A call's list is a copy of the declared one: the values set on it, a parameter added to it and
// a parameter taken out of it are its own, and the declared list and its other copies keep theirs.
TEST(ParameterList, CopiesShareTheDeclarationsOnly)
{
    TParameters declared;
    declared.add(TParameter("@RETURN_VALUE", TFieldType::Integer, TParamDirection::ReturnValue, QVariant()));
    declared.add(TParameter("@ADI", TFieldType::String, TParamDirection::Input, QStringLiteral("yok")));
    TParameters call = declared;
    call.paramByName("@ADI").setValue(QStringLiteral("Ayşe"));
    const TParameters again = call;
    EXPECT_FALSE(declared[1].isSet());
    EXPECT_EQ(again[1].value(), QStringLiteral("Ayşe"));
    EXPECT_TRUE(again.declaredAs(declared));

    call.add(TParameter("@EXTRA", TFieldType::Integer, TParamDirection::Input, QVariant()));
    EXPECT_FALSE(call.declaredAs(declared));
    EXPECT_EQ(declared.count(), 2);
    EXPECT_EQ(declared.findParam("@EXTRA"), nullptr);
    EXPECT_EQ(call.findParam("extra"), &call[2]);
    EXPECT_EQ(call.paramByName("@ADI").value(), QStringLiteral("Ayşe")) << "kept when the list grew";

    TParameter taken = again[1];
    TParameter moved = std::move(call[1]);
    declared.clear();
    call.clear();
    EXPECT_EQ(taken.name(), QStringLiteral("@ADI"));
    EXPECT_EQ(taken.defaultValue(), QStringLiteral("yok"));
    EXPECT_EQ(taken.value(), QStringLiteral("Ayşe"));
    EXPECT_EQ(moved.name(), QStringLiteral("@ADI"));
    EXPECT_EQ(moved.dataType(), TFieldType::String);
}

TEST_F(Procedures, MalformedProcedureFilesAreReported)
{
    try {
        call("SP_UNDECLARED").open();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.message().contains("@B")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("SP_UNDECLARED")) << e.message().toStdString();
    }
    try {
        call("SP_BAD_DECLARATION");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.message().contains("NUMBER")) << e.message().toStdString();
    }
}

TEST_F(Procedures, RunsWithoutRefreshUsingTheDefaults)
{
    sp.setProcedureName("SP_SETTINGS_LIST");
    sp.open();
    EXPECT_EQ(sp.recordCount(), 3);
}

TEST_F(Procedures, ChangingTheNameDropsTheOldParameters)
{
    call("SP_SETTINGS_LIST;1");
    sp.setProcedureName("SP_MULTI");
    EXPECT_EQ(sp.parameters().count(), 0);
    sp.open();
    EXPECT_EQ(sp.recordsetCount(), 3);
}

}  // namespace
