// The call helper and the transaction every caller goes through: parameters by name, rows or
// execute, the first field; commit only when asked, roll back on every other way out.
#include "SqliteTestFolder.h"

#include "platform/db/DbCall.h"
#include "platform/db/OdbcBackend.h"

#include <atomic>
#include <thread>
#include <vector>

namespace {

using namespace db;

class DbCall : public SqliteDbTest {
protected:
    QByteArray schema() const override
    {
        return "-- VERSION 1\n"
               "CREATE TABLE TBL_KISI (ID INTEGER PRIMARY KEY, ADI TEXT NOT NULL, TUTAR MONEY);\n"
               "CREATE TABLE TBL_BAGLI (KISIID INTEGER REFERENCES TBL_KISI(ID) DEFERRABLE INITIALLY DEFERRED);\n";
    }

    void SetUp() override
    {
        SqliteDbTest::SetUp();
        folder.writeProcedure("SP_KISI_INSERT",
                              "-- @ADI TEXT\n"
                              "-- @TUTAR MONEY = 1.25\n"
                              "INSERT INTO TBL_KISI (ADI, TUTAR) VALUES (@ADI, @TUTAR);\n"
                              "SELECT last_insert_rowid() AS ID;\n");
        folder.writeProcedure("SP_KISI_LIST",
                              "-- @ADI TEXT\n"
                              "SELECT ID, ADI, TUTAR FROM TBL_KISI WHERE @ADI IS NULL OR ADI = @ADI ORDER BY ID;\n");
    }

