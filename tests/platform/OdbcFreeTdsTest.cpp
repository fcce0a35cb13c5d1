// The program's own path to SQL Server, FreeTDS through unixODBC, against a peer that speaks the
// server's side of TDS on 127.0.0.1: what the driver puts on the wire for a login, bound values
// and transactions, how it reads a result set back, and how a lost link or a silent server ends.
#include "platform/db/DbCall.h"

#include "OdbcTestDrivers.h"
#include "TdsPeer.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <limits>
#include <string>

namespace {

const QString TdsSecret = QStringLiteral("Gizli-4711");

class OdbcFreeTds : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(OdbcTestDrivers::FreeTdsDriverLibrary().isEmpty())
            << "FreeTDS is not installed (scripts/install-deps)";
        ASSERT_NE(peer.port(), 0);
        connection.setConnectionString(peer.connectionString(
            QStringLiteral("Initial Catalog=SUBE;User ID=kasa;Password=%1;Application Name=KASA 3").arg(TdsSecret)));
    }

    // What the statement raised, checked to hold no password.
    static QString failureOf(const std::function<void()>& statement)
    {
        try {
            statement();
        } catch (const db::EDatabaseError& error) {
            EXPECT_FALSE(error.message().contains(TdsSecret)) << error.message().toStdString();
            return error.message();
        }
        ADD_FAILURE() << "nothing was raised";
        return QString();
    }

    // The server's catalogue describing a procedure's parameters (ID, name, type, max_length,
    // precision, scale, is_output), the reply the layer reads before the procedure's first call.
    void queueParameters(std::vector<std::vector<QVariant>> Parameters)
    {
        peer.queueReply({{{{"ID", TdsPeer::ColumnType::Int},
                           {"name", TdsPeer::ColumnType::NVarChar},
                           {"type", TdsPeer::ColumnType::NVarChar},
                           {"max_length", TdsPeer::ColumnType::Int},
                           {"precision", TdsPeer::ColumnType::Int},
                           {"scale", TdsPeer::ColumnType::Int},
                           {"is_output", TdsPeer::ColumnType::Bit}},
                          std::move(Parameters)}});
    }

    QStringList requestsOf(TdsPeer::Request::Kind kind) const
    {
        QStringList found;
        for (const TdsPeer::Request& request : peer.requests()) {
            if (request.kind == kind)
                found << request.text;
        }
        return found;
    }

    TdsPeer peer;
    db::TDbConnection connection;
};

TEST_F(OdbcFreeTds, LogsInAsTheConnectionStringSays)
{
    connection.open();
    const TdsPeer::Login login = peer.login();
    EXPECT_EQ(login.userName, QStringLiteral("kasa"));
    EXPECT_EQ(login.password, TdsSecret);
    EXPECT_EQ(login.appName, QStringLiteral("KASA 3"));  // how the branch's procedures know the till
    EXPECT_EQ(login.database, QStringLiteral("SUBE"));
    EXPECT_EQ(login.tdsVersion, 0x74000004u);
    connection.close();
    EXPECT_FALSE(connection.connected());
}

TEST_F(OdbcFreeTds, TextStatementGoesAsABatch)
{
    connection.open();
    const QString statement = QStringLiteral("UPDATE TBL_X SET ADI = N'Çay' WHERE ID = 1");
    connection.execute(statement);
    EXPECT_EQ(requestsOf(TdsPeer::Request::Batch).last(), statement);
}

// A till started by the system has no locale: the driver must not take the text's encoding from it.
class CLocale {
public:
    CLocale()
        : m_saved(std::setlocale(LC_CTYPE, nullptr))
    {
        std::setlocale(LC_CTYPE, "C");
    }
    ~CLocale() { std::setlocale(LC_CTYPE, m_saved.c_str()); }
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;

private:
    std::string m_saved;
};

