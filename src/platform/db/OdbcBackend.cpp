#include "platform/db/OdbcBackend.h"

#include "platform/db/ProcedureCatalog.h"

#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <atomic>

namespace db {

namespace {

constexpr int SqlNumeric = 2;  // ODBC SQL_NUMERIC
constexpr int SqlDecimal = 3;  // ODBC SQL_DECIMAL (money arrives as decimal(19,4))
constexpr int CurrencyScale = 4;

std::atomic<int> ConnectionCounter {0};

const QString OdbcReturnValueName = QStringLiteral("@RETURN_VALUE");

QString snippet(const QString& sql) { return sql.simplified().left(200); }

QString bracketed(const QString& name)
{
    QString escaped = name;
    escaped.replace(u']', QStringLiteral("]]"));
    return u'[' + escaped + u']';
}

TFieldType typeFromServerType(const QString& type, int scale)
{
    static const QHash<QString, TFieldType> types {
        {"int", TFieldType::Integer},
        {"bigint", TFieldType::Integer},
        {"smallint", TFieldType::Integer},
        {"tinyint", TFieldType::Integer},
        {"bit", TFieldType::Boolean},
        {"money", TFieldType::Currency},
        {"smallmoney", TFieldType::Currency},
        {"float", TFieldType::Float},
        {"real", TFieldType::Float},
        {"datetime", TFieldType::DateTime},
        {"smalldatetime", TFieldType::DateTime},
        {"date", TFieldType::DateTime},
        {"datetime2", TFieldType::DateTime},
        {"char", TFieldType::String},
        {"varchar", TFieldType::String},
        {"nchar", TFieldType::String},
        {"nvarchar", TFieldType::String},
        {"text", TFieldType::String},
        {"ntext", TFieldType::String},
    };
    const QString t = type.toLower();
    if (t == u"decimal" || t == u"numeric")
        return scale <= CurrencyScale ? TFieldType::Currency : TFieldType::Float;
    return types.value(t, TFieldType::Unknown);
}

// The declaration text of a server type: "nvarchar(50)", "decimal(18,4)", "varchar(max)".
QString serverTypeText(const QString& type, int maxLength, int precision, int scale)
{
    const QString t = type.toLower();
    if (t == u"decimal" || t == u"numeric")
        return QStringLiteral("%1(%2,%3)").arg(t).arg(precision).arg(scale);
    if (t == u"varchar" || t == u"char" || t == u"varbinary" || t == u"binary")
        return maxLength < 0 ? t + QStringLiteral("(max)") : QStringLiteral("%1(%2)").arg(t).arg(maxLength);
    if (t == u"nvarchar" || t == u"nchar")
        return maxLength < 0 ? t + QStringLiteral("(max)") : QStringLiteral("%1(%2)").arg(t).arg(maxLength / 2);
    return t;
}

TFieldType typeFromField(const QSqlField& field)
{
    if (field.typeID() == SqlDecimal || field.typeID() == SqlNumeric)
        return field.precision() <= CurrencyScale ? TFieldType::Currency : TFieldType::Float;
    return FieldTypeOf(field.metaType());
}

// Money goes to the server as exact decimal text, not as a binary float.
QVariant serverValue(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<Currency>())
        return value.value<Currency>().toDotString();
    return value;
}

TRecordSet readSet(QSqlQuery& query, bool keepRows)
{
    TRecordSet set;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i) {
        set.fieldNames << record.fieldName(i);
        set.fieldTypes.push_back(typeFromField(record.field(i)));
    }
    while (query.next()) {
        if (!keepRows)
            continue;
        std::vector<QVariant> row;
        row.reserve(size_t(record.count()));
        for (int i = 0; i < record.count(); ++i)
            row.push_back(query.isNull(i) ? QVariant() : query.value(i));
        set.rows.push_back(std::move(row));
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

OdbcCall BuildOdbcCall(const QString& procedure, const TParameters& params, const QHash<QString, QString>& sqlTypes)
{
    OdbcCall call;
    QStringList declarations {QStringLiteral("SET NOCOUNT ON;"), QStringLiteral("DECLARE @RETURN_VALUE int;")};
    QStringList arguments;
    QStringList outputs {QStringLiteral("@RETURN_VALUE AS [@RETURN_VALUE]")};
    int outputCount = 0;
    for (const TParameter& p : params) {
        const TParamDirection direction = p.direction();
        if (direction == TParamDirection::ReturnValue)
            continue;
        if (direction == TParamDirection::Input) {
            if (p.isSet()) {
                arguments << p.name() + QStringLiteral(" = ?");
                call.values << serverValue(p.value());
            }
            continue;
        }
        const QString variable = QStringLiteral("@zentoria_out%1").arg(++outputCount);
        declarations << QStringLiteral("DECLARE %1 %2 = ?;")
                            .arg(variable, sqlTypes.value(p.name().toUpper(), QStringLiteral("sql_variant")));
        call.values << (p.isSet() ? serverValue(p.value()) : QVariant());
        arguments << QStringLiteral("%1 = %2 OUTPUT").arg(p.name(), variable);
        outputs << QStringLiteral("%1 AS %2").arg(variable, bracketed(p.name()));
    }
    call.sql = declarations.join(u'\n') + QStringLiteral("\nEXEC @RETURN_VALUE = ")
        + bracketed(ProcedureCatalog::baseName(procedure))
        + (arguments.isEmpty() ? QString() : u' ' + arguments.join(QStringLiteral(", "))) + QStringLiteral(";\nSELECT ")
        + outputs.join(QStringLiteral(", ")) + u';';
    return call;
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
            call.values << serverValue(param->value());
            i = end;
        } else {
            call.sql += c;
            ++i;
        }
    }
    return call;
}

