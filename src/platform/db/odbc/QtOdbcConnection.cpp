// The ODBC module: one connection through Qt's QODBC driver, with the statement attribute Qt has
// no call for (the query time-out) set through unixODBC itself.
#include "platform/db/OdbcDriver.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <atomic>

namespace {

using db::OdbcFailure;

// Atomic, so connections made on different threads still get distinct Qt connection names: "…_1",
// "…_2", and so on, never reused.
std::atomic<int> ConnectionCounter {0};

// A failure in Qt's words, as the driver's own errors come.
OdbcFailure failure(const QSqlError& error) { return error.text(); }
// Wrapping plain text in a QSqlError gives both overloads the same error.text() form.
OdbcFailure failure(const QString& text) { return failure(QSqlError(text)); }

// Always describes the columns; with keepRows false it still drains the rows so that the caller's
// nextResult can move on to the next result set.
db::OdbcResult readResult(QSqlQuery& query, bool keepRows)
{
    db::OdbcResult result;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i) {
        const QSqlField field = record.field(i);
        result.columns.push_back({record.fieldName(i), field.typeID(), field.precision(), field.metaType()});
    }
    while (query.next()) {
        if (!keepRows)
            continue;
        std::vector<QVariant> row;
        row.reserve(size_t(record.count()));
        for (int i = 0; i < record.count(); ++i)
            row.push_back(query.isNull(i) ? QVariant() : query.value(i));
        result.rows.push_back(std::move(row));
    }
    return result;
}

OdbcFailure setQueryTimeout(const QSqlQuery& query, int seconds)
{
    // The QVariant wraps the driver's SQLHSTMT, which exists only after prepare; hence the order
    // used in run.
    const QVariant handle = query.result()->handle();
    SQLHSTMT statement = handle.isValid() ? *static_cast<SQLHSTMT const*>(handle.constData()) : nullptr;
    if (!statement)
        return failure(QStringLiteral("The ODBC driver gave no statement handle."));
    const SQLRETURN result = SQLSetStmtAttr(
        statement, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(std::max(seconds, 0))), 0);
    if (!SQL_SUCCEEDED(result))
        return failure(QStringLiteral("The ODBC driver refused the statement's time-out of %1 s.").arg(seconds));
    return std::nullopt;
}

class QtOdbcConnection final : public db::IOdbcDriverConnection {
public:
    QtOdbcConnection()
        : m_name(QStringLiteral("zentoria_odbc_%1").arg(++ConnectionCounter))
    {
    }
    // Closing also removes the named registration from Qt's connection list.
    ~QtOdbcConnection() override { close(); }
    QtOdbcConnection(const QtOdbcConnection&) = delete;
    QtOdbcConnection& operator=(const QtOdbcConnection&) = delete;

    OdbcFailure open(const QString& connectionString, const QString& connectOptions) override
    {
        OdbcFailure failed;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_name);
            db.setDatabaseName(connectionString);
            db.setConnectOptions(connectOptions);
            if (!db.isValid())
                failed = failure(QStringLiteral("The ODBC driver of Qt (QODBC) is not available."));
            else if (!db.open())
                failed = failure(db.lastError().text());
        }
        if (failed)
            QSqlDatabase::removeDatabase(m_name);
        return failed;
    }

    void close() override
    {
        // Does nothing when open was never called or failed, since a failed open already removed
        // the name.
        if (!QSqlDatabase::contains(m_name))
            return;
        // The temporary handle from database() is gone before removeDatabase runs.
        database().close();
        QSqlDatabase::removeDatabase(m_name);
    }

    bool isOpen() const override { return QSqlDatabase::contains(m_name) && database().isOpen(); }

    OdbcFailure beginTransaction() override
    {
        QSqlDatabase db = database();
        return db.transaction() ? std::nullopt : failure(db.lastError());
    }

    OdbcFailure commit() override
    {
        QSqlDatabase db = database();
        return db.commit() ? std::nullopt : failure(db.lastError());
    }

    OdbcFailure rollback() override
    {
        QSqlDatabase db = database();
        return db.rollback() ? std::nullopt : failure(db.lastError());
    }

    OdbcFailure run(const QString& sql, const QVariantList& values, bool wantRows, std::optional<int> timeoutSeconds,
                    std::vector<db::OdbcResult>& results) override
    {
        QSqlQuery query(database());
        // Forward-only reading fits the single pass of readResult and spares the driver from
        // keeping earlier rows.
        query.setForwardOnly(true);
        query.setNumericalPrecisionPolicy(QSql::HighPrecision);  // decimals as exact text
        // A statement with a time-out of its own is prepared first: the driver's statement exists
        // only from then on, and the time-out is an attribute of it.
        if (values.isEmpty() && !timeoutSeconds) {
            if (!query.exec(sql))
                return failure(query.lastError());
        } else {
            if (!query.prepare(sql))
                return failure(query.lastError());
            if (timeoutSeconds) {
                if (OdbcFailure refused = setQueryTimeout(query, *timeoutSeconds))
                    return refused;
            }
            for (const QVariant& value : values)
                query.addBindValue(value);
            if (!query.exec())
                return failure(query.lastError());
        }
        // Walks every result set of a batch; results that do not return rows, such as row counts,
        // add no OdbcResult, so results gets one entry per row-returning statement.
        do {
            if (query.isSelect())
                results.push_back(readResult(query, wantRows));
        } while (query.nextResult());
        // nextResult returns false both at the end and on an error, so lastError tells the two
        // apart.
        if (query.lastError().isValid())
            return failure(query.lastError());
        return std::nullopt;
    }

private:
    // false: looks the connection up by name without opening it implicitly.
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }

    QString m_name;
};

}  // namespace

// C linkage keeps the exported name unmangled for lookup; the caller owns the returned connection
// and must delete it.
extern "C" Q_DECL_EXPORT db::IOdbcDriverConnection* zentoria_new_odbc_driver_connection()
{
    return new QtOdbcConnection;
}
