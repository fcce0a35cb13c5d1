#include "platform/db/OdbcSession.h"

#include "platform/ProgramModule.h"

#include <QDateTime>

namespace db {

namespace {

constexpr int SqlNumeric = 2;  // ODBC SQL_NUMERIC
constexpr int SqlDecimal = 3;  // ODBC SQL_DECIMAL (money arrives as decimal(19,4))
constexpr int SqlBit = -7;  // ODBC SQL_BIT, which Qt reads as a whole number

TFieldType typeOfColumn(const OdbcColumn& column)
{
    if (column.sqlType == SqlDecimal || column.sqlType == SqlNumeric)
        return column.precision <= OdbcCurrencyScale ? TFieldType::Currency : TFieldType::Float;
    if (column.sqlType == SqlBit)
        return TFieldType::Boolean;
    return FieldTypeOf(column.metaType);
}

TRecordSet recordSet(OdbcResult&& result)
{
    TRecordSet set;
    std::vector<TFieldType> types;
    for (const OdbcColumn& column : result.columns) {
        set.fieldNames << column.name;
        types.push_back(typeOfColumn(column));
    }
    set.setFieldTypes(std::move(types));
    for (const std::vector<QVariant>& values : result.rows) {
        TCell* row = set.appendRow(int(values.size()));
        for (size_t i = 0; i < values.size(); ++i) {
            if (values[i].isValid())
                row[i] = TCell(values[i]);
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

bool OdbcNullOfNoType(const QVariant& value) { return !value.isValid(); }

QVariant OdbcValue(const QVariant& value)
{
    // A text that was never given one (QString()) is empty text, as the embedded database binds
    // it: Qt's driver sends it as NULL, so a name or note left blank was NULL on the server alone,
    // which a NOT NULL column refused and a comparison with '' did not find.
    if (value.metaType().id() == QMetaType::QString && value.toString().isNull())
        return QStringLiteral("");
    if (value.metaType() == QMetaType::fromType<Currency>())
        return value.value<Currency>().toDotString();
    if (value.metaType() == QMetaType::fromType<QDateTime>()) {
        // SQL Server's datetime counts a second in 300 steps and takes a bound moment to the
        // nearest, which carries x.999 into the next second: 23:59:59.999, the last moment of a
        // day as QDate::endOfDay gives it, became the next day's midnight, and a day's range took
        // in the next day's first rows. A moment goes as the step at or before it, in whole
        // milliseconds that the server keeps as they are.
        const QDateTime moment = value.toDateTime();
        if (!moment.isValid())
            return value;
        const int ms = moment.time().msec();
        const int steps = ms * 3 / 10;
        return moment.addMSecs((steps * 10 + 1) / 3 - ms);
    }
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
        if (param && OdbcNullOfNoType(param->value())) {
            call.sql += QStringLiteral("NULL");
            i = end;
        } else if (param) {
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
{
}

OdbcSession::~OdbcSession() { close(); }

void OdbcSession::open(const QString& doing)
{
    if (connected())
        return;
    if (!m_driver) {
        const auto& module = KeptProgramModule<NewOdbcDriverConnection, NewOdbcDriverConnectionSymbol>(
            QStringLiteral("libzentoria_odbc.so"));
        if (!module.entry)
            fail(module.problem, doing);
        m_driver.reset(module.entry());
    }
    check(m_driver->open(m_params.connectionString, m_params.connectOptions), doing);
}

void OdbcSession::close()
{
    m_inTransaction = false;
    if (m_driver)
        m_driver->close();
}

bool OdbcSession::connected() const { return m_driver && m_driver->isOpen(); }

void OdbcSession::fail(const QString& message, const QString& doing) const
{
    QString masked = message;
    if (!m_password.isEmpty())
        masked.replace(m_password, QStringLiteral("***"));
    throw EDatabaseError(masked + QStringLiteral(" (") + doing + u')');
}

void OdbcSession::check(const OdbcFailure& failure, const QString& doing) const
{
    if (failure)
        fail(*failure, doing);
}

bool OdbcSession::inTransaction() const { return m_inTransaction; }

void OdbcSession::beginTrans()
{
    if (m_inTransaction)
        throw EDatabaseError(QStringLiteral("A transaction is already active; transactions do not nest."));
    check(m_driver->beginTransaction(), QStringLiteral("starting a transaction"));
    m_inTransaction = true;
}

void OdbcSession::commitTrans()
{
    if (!m_inTransaction)
        throw EDatabaseError(QStringLiteral("No transaction is active to commit."));
    check(m_driver->commit(), QStringLiteral("committing a transaction"));
    m_inTransaction = false;
}

void OdbcSession::rollbackTrans()
{
    if (!m_inTransaction)
        throw EDatabaseError(QStringLiteral("No transaction is active to roll back."));
    m_inTransaction = false;
    if (const OdbcFailure refused = m_driver->rollback()) {
        // A refused rollback leaves the driver out of autocommit: every later statement would run
        // inside a transaction nobody ends, and the next transaction begun would send no BEGIN
        // and so not be one. Ending the session makes the server roll back what it still holds,
        // and the next use finds the connection closed.
        close();
        fail(*refused, QStringLiteral("rolling back a transaction"));
    }
}

TRecordSets OdbcSession::run(const OdbcCall& call, bool wantRows, const QString& doing,
                             std::optional<int> timeoutSeconds)
{
    std::vector<OdbcResult> results;
    check(m_driver->run(call.sql, call.values, wantRows, timeoutSeconds, results), doing);
    TRecordSets sets;
    for (OdbcResult& result : results)
        sets.push_back(recordSet(std::move(result)));
    return sets;
}

}  // namespace db