// Qt's ODBC driver binds text for FreeTDS as varchar, so it reaches the server in the server's
// code page (1254 for Turkish_CI_AS); money goes as its exact decimal text, never as a float.
TEST_F(OdbcFreeTds, BoundValuesGoOnTheWireAsTheServerTakesThem)
{
    const CLocale noLocale;
    connection.open();
    db::TQuery query(connection);
    query.setSQL(QStringLiteral("UPDATE TBL_X SET ADI = @ADI, FIYAT = @FIYAT, MIKTAR = @MIKTAR, AKTIF = @AKTIF, "
                                "TARIH = @TARIH WHERE ID = @ID"));
    query.addParam(QStringLiteral("@ADI"), QStringLiteral("ÇĞİÖŞÜ çğıöşü"));
    query.addParam(QStringLiteral("@FIYAT"), Currency::fromRaw(std::numeric_limits<int64_t>::max()));
    query.addParam(QStringLiteral("@MIKTAR"), -7);
    query.addParam(QStringLiteral("@AKTIF"), true);
    query.addParam(QStringLiteral("@TARIH"), QDateTime(QDate(2028, 2, 29), QTime(23, 59, 59)));
    query.addParam(QStringLiteral("@ID"), 1);
    query.execSQL();

    const std::vector<TdsPeer::Request> requests = peer.requests();
    ASSERT_FALSE(requests.empty());
    const std::vector<TdsPeer::Param>& params = requests.back().params;
    ASSERT_GE(params.size(), 6u);
    const struct {
        int type;
        QString value;
    } expected[] = {
        {0xA7, QString::fromLatin1("\xC7\xD0\xDD\xD6\xDE\xDC \xE7\xF0\xFD\xF6\xFE\xFC")},  // code page 1254 bytes
        {0xA7, QStringLiteral("922337203685477.5807")},
        {0x26, QStringLiteral("-7")},
        {0x68, QStringLiteral("1")},
        {0x2A, QStringLiteral("2028-02-29 23:59:59.000")},
        {0x26, QStringLiteral("1")},
    };
    const size_t first = params.size() - std::size(expected);
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(params[first + i].type, expected[i].type);
        EXPECT_EQ(params[first + i].value, expected[i].value);
    }
}

// SQL Server's datetime keeps a moment in steps of 1/300 s, rounded to the nearest: a bound
// moment goes as the step at or before it, so that the last moment of a day stays in its day.
TEST_F(OdbcFreeTds, MomentsGoAsTheStepOfDatetimeAtOrBeforeThem)
{
    const struct {
        QTime time;
        const char* sent;
    } cases[] = {
        {QTime(23, 59, 59, 999), "2028-02-29 23:59:59.997"},  // QDate::endOfDay
        {QTime(12, 0, 0, 998), "2028-02-29 12:00:00.997"},
        {QTime(12, 0, 0, 4), "2028-02-29 12:00:00.003"},
        {QTime(12, 0, 0, 2), "2028-02-29 12:00:00.000"},
        {QTime(12, 0, 0, 7), "2028-02-29 12:00:00.007"},
        {QTime(12, 0, 0, 500), "2028-02-29 12:00:00.500"},
        {QTime(0, 0), "2028-02-29 00:00:00.000"},
    };
    peer.setAnswerTypeInfo(true);
    connection.open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        db::TQuery query(connection);
        query.setSQL(QStringLiteral("SELECT ID FROM TBL_X WHERE TARIH <= @SON"));
        query.addParam(QStringLiteral("@SON"), QDateTime(QDate(2028, 2, 29), c.time));
        query.open();
        const std::vector<TdsPeer::Request> requests = peer.requests();
        ASSERT_FALSE(requests.empty());
        ASSERT_FALSE(requests.back().params.empty());
        EXPECT_EQ(requests.back().params.back().type, 0x2A);
        EXPECT_EQ(requests.back().params.back().value, QLatin1String(c.sent));
    }
}

using Type = TdsPeer::ColumnType;

QVariant moneyValue(int64_t raw) { return QVariant::fromValue(Currency::fromRaw(raw)); }