    int count() { return scalar("SELECT COUNT(*) FROM TBL_KISI").toInt(); }
    void insert(const QString& adi) { TDbCall(connection, "SP_KISI_INSERT;1").set("@ADI", adi).execute(); }
};

TEST_F(DbCall, SetsParametersByNameAndReadsRowsOrTheFirstField)
{
    const QVariant first
        = TDbCall(connection, "SP_KISI_INSERT;1").set("@ADI", "Ayşe").set("TUTAR", Currency(5)).firstValue();
    EXPECT_EQ(first.toInt(), 1);
    insert("Ali");

    TDbCall list(connection, "SP_KISI_LIST");
    TStoredProc& rows = list.open();
    ASSERT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(rows.fieldByName("ADI").asString(), "Ayşe");
    EXPECT_EQ(rows.fieldByName("TUTAR").asCurrency(), Currency(5));
    rows.next();
    EXPECT_EQ(rows.fieldByName("TUTAR").asCurrency(), Currency::fromString("1,25"));  // declared default

    EXPECT_FALSE(TDbCall(connection, "SP_KISI_LIST").set("@ADI", "Yok").firstValue().isValid());
}

TEST_F(DbCall, ResetGivesTheNextCallOfALoopTheDeclaredDefaultsAgain)
{
    TDbCall call(connection, "SP_KISI_INSERT;1");
    call.set("@ADI", "Bir").set("@TUTAR", Currency(9)).execute();
    call.reset();
    call.set("@ADI", "İki").execute();
    EXPECT_EQ(scalar("SELECT TUTAR FROM TBL_KISI WHERE ADI = 'İki'"), "1,25");
}

TEST_F(DbCall, UnknownProcedureOrParameterRaisesBeforeAnythingRuns)
{
    EXPECT_THROW(TDbCall(connection, "SP_YOK;1"), EDatabaseError);
    EXPECT_THROW(TDbCall(connection, "SP_KISI_INSERT;1").set("@YOK", 1), EDatabaseError);
    EXPECT_EQ(count(), 0);
}

TEST_F(DbCall, TransactionKeepsOnlyWhatWasCommitted)
{
    {
        TTransaction tx(connection);
        insert("Kalır");
        tx.commit();
    }
    {
        TTransaction tx(connection);
        insert("Gider");
    }
    try {
        TTransaction tx(connection);
        insert("Hatada gider");
        throw std::runtime_error("kayıt yarıda kaldı");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(count(), 1);
    EXPECT_FALSE(connection.inTransaction());
}

TEST_F(DbCall, OwnTransactionInsideAnOpenOneIsAnError)
{
    TTransaction outer(connection);
    EXPECT_THROW(TTransaction inner(connection), EDatabaseError);
    EXPECT_TRUE(connection.inTransaction());
}

TEST_F(DbCall, JoinedTransactionLeavesCommitAndRollbackToTheCaller)
{
    {
        TTransaction outer(connection);
        {
            TTransaction joined(connection, TTransactionMode::Join);
            EXPECT_FALSE(joined.owns());
            insert("Dış işlemle gider");
            joined.commit();
        }
        EXPECT_TRUE(connection.inTransaction());
    }
    EXPECT_EQ(count(), 0);

    {
        TTransaction alone(connection, TTransactionMode::Join);
        EXPECT_TRUE(alone.owns());
        insert("Kendi işlemiyle kalır");
        alone.commit();
    }
    EXPECT_EQ(count(), 1);
    EXPECT_FALSE(connection.inTransaction());
}

TEST_F(DbCall, RollbackOfAJoinedTransactionTakesTheCallersWorkWithIt)
{
    TTransaction outer(connection);
    insert("Arayanın işi");
    {
        TTransaction joined(connection, TTransactionMode::Join);
        insert("Yarıda kalan");
        joined.rollback();
    }
    EXPECT_FALSE(connection.inTransaction());
    EXPECT_EQ(count(), 0);
    EXPECT_THROW(outer.commit(), EDatabaseError) << "the caller learns its work is gone";
}

TEST_F(DbCall, ResetCallGivesALongLivedDataSetItsDeclaredParametersAgain)
{
    insert("Bir");
    TStoredProc list(connection);
    list.setProcedureName("SP_KISI_LIST;1");
    ResetCall(list);
    list.paramByName("@ADI").setValue(QString("Yok"));
    list.open();
    EXPECT_TRUE(list.isEmpty());

    ResetCall(list);
    EXPECT_FALSE(list.active());
    EXPECT_FALSE(list.paramByName("@ADI").isSet());
    list.open();
    EXPECT_EQ(list.recordCount(), 1);

    TStoredProc unknown(connection);
    unknown.setProcedureName("SP_YOK;1");
    EXPECT_THROW(ResetCall(unknown), EDatabaseError);
}

// A call's one row takes its texts into the buffers of the call before once nothing else holds
// them: each call reads its own text, longer or shorter than the one before, in ASCII or not, and
// a text still held (taken from a field, or in a data set still open) stays as it was read.
TEST_F(DbCall, EachCallReadsItsOwnTextsAndTextsStillHeldStayAsRead)
{
    const QStringList names {"Ali",   "Veli", "Ayşe", "A name longer than sixteen letters", "Bo", "",
                             "Şükrü", "Can",  "Ali"};
    for (const QString& name : names.first(names.size() - 1))
        insert(name);
    const auto read = [this](const QString& name) {
        TDbCall call(connection, "SP_KISI_LIST;1");
        const TStoredProc& rows = call.set("@ADI", name).open();
        return rows.recordCount() == 1 ? rows.fieldByName("ADI").asString() : QStringLiteral("<no row>");
    };
    for (const QString& name : names)
        EXPECT_EQ(read(name), name);

    // Texts of one length, the case where a buffer still held would take the next text as it is.
    const QString held = read("Can");
    EXPECT_EQ(read("Ali"), "Ali");
    EXPECT_EQ(held, "Can");

    TDbCall first(connection, "SP_KISI_LIST;1");
    const TStoredProc& open = first.set("@ADI", "Can").open();
    TDbCall second(connection, "SP_KISI_LIST;1");
    EXPECT_EQ(second.set("@ADI", "Ali").open().fieldByName("ADI").asString(), "Ali");
    EXPECT_EQ(open.fieldByName("ADI").asString(), "Can");
}

// Each thread calls through a connection of its own, while the procedure's declared parameters
// are read once for the process and shared by every connection: connections opened at once on
// several threads prepare and run the same procedure, each getting its own rows.
TEST_F(DbCall, ConnectionsOnSeveralThreadsCallOneProcedureAtOnce)
{
    constexpr int Threads = 4;
    constexpr int ConnectionsEach = 20;
    for (int n = 0; n < Threads; ++n)
        insert(QStringLiteral("Kişi %1").arg(n));
    std::atomic<int> right {0};
    std::vector<std::thread> threads;
    for (int n = 0; n < Threads; ++n) {
        threads.emplace_back([this, n, &right] {
            const QString name = QStringLiteral("Kişi %1").arg(n);
            for (int c = 0; c < ConnectionsEach; ++c) {
                try {
                    TDbConnection own;
                    own.setConnectionString(folder.connectionString());
                    own.open();
                    TDbCall call(own, "SP_KISI_LIST;1");
                    const TStoredProc& rows = call.set("ADI", name).open();
                    if (rows.recordCount() == 1 && rows.fieldByName("ADI").asString() == name)
                        ++right;
                } catch (const EDatabaseError&) {
                    // Counted as a call that did not give its row.
                }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(right, Threads * ConnectionsEach);
}

// A listener sees what the engine is handed, values with the types the caller gave them: a date
// bound as a date is never turned into text the server would read in its own date order.
TEST_F(DbCall, ListenerSeesEachCallWithTypedValues)
{
    struct Seen {
        QString procedure;
        QVariant adi;
        QVariant tutar;
    };
    std::vector<Seen> seen;
    SetCallListener([&](const QString& procedure, const TParameters& parameters) {
        seen.push_back({procedure, parameters.findParam("@ADI")->value(), parameters.findParam("@TUTAR")->value()});
    });
    TDbCall(connection, "SP_KISI_INSERT;1").set("@ADI", QDate(2025, 3, 14)).set("@TUTAR", Currency(7)).execute();
    TDbCall(connection, "SP_KISI_INSERT;1").set("@ADI", "Ali").firstValue();
    SetCallListener({});
    insert("Görülmez");

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].procedure, "SP_KISI_INSERT;1");
    EXPECT_STREQ(seen[0].adi.typeName(), "QDate");
    EXPECT_EQ(seen[0].adi.toDate(), QDate(2025, 3, 14));
    EXPECT_EQ(seen[0].tutar.value<Currency>(), Currency(7));
    EXPECT_EQ(seen[1].adi.toString(), "Ali");
    EXPECT_FALSE(seen[1].tutar.isValid()) << "an unset parameter is left to the procedure's default";
    EXPECT_EQ(count(), 3);
}

// On SQL Server the value is bound to its "?" as it was given: a date-time goes as a timestamp
// the server never parses, where text would be read in the login's date order.
TEST(DbCallOnSqlServer, ADateIsBoundAsADateNotAsText)
{
    TParameters params;
    params.add(TParameter("@RETURN_VALUE", TFieldType::Integer, TParamDirection::ReturnValue, QVariant()));
    params.add(TParameter("@TARIH", TFieldType::DateTime, TParamDirection::Input, QVariant()));
    params.paramByName("@TARIH").setValue(QDateTime(QDate(2025, 3, 14), QTime(0, 0)));
    const OdbcCall call = BuildOdbcCall("SP_DOVIZ_KUR_INSERT;1", params, {});
    EXPECT_TRUE(call.sql.contains("@TARIH = ?")) << call.sql.toStdString();
    ASSERT_EQ(call.values.size(), 1);
    EXPECT_STREQ(call.values[0].typeName(), "QDateTime");
    EXPECT_EQ(call.values[0].toDateTime(), QDateTime(QDate(2025, 3, 14), QTime(0, 0)));
}

TEST_F(DbCall, FailedCommitRollsBackAndRaises)
{
    TTransaction tx(connection);
    insert("Geri alınır");
    connection.execute("INSERT INTO TBL_BAGLI (KISIID) VALUES (999)");  // checked only at commit
    EXPECT_THROW(tx.commit(), EDatabaseError);
    EXPECT_FALSE(connection.inTransaction());
    EXPECT_EQ(count(), 0);
}

}  // namespace
