#include "platform/db/OdbcSession.h"

#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <atomic>

namespace db {

namespace {

constexpr int SqlNumeric = 2;  // ODBC SQL_NUMERIC
constexpr int SqlDecimal = 3;  // ODBC SQL_DECIMAL (money arrives as decimal(19,4))
constexpr int SqlBit = -7;  // ODBC SQL_BIT, which Qt reads as a whole number

std::atomic<int> ConnectionCounter {0};

TFieldType typeFromField(const QSqlField& field)
{
    if (field.typeID() == SqlDecimal || field.typeID() == SqlNumeric)
        return field.precision() <= OdbcCurrencyScale ? TFieldType::Currency : TFieldType::Float;
    if (field.typeID() == SqlBit)
        return TFieldType::Boolean;
    return FieldTypeOf(field.metaType());
}

TRecordSet readSet(QSqlQuery& query, bool keepRows)
{
    TRecordSet set;
    const QSqlRecord record = query.record();
    std::vector<TFieldType> types;
    for (int i = 0; i < record.count(); ++i) {
        set.fieldNames << record.fieldName(i);
        types.push_back(typeFromField(record.field(i)));
    }
    set.setFieldTypes(std::move(types));
    while (query.next()) {
        if (!keepRows)
            continue;
        TCell* row = set.appendRow(record.count());
        for (int i = 0; i < record.count(); ++i) {
            if (!query.isNull(i))
                row[i] = TCell(query.value(i));
        }
    }
    return set;
}

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'@' || c == u'#' || c == u'$'; }

// Position after a text, quoted name or comment starting at i, or i when none starts there.
qsizetype skipLiteral(const QString& sql, qsizetype i)
{
    const QChar c = sql[i];
    const QChar next = i + 1 < sql.size() ? sql[i + 1] : QChar();
    if (c == u'\'' || c == u'"' || c == u'[') {
        const QChar close = c == u'[' ? QChar(u']') : c;
        const qsizetype end = sql.indexOf(close, i + 1);
        return end < 0 ? sql.size() : end + 1;
    }
    if (c == u'-' && next == u'-') {
        const qsizetype end = sql.indexOf(u'\n', i);
        return end < 0 ? sql.size() : end + 1;
    }
    if (c == u'/' && next == u'*') {
        const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
        return end < 0 ? sql.size() : end + 2;
    }
    return i;
}

}  // namespace

QVariant OdbcValue(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<Currency>())
        return value.value<Currency>().toDotString();
    return value;
}

OdbcCall BindOdbcPlaceholders(const QString& sql, const TParameters& params)
{
    OdbcCall call;
    qsizetype i = 0;
    while (i < sql.size()) {
        const qsizetype after = skipLiteral(sql, i);
        if (after != i) {
            call.sql += sql.mid(i, after - i);
            i = after;
            continue;
        }
        const QChar c = sql[i];
        const bool startsName = (c == u'@' || c == u':') && (i == 0 || !isNameChar(sql[i - 1]));
        qsizetype end = i + 1;
        while (startsName && end < sql.size() && isNameChar(sql[end]))
            ++end;
        const TParameter* param = startsName && end > i + 1 ? params.findParam(sql.mid(i + 1, end - i - 1)) : nullptr;
        if (param) {
            call.sql += u'?';
            call.values << OdbcValue(param->value());
            i = end;
        } else {
            call.sql += c;
            ++i;
        }
    }
    return call;
}

OdbcSession::OdbcSession(OdbcConnectParams params, QString password)
    : m_params(std::move(params))
    , m_password(std::move(password))
    , m_connectionName(QStringLiteral("zentoria_odbc_%1").arg(++ConnectionCounter))
{
}

OdbcSession::~OdbcSession() { close(); }

QSqlDatabase OdbcSession::database() const { return QSqlDatabase::database(m_connectionName, false); }

void OdbcSession::open(const QString& doing)
{
    if (connected())
        return;
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_connectionName);
        db.setDatabaseName(m_params.connectionString);
        db.setConnectOptions(m_params.connectOptions);
        if (!db.isValid())
            failure = QStringLiteral("The ODBC driver of Qt (QODBC) is not available.");
        else if (!db.open())
            failure = db.lastError().text();
    }
    if (failure.isEmpty())
        return;
    QSqlDatabase::removeDatabase(m_connectionName);
    fail(QSqlError(failure), doing);
}

void OdbcSession::close()
{
    m_inTransaction = false;
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    database().close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool OdbcSession::connected() const { return QSqlDatabase::contains(m_connectionName) && database().isOpen(); }

void OdbcSession::fail(const QSqlError& error, const QString& doing) const
{
    QString message = error.text();
    if (!m_password.isEmpty())
        message.replace(m_password, QStringLiteral("***"));
    throw EDatabaseError(message + QStringLiteral(" (") + doing + u')');
}

void OdbcSession::setQueryTimeout(const QSqlQuery& query, int seconds, const QString& doing) const
{
    const QVariant handle = query.result()->handle();
    SQLHSTMT statement = handle.isValid() ? *static_cast<SQLHSTMT const*>(handle.constData()) : nullptr;
    if (!statement)
        fail(QSqlError(QStringLiteral("The ODBC driver gave no statement handle.")), doing);
    const SQLRETURN result = SQLSetStmtAttr(
        statement, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(std::max(seconds, 0))), 0);
    if (!SQL_SUCCEEDED(result))
        fail(QSqlError(QStringLiteral("The ODBC driver refused the statement's time-out of %1 s.").arg(seconds)),
             doing);
}

bool OdbcSession::inTransaction() const { return m_inTransaction; }

void OdbcSession::beginTrans()
{
    if (m_inTransaction)
        throw EDatabaseError(QStringLiteral("A transaction is already active; transactions do not nest."));
    QSqlDatabase db = database();
    if (!db.transaction())
        fail(db.lastError(), QStringLiteral("starting a transaction"));
    m_inTransaction = true;
}

void OdbcSession::commitTrans()
{
    if (!m_inTransaction)
        throw EDatabaseError(QStringLiteral("No transaction is active to commit."));
    QSqlDatabase db = database();
    if (!db.commit())
        fail(db.lastError(), QStringLiteral("committing a transaction"));
    m_inTransaction = false;
}

void OdbcSession::rollbackTrans()
{
    if (!m_inTransaction)
        throw EDatabaseError(QStringLiteral("No transaction is active to roll back."));
    m_inTransaction = false;
    QSqlDatabase db = database();
    if (!db.rollback())
        fail(db.lastError(), QStringLiteral("rolling back a transaction"));
}

TRecordSets OdbcSession::run(const OdbcCall& call, bool wantRows, const QString& doing,
                             std::optional<int> timeoutSeconds)
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);  // decimals as exact text
    // A statement with a time-out of its own is prepared first: the driver's statement exists
    // only from then on, and the time-out is an attribute of it.
    const bool ok = call.values.isEmpty() && !timeoutSeconds ? query.exec(call.sql) : [&] {
        if (!query.prepare(call.sql))
            return false;
        if (timeoutSeconds)
            setQueryTimeout(query, *timeoutSeconds, doing);
        for (const QVariant& value : call.values)
            query.addBindValue(value);
        return query.exec();
    }();
    if (!ok)
        fail(query.lastError(), doing);
    TRecordSets sets;
    do {
        if (query.isSelect())
            sets.push_back(readSet(query, wantRows));
    } while (query.nextResult());
    if (query.lastError().isValid())
        fail(query.lastError(), doing);
    return sets;
}

}  // namespace db