TEST_F(OdbcFreeTds, ResultColumnsAreReadAsTheirTypes)
{
    connection.open();
    peer.queueReply({{{{"ADI", Type::NVarChar},
                       {"MIKTAR", Type::Int},
                       {"AKTIF", Type::Bit},
                       {"FIYAT", Type::Money},
                       {"TARIH", Type::DateTime}},
                      {{QStringLiteral("Çay şekeri"), -7, true, moneyValue(std::numeric_limits<int64_t>::max()),
                        QDateTime(QDate(2028, 2, 29), QTime(23, 59, 59))},
                       {QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}}}});
    db::TQuery query(connection);
    query.setSQL(QStringLiteral("SELECT ADI, MIKTAR, AKTIF, FIYAT, TARIH FROM TBL_X"));
    query.open();
    ASSERT_EQ(query.recordCount(), 2);
    const std::vector<db::TFieldType> types {db::TFieldType::String, db::TFieldType::Integer, db::TFieldType::Boolean,
                                             db::TFieldType::Currency, db::TFieldType::DateTime};
    for (int c = 0; c < query.fieldCount(); ++c)
        EXPECT_EQ(query.fields(c).dataType(), types[size_t(c)]) << query.fields(c).fieldName().toStdString();
    EXPECT_EQ(query.fieldByName(QStringLiteral("ADI")).asString(), QStringLiteral("Çay şekeri"));
    EXPECT_EQ(query.fieldByName(QStringLiteral("MIKTAR")).asInteger(), -7);
    EXPECT_EQ(query.fieldByName(QStringLiteral("AKTIF")).asString(), QStringLiteral("True"));
    EXPECT_EQ(query.fieldByName(QStringLiteral("FIYAT")).asCurrency(),
              Currency::fromRaw(std::numeric_limits<int64_t>::max()));
    EXPECT_EQ(query.fieldByName(QStringLiteral("TARIH")).asDateTime(),
              QDateTime(QDate(2028, 2, 29), QTime(23, 59, 59)));
    query.next();
    for (int c = 0; c < query.fieldCount(); ++c)
        EXPECT_TRUE(query.fields(c).isNull()) << query.fields(c).fieldName().toStdString();
}

// A branch's older tables hold text as varchar in the server's code page (1254), newer ones as
// nvarchar: Turkish letters read back alike from both, and an empty text is not a null.
TEST_F(OdbcFreeTds, TextReadsBackAlikeFromVarcharAndNvarchar)
{
    connection.open();
    const QString turkish = QStringLiteral("ÇĞİÖŞÜ çğıöşü");
    peer.queueReply({{{{"ESKI", Type::VarChar}, {"YENI", Type::NVarChar}},
                      {{turkish, turkish}, {QString(), QString()}, {QVariant(), QVariant()}}}});
    db::TQuery query(connection);
    query.setSQL(QStringLiteral("SELECT ESKI, YENI FROM TBL_X"));
    query.open();
    ASSERT_EQ(query.recordCount(), 3);
    for (const char* column : {"ESKI", "YENI"}) {
        SCOPED_TRACE(column);
        const QString name = QLatin1String(column);
        query.first();
        EXPECT_EQ(query.fieldByName(name).dataType(), db::TFieldType::String);
        EXPECT_EQ(query.fieldByName(name).asString(), turkish);
        query.next();
        EXPECT_FALSE(query.fieldByName(name).isNull());
        EXPECT_EQ(query.fieldByName(name).asString(), QString());
        query.next();
        EXPECT_TRUE(query.fieldByName(name).isNull());
    }
}

TEST_F(OdbcFreeTds, SeveralResultSetsOfABatchAreEachRead)
{
    connection.open();
    peer.queueReply({{{{"BIR", Type::Int}}, {{1}}},
                     {{{"IKI", Type::NVarChar}}, {{QStringLiteral("iki")}, {QStringLiteral("üç")}}}});
    db::TQuery query(connection);
    query.setSQL(QStringLiteral("SELECT 1 AS BIR; SELECT N'iki' AS IKI UNION ALL SELECT N'üç'"));
    query.open();
    ASSERT_EQ(query.recordsetCount(), 2);
    EXPECT_EQ(query.fieldByName(QStringLiteral("BIR")).asInteger(), 1);
    ASSERT_TRUE(query.nextRecordset());
    EXPECT_EQ(query.recordCount(), 2);
    query.last();
    EXPECT_EQ(query.fieldByName(QStringLiteral("IKI")).asString(), QStringLiteral("üç"));
}