OdbcBackend::OdbcBackend(ConnectionInfo info, int connectionTimeoutSeconds, int commandTimeoutSeconds)
    : m_info(std::move(info))
    , m_connectionTimeout(connectionTimeoutSeconds)
    , m_commandTimeout(commandTimeoutSeconds)
    , m_connectionName(QStringLiteral("zentoria_odbc_%1").arg(++ConnectionCounter))
{
}

OdbcBackend::~OdbcBackend() { close(); }

QSqlDatabase OdbcBackend::database() const { return QSqlDatabase::database(m_connectionName, false); }

void OdbcBackend::open()
{
    if (connected())
        return;
    const OdbcConnectParams params = TranslateToOdbc(m_info, m_connectionTimeout, m_commandTimeout);
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_connectionName);
        db.setDatabaseName(params.connectionString);
        db.setConnectOptions(params.connectOptions);
        if (!db.isValid())
            failure = QStringLiteral("The ODBC driver of Qt (QODBC) is not available.");
        else if (!db.open())
            failure = db.lastError().text();
    }
    if (failure.isEmpty())
        return;
    QSqlDatabase::removeDatabase(m_connectionName);
    fail(QSqlError(failure), QStringLiteral("connecting to %1").arg(m_info.dataSource));
}

void OdbcBackend::close()
{
    m_procedures.clear();
    m_inTransaction = false;
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    database().close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool OdbcBackend::connected() const { return QSqlDatabase::contains(m_connectionName) && database().isOpen(); }

void OdbcBackend::fail(const QSqlError& error, const QString& doing) const
{
    QString message = error.text();
    if (!m_info.password.isEmpty())
        message.replace(m_info.password, QStringLiteral("***"));
    throw EDatabaseError(message + QStringLiteral(" (") + doing + u')');
}

bool OdbcBackend::inTransaction() const { return m_inTransaction; }

// The server writes its log to disk at every commit; there is nothing to choose per transaction.
void OdbcBackend::beginTrans(TDurability /*durability*/)
{
    if (m_inTransaction)
        throw EDatabaseError(QStringLiteral("A transaction is already active; transactions do not nest."));
    QSqlDatabase db = database();
    if (!db.transaction())
        fail(db.lastError(), QStringLiteral("starting a transaction"));
    m_inTransaction = true;
}

void OdbcBackend::commitTrans()
{
    if (!m_inTransaction)
        throw EDatabaseError(QStringLiteral("No transaction is active to commit."));
    QSqlDatabase db = database();
    if (!db.commit())
        fail(db.lastError(), QStringLiteral("committing a transaction"));
    m_inTransaction = false;
}

void OdbcBackend::rollbackTrans()
{
    if (!m_inTransaction)
        throw EDatabaseError(QStringLiteral("No transaction is active to roll back."));
    m_inTransaction = false;
    QSqlDatabase db = database();
    if (!db.rollback())
        fail(db.lastError(), QStringLiteral("rolling back a transaction"));
}

const OdbcBackend::Procedure& OdbcBackend::procedure(const QString& name)
{
    const QString base = ProcedureCatalog::baseName(name);
    const QString key = base.toUpper();
    if (const auto found = m_procedures.constFind(key); found != m_procedures.cend())
        return *found.value();
    const QString doing = QStringLiteral("describing procedure %1").arg(base);
    QSqlQuery query(database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT OBJECT_ID(?) AS ID, p.name, TYPE_NAME(p.user_type_id), p.max_length, p.precision, p.scale, "
        "p.is_output FROM (SELECT 1 AS one) AS x LEFT JOIN sys.parameters AS p ON p.object_id = OBJECT_ID(?) "
        "ORDER BY p.parameter_id"));
    query.addBindValue(base);
    query.addBindValue(base);
    if (!query.exec())
        fail(query.lastError(), doing);
    auto proc = std::make_shared<Procedure>();
    proc->parameters.add(
        TParameter(OdbcReturnValueName, TFieldType::Integer, TParamDirection::ReturnValue, QVariant()));
    bool exists = false;
    while (query.next()) {
        exists = !query.isNull(0);
        if (query.isNull(1))
            continue;
        const QString paramName = query.value(1).toString();
        const QString type = query.value(2).toString();
        const int scale = query.value(5).toInt();
        const bool output = query.value(6).toBool();
        proc->parameters.add(TParameter(paramName, typeFromServerType(type, scale),
                                        output ? TParamDirection::InputOutput : TParamDirection::Input, QVariant()));
        proc->sqlTypes.insert(paramName.toUpper(),
                              serverTypeText(type, query.value(3).toInt(), query.value(4).toInt(), scale));
    }
    if (!exists)
        throw EDatabaseError(QStringLiteral("Could not find stored procedure '%1'.").arg(base));
    return *m_procedures.insert(key, proc).value();
}