// An error the server raises anywhere in a batch fails the call, however much of the batch went
// well before it: after rows already sent, in a later statement, or in a statement of no rows.
TEST_F(OdbcFreeTds, AnErrorAnywhereInABatchFailsIt)
{
    const TdsPeer::ServerError error {547, 16, QStringLiteral("FK_SATIS çakıştı")};
    const struct {
        const char* name;
        std::vector<TdsPeer::ResultSet> sets;
    } cases[] = {
        {"after rows of the only result", {{{{"BIR", Type::Int}}, {{1}, {2}}, error}}},
        {"in the statement after a result", {{{{"BIR", Type::Int}}, {{1}}}, {{}, {}, error}}},
        {"in a statement of no rows", {{{}, {}, error}, {{{"BIR", Type::Int}}, {{1}}}}},
    };
    connection.open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool wantRows : {true, false}) {
            SCOPED_TRACE(wantRows ? "open" : "execute");
            peer.queueReply(c.sets);
            db::TQuery query(connection);
            query.setSQL(QStringLiteral("UPDATE TBL_X SET ADI = 'a'; SELECT 1 AS BIR"));
            const QString message = failureOf([&] { wantRows ? query.open() : query.execSQL(); });
            EXPECT_TRUE(message.contains(error.message)) << message.toStdString();
        }
    }
}

// A procedure as the branch server describes it and answers it: its parameters from the
// catalogue, then its rows and, last, the output parameters and the return value.
TEST_F(OdbcFreeTds, ProcedureIsDescribedCalledByNameAndReadBack)
{
    connection.open();
    queueParameters({{77, QStringLiteral("@ADI"), QStringLiteral("nvarchar"), 100, 0, 0, false},
                     {77, QStringLiteral("@FIYAT"), QStringLiteral("money"), 8, 19, 4, false},
                     {77, QStringLiteral("@KDV"), QStringLiteral("int"), 4, 10, 0, false},
                     {77, QStringLiteral("@TOPLAM"), QStringLiteral("money"), 8, 19, 4, true}});
    db::TDbCall call(connection, QStringLiteral("SP_X_INSERT;1"));
    peer.queueReply({{{{"ADI", Type::NVarChar}}, {{QStringLiteral("Çay")}}},
                     {{{"@RETURN_VALUE", Type::Int}, {"@TOPLAM", Type::Money}}, {{7, moneyValue(24691356)}}}});
    db::TStoredProc& rows = call.set(QStringLiteral("@ADI"), QStringLiteral("Çay"))
                                .set(QStringLiteral("@FIYAT"), Currency::fromRaw(12345678))
                                .set(QStringLiteral("@TOPLAM"), Currency::fromRaw(-5000))
                                .open();

    EXPECT_EQ(rows.recordsetCount(), 1);
    EXPECT_EQ(rows.fieldByName(QStringLiteral("ADI")).asString(), QStringLiteral("Çay"));
    EXPECT_EQ(call.returnValue().toInt(), 7);
    EXPECT_EQ(Currency::fromString(rows.paramByName(QStringLiteral("@TOPLAM")).value().toString()),
              Currency::fromRaw(24691356));

    // Each value stands at its own placeholder (FreeTDS names the "?" @P1, @P2, … in order).
    const std::vector<TdsPeer::Param> params = peer.requests().back().params;
    ASSERT_GE(params.size(), 3u);
    QString statement;
    for (const TdsPeer::Param& param : params) {
        if (param.value.contains(QStringLiteral("EXEC ")))
            statement = param.value;
    }
    EXPECT_TRUE(statement.contains(QStringLiteral("DECLARE @zentoria_out1 money = @P1;"))) << statement.toStdString();
    EXPECT_TRUE(statement.contains(QStringLiteral(
        "EXEC @RETURN_VALUE = [SP_X_INSERT] @ADI = @P2, @FIYAT = @P3, @TOPLAM = @zentoria_out1 OUTPUT;")))
        << statement.toStdString();
    const size_t first = params.size() - 3;
    EXPECT_EQ(params[first].value, QStringLiteral("-0.5"));
    EXPECT_EQ(params[first + 1].value, QStringLiteral("Çay"));
    EXPECT_EQ(params[first + 2].value, QStringLiteral("1234.5678"));
}

// A null handed over without a type (setNull, a NULL read from another row) reaches the server as
// NULL: Qt's driver binds such a value as varbinary, which the server does not convert to float,
// date, time, datetime2 or text, so the statement failed where the column or parameter had one of
// those types.
TEST_F(OdbcFreeTds, ANullOfNoTypeGoesAsTheWordNull)
{
    connection.open();
    queueParameters({{77, QStringLiteral("@MIKTAR"), QStringLiteral("float"), 8, 53, 0, false},
                     {77, QStringLiteral("@TARIH"), QStringLiteral("date"), 3, 10, 0, false},
                     {77, QStringLiteral("@ADI"), QStringLiteral("nvarchar"), 100, 0, 0, false},
                     {77, QStringLiteral("@ORAN"), QStringLiteral("float"), 8, 53, 0, true}});
    db::TDbCall call(connection, QStringLiteral("SP_X_UPDATE;1"));
    const struct {
        const char* name;
        std::function<void()> run;
        const char* sent;
    } cases[] = {
        {"a procedure's parameter set to null",
         [&] {
             call.reset();
             call.setNull(QStringLiteral("@MIKTAR")).execute();
         },
         "@MIKTAR = NULL"},
        {"a procedure's parameter given a NULL read elsewhere",
         [&] {
             call.reset();
             call.set(QStringLiteral("@TARIH"), QVariant())
                 .set(QStringLiteral("@ADI"), QStringLiteral("Çay"))
                 .execute();
         },
         "@TARIH = NULL"},
        {"a procedure's output left unset",
         [&] {
             call.reset();
             call.set(QStringLiteral("@ADI"), QStringLiteral("Çay")).execute();
         },
         "DECLARE @zentoria_out1 float = NULL;"},
        {"a placeholder of a text statement",
         [&] {
             db::TQuery query(connection);
             query.setSQL(QStringLiteral("UPDATE TBL_X SET MIKTAR = @MIKTAR, ADI = @ADI WHERE ID = @ID"));
             query.addParam(QStringLiteral("@MIKTAR"), QVariant());
             query.addParam(QStringLiteral("@ADI"), QStringLiteral("Çay"));
             query.addParam(QStringLiteral("@ID"), 1);
             query.execSQL();
         },
         "SET MIKTAR = NULL, ADI = @P1 WHERE ID = @P2"},
    };
    constexpr int VarBinary = 0xA5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
        const std::vector<TdsPeer::Request> requests = peer.requests();
        ASSERT_FALSE(requests.empty());
        QString sent = requests.back().text;
        for (const TdsPeer::Param& param : requests.back().params) {
            EXPECT_NE(param.type, VarBinary) << param.name.toStdString();
            sent += u'\n' + param.value;
        }
        EXPECT_TRUE(sent.contains(QLatin1String(c.sent))) << sent.toStdString();
    }
}

// A text that was never given one (a QString() field of a record, a blank name) goes as empty text,
// as the embedded database binds it, to a text statement and to a procedure alike; only a value
// set null is NULL.
TEST_F(OdbcFreeTds, AnEmptyTextGoesAsEmptyTextNotNull)
{
    connection.open();
    queueParameters({{77, QStringLiteral("@ACIKLAMA"), QStringLiteral("varchar"), 100, 0, 0, false}});
    db::TDbCall call(connection, QStringLiteral("SP_X_UPDATE;1"));
    const struct {
        const char* name;
        std::function<void(const QString&)> send;
    } paths[] = {
        {"a text statement",
         [&](const QString& text) {
             db::TQuery query(connection);
             query.setSQL(QStringLiteral("UPDATE TBL_X SET ACIKLAMA = @ACIKLAMA WHERE ID = 1"));
             query.addParam(QStringLiteral("@ACIKLAMA"), text);
             query.execSQL();
         }},
        {"a procedure",
         [&](const QString& text) {
             call.reset();
             call.set(QStringLiteral("@ACIKLAMA"), text).execute();
         }},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.name);
        for (const QString& text : {QString(), QStringLiteral("")}) {
            SCOPED_TRACE(text.isNull() ? "QString()" : "\"\"");
            path.send(text);
            const std::vector<TdsPeer::Request> requests = peer.requests();
            ASSERT_FALSE(requests.empty());
            ASSERT_FALSE(requests.back().params.empty());
            const TdsPeer::Param& sent = requests.back().params.back();
            EXPECT_EQ(sent.type, 0xA7);
            EXPECT_FALSE(sent.null);
            EXPECT_EQ(sent.value, QString());
        }
    }
}