TParameters OdbcBackend::describeProcedure(const QString& name) { return procedure(name).parameters; }

std::vector<TRecordSet> OdbcBackend::run(const OdbcCall& call, bool wantRows, const QString& doing)
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);  // decimals as exact text
    const bool ok = call.values.isEmpty() ? query.exec(call.sql) : [&] {
        if (!query.prepare(call.sql))
            return false;
        for (const QVariant& value : call.values)
            query.addBindValue(value);
        return query.exec();
    }();
    if (!ok)
        fail(query.lastError(), doing);
    std::vector<TRecordSet> sets;
    do {
        if (query.isSelect())
            sets.push_back(readSet(query, wantRows));
    } while (query.nextResult());
    if (query.lastError().isValid())
        fail(query.lastError(), doing);
    return sets;
}

ProcedureResult OdbcBackend::runProcedure(const QString& name, TParameters& params, bool wantRows)
{
    const Procedure& proc = procedure(name);
    for (const TParameter& given : params) {
        if (given.isSet() && given.direction() != TParamDirection::ReturnValue
            && !proc.parameters.findParam(given.name()))
            throw EDatabaseError(QStringLiteral("%1 is not a parameter for procedure %2.")
                                     .arg(given.name(), ProcedureCatalog::baseName(name)));
    }
    const TParameters& callParams = params.count() > 0 ? params : proc.parameters;
    std::vector<TRecordSet> sets = run(BuildOdbcCall(name, callParams, proc.sqlTypes), true,
                                       QStringLiteral("procedure %1").arg(ProcedureCatalog::baseName(name)));
    ProcedureResult result;
    if (sets.empty())
        return result;
    const TRecordSet outputs = std::move(sets.back());
    sets.pop_back();
    for (int c = 0; c < outputs.fieldNames.size() && !outputs.rows.empty(); ++c) {
        const QVariant& value = outputs.rows.front()[size_t(c)];
        if (outputs.fieldNames[c] == OdbcReturnValueName)
            result.returnValue = value;
        if (TParameter* given = params.findParam(outputs.fieldNames[c]))
            given->setValue(value);
    }
    if (wantRows)
        result.sets = std::move(sets);
    return result;
}

std::vector<TRecordSet> OdbcBackend::runStatement(const QString& sql, const TParameters& params, bool wantRows)
{
    const OdbcCall call = params.count() > 0 ? BindOdbcPlaceholders(sql, params) : OdbcCall {sql, {}};
    return run(call, wantRows, QStringLiteral("statement: ") + snippet(sql));
}

void OdbcBackend::runScript(const QString& script) { run(OdbcCall {script, {}}, false, QStringLiteral("script")); }

// The branch server's own procedures know the till from the connection (its application name
// and host), as they always have; nothing is sent.
void OdbcBackend::setSessionContext(const QString&, const QVariant&) { }

}  // namespace db