TEST_F(OdbcFreeTds, TransactionsGoAsTransactionRequests)
{
    connection.open();
    {
        db::TTransaction tx(connection);
        connection.execute(QStringLiteral("UPDATE TBL_X SET ADI = 'a'"));
        tx.commit();
    }
    const QStringList committed = requestsOf(TdsPeer::Request::Transaction);
    {
        db::TTransaction tx(connection);
        connection.execute(QStringLiteral("UPDATE TBL_X SET ADI = 'b'"));
    }
    const QStringList all = requestsOf(TdsPeer::Request::Transaction);
    ASSERT_GE(committed.size(), 2);
    EXPECT_EQ(committed.mid(0, 2), QStringList({QStringLiteral("BEGIN"), QStringLiteral("COMMIT")}));
    ASSERT_GE(all.size(), committed.size() + 2);
    EXPECT_EQ(all.mid(committed.size(), 2), QStringList({QStringLiteral("BEGIN"), QStringLiteral("ROLLBACK")}));
    EXPECT_FALSE(connection.inTransaction());
}

// A rollback the server refuses ends the session: the driver would otherwise stay out of
// autocommit, so that later statements ran inside a transaction nobody ends and the next
// transaction begun sent no BEGIN. Opened again, a transaction is one again.
TEST_F(OdbcFreeTds, ARefusedRollbackEndsTheSession)
{
    connection.open();
    connection.beginTrans();
    connection.execute(QStringLiteral("UPDATE TBL_X SET ADI = 'a'"));
    const QString refusal = QStringLiteral("The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION.");
    peer.setTransactionError(TdsPeer::ServerError {3903, 16, refusal});
    const QString message = failureOf([&] { connection.rollbackTrans(); });
    EXPECT_TRUE(message.contains(refusal)) << message.toStdString();
    peer.setTransactionError(std::nullopt);
    EXPECT_FALSE(connection.inTransaction());
    EXPECT_FALSE(connection.connected());

    connection.open();
    const QString statement = QStringLiteral("UPDATE TBL_X SET ADI = 'b'");
    {
        db::TTransaction tx(connection);
        connection.execute(statement);
        tx.commit();
    }
    QStringList sent;
    for (const TdsPeer::Request& request : peer.requests()) {
        if (request.kind != TdsPeer::Request::Rpc)
            sent << request.text;
    }
    const qsizetype at = sent.indexOf(statement);
    ASSERT_GT(at, 0) << sent.join(u'|').toStdString();
    EXPECT_EQ(sent.mid(at - 1, 3), QStringList({QStringLiteral("BEGIN"), statement, QStringLiteral("COMMIT")}))
        << sent.join(u'|').toStdString();
}

// The server gone in the middle of a statement: an error, and a reconnect that works.
TEST_F(OdbcFreeTds, LostConnectionRaisesAndAReconnectWorks)
{
    connection.open();
    peer.setAnswer(TdsPeer::Answer::HangUp);
    const QString message = failureOf([&] { connection.execute(QStringLiteral("SELECT GETDATE() AS TARIH")); });
    EXPECT_TRUE(message.contains(QStringLiteral("(statement: SELECT GETDATE() AS TARIH)"))) << message.toStdString();
    peer.setAnswer(TdsPeer::Answer::Reply);
    connection.close();
    connection.open();
    EXPECT_NO_THROW(connection.execute(QStringLiteral("SELECT GETDATE() AS TARIH")));
}

// A commit the server does not answer ends in the time-out, not a hang. Whether the server
// committed is not known, so the session ends with it: its rollback is not answered either.
TEST_F(OdbcFreeTds, ACommitTheServerDoesNotAnswerEndsTheSession)
{
    connection.setCommandTimeout(1);
    connection.open();
    const QString message = failureOf([&] {
        db::TTransaction tx(connection);
        connection.execute(QStringLiteral("UPDATE TBL_X SET ADI = 'a'"));
        peer.setAnswer(TdsPeer::Answer::Silence);
        tx.commit();
    });
    EXPECT_TRUE(message.contains(QStringLiteral("(committing a transaction)"))) << message.toStdString();
    EXPECT_FALSE(connection.inTransaction());
    EXPECT_FALSE(connection.connected());
    peer.setAnswer(TdsPeer::Answer::Reply);
    connection.open();
    EXPECT_NO_THROW(connection.execute(QStringLiteral("SELECT 1")));
}

// A server that does not answer: the command timeout cancels the statement (an attention), and
// the connection goes on.
TEST_F(OdbcFreeTds, CommandTimeoutCancelsTheStatement)
{
    connection.setCommandTimeout(1);
    connection.open();
    peer.setAnswer(TdsPeer::Answer::Silence);
    const QString message = failureOf([&] { connection.execute(QStringLiteral("SELECT 1")); });
    EXPECT_TRUE(message.contains(QStringLiteral("timeout"), Qt::CaseInsensitive)) << message.toStdString();
    EXPECT_EQ(peer.attentions(), 1);
    peer.setAnswer(TdsPeer::Answer::Reply);
    EXPECT_NO_THROW(connection.execute(QStringLiteral("SELECT 2")));
}

// A procedure or query waits as long as its own time-out says, not the connection's: a slow answer
// within it completes, a server silent beyond it is cancelled with the driver's time-out message,
// and the connection goes on.
TEST_F(OdbcFreeTds, EachCallWaitsForItsOwnTimeout)
{
    connection.setCommandTimeout(1);
    connection.open();
    db::TQuery slow(connection);
    slow.setSQL(QStringLiteral("SELECT 1 AS BIR"));
    slow.setCommandTimeout(2);
    peer.setReplyDelay(1500);
    peer.queueReply({{{{"BIR", Type::Int}}, {{1}}}});
    ASSERT_NO_THROW(slow.open());
    EXPECT_EQ(slow.fieldByName(QStringLiteral("BIR")).asInteger(), 1);
    EXPECT_EQ(peer.attentions(), 0);

    peer.setReplyDelay(0);
    peer.setAnswer(TdsPeer::Answer::Silence);
    db::TQuery silent(connection);
    silent.setSQL(QStringLiteral("SELECT 2 AS IKI"));
    silent.setCommandTimeout(2);
    const QString message = failureOf([&] { silent.open(); });
    EXPECT_TRUE(message.contains(QStringLiteral("timeout"), Qt::CaseInsensitive)) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("(statement: SELECT 2 AS IKI)"))) << message.toStdString();
    EXPECT_EQ(peer.attentions(), 1);

    peer.setAnswer(TdsPeer::Answer::Reply);
    peer.queueReply({{{{"UC", Type::Int}}, {{3}}}});
    db::TQuery after(connection);
    after.setSQL(QStringLiteral("SELECT 3 AS UC"));
    ASSERT_NO_THROW(after.open());
    EXPECT_EQ(after.fieldByName(QStringLiteral("UC")).asInteger(), 3);
}

TEST_F(OdbcFreeTds, LoginTimeoutEndsTheOpen)
{
    peer.setAnswerLogin(false);
    connection.setConnectionTimeout(1);
    const QString message = failureOf([&] { connection.open(); });
    EXPECT_TRUE(message.contains(QStringLiteral("connecting to 127.0.0.1,%1").arg(peer.port())))
        << message.toStdString();
    EXPECT_FALSE(connection.connected());
}

}  // namespace
