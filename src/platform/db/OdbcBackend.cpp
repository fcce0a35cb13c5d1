/*
 * Turns stored-procedure calls into T-SQL batches for SQL Server and runs them on an ODBC session.
 * procedure() describes a procedure once from sys.parameters and caches its parameter list and
 * server type texts under its upper-case base name until close(). runProcedure checks the caller's
 * set parameters against that description, builds the batch with BuildOdbcCall, and copies the
 * batch's last result set back into output parameters and the return value. Statements and scripts
 * go to the session as given, with a per-statement time-out only when setCommandTimeout has moved
 * away from the connection's.
 */
#include "platform/db/OdbcBackend.h"

#include "platform/db/ProcedureCatalog.h"

#include <QStringList>

namespace db {

namespace {

const QString OdbcReturnValueName = QStringLiteral("@RETURN_VALUE");

// Doubling each ']' keeps the quoted identifier closed only at its end: "a]b" becomes "[a]]b]".
QString bracketed(const QString& name)
{
    QString escaped = name;
    escaped.replace(u']', QStringLiteral("]]"));
    return u'[' + escaped + u']';
}

// The lookup ignores case; decimal and numeric depend on scale, Currency up to OdbcCurrencyScale
// and Float above it, and any unlisted type gives Unknown.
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
        return scale <= OdbcCurrencyScale ? TFieldType::Currency : TFieldType::Float;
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
    // sys.parameters gives max_length in bytes and these types take two bytes a character, so 100
    // becomes "nvarchar(50)"; a negative length is written "(max)".
    if (t == u"nvarchar" || t == u"nchar")
        return maxLength < 0 ? t + QStringLiteral("(max)") : QStringLiteral("%1(%2)").arg(t).arg(maxLength / 2);
    return t;
}

}  // namespace

OdbcCall BuildOdbcCall(const QString& procedure, const TParameters& params, const QHash<QString, QString>& sqlTypes)
{
    OdbcCall call;
    // SET NOCOUNT ON suppresses the rows-affected counts of the batch's statements.
    QStringList declarations {QStringLiteral("SET NOCOUNT ON;"), QStringLiteral("DECLARE @RETURN_VALUE int;")};
    QStringList arguments;
    // The return value leads the final SELECT; runProcedure reads that row by column name, not by
    // position.
    QStringList outputs {QStringLiteral("@RETURN_VALUE AS [@RETURN_VALUE]")};
    // The "?" of the declarations stand before those of the arguments, and so do their values.
    QVariantList argumentValues;
    int outputCount = 0;
    for (const TParameter& p : params) {
        const TParamDirection direction = p.direction();
        // The return value is caught by "EXEC @RETURN_VALUE =", so it is never passed as an
        // argument.
        if (direction == TParamDirection::ReturnValue)
            continue;
        // An input that was never set is left out, so the procedure uses its own default; a null
        // without a type is written as a literal NULL instead of being bound.
        if (direction == TParamDirection::Input) {
            if (p.isSet() && OdbcNullOfNoType(p.value())) {
                arguments << p.name() + QStringLiteral(" = NULL");
            } else if (p.isSet()) {
                arguments << p.name() + QStringLiteral(" = ?");
                argumentValues << OdbcValue(p.value());
            }
            continue;
        }
        // Output parameters are always passed, set or not, each through its own variable
        // (@zentoria_out1, @zentoria_out2, ...) declared with its server type, or sql_variant when
        // sqlTypes lacks the name; the variable starts with the parameter's value, so an in-out
        // parameter still passes one in.
        const QString variable = QStringLiteral("@zentoria_out%1").arg(++outputCount);
        const QString type = sqlTypes.value(p.name().toUpper(), QStringLiteral("sql_variant"));
        if (OdbcNullOfNoType(p.value())) {
            declarations << QStringLiteral("DECLARE %1 %2 = NULL;").arg(variable, type);
        } else {
            declarations << QStringLiteral("DECLARE %1 %2 = ?;").arg(variable, type);
            call.values << OdbcValue(p.value());
        }
        arguments << QStringLiteral("%1 = %2 OUTPUT").arg(p.name(), variable);
        outputs << QStringLiteral("%1 AS %2").arg(variable, bracketed(p.name()));
    }
    // Example: "SP_X" with input @A set and output @B (type "int") gives "SET NOCOUNT ON; DECLARE
    // @RETURN_VALUE int; DECLARE @zentoria_out1 int = ?; EXEC @RETURN_VALUE = [SP_X] @A = ?, @B =
    // @zentoria_out1 OUTPUT; SELECT @RETURN_VALUE AS [@RETURN_VALUE], @zentoria_out1 AS [@B];",
    // its lines joined by newlines, with values [B, A].
    call.sql = declarations.join(u'\n') + QStringLiteral("\nEXEC @RETURN_VALUE = ")
        + bracketed(ProcedureCatalog::baseName(procedure))
        + (arguments.isEmpty() ? QString() : u' ' + arguments.join(QStringLiteral(", "))) + QStringLiteral(";\nSELECT ")
        + outputs.join(QStringLiteral(", ")) + u';';
    call.values << argumentValues;
    return call;
}

// Both time-outs start equal, so statementTimeout gives none until setCommandTimeout changes
// m_commandTimeout.
OdbcBackend::OdbcBackend(ConnectionInfo info, int connectionTimeoutSeconds, int commandTimeoutSeconds)
    : m_dataSource(info.dataSource)
    , m_session(TranslateToOdbc(info, connectionTimeoutSeconds, commandTimeoutSeconds), info.password)
    , m_connectionCommandTimeout(commandTimeoutSeconds)
    , m_commandTimeout(commandTimeoutSeconds)
{
}

OdbcBackend::~OdbcBackend() = default;

void OdbcBackend::open() { m_session.open(QStringLiteral("connecting to %1").arg(m_dataSource)); }

void OdbcBackend::close()
{
    // The cached descriptions go with the connection; the next call after a reconnect describes
    // its procedure again.
    m_procedures.clear();
    m_session.close();
}

bool OdbcBackend::connected() const { return m_session.connected(); }

// The server writes its log to disk at every commit; there is nothing to choose per transaction.
void OdbcBackend::beginTrans(TDurability /*durability*/) { m_session.beginTrans(); }

void OdbcBackend::commitTrans() { m_session.commitTrans(); }

void OdbcBackend::rollbackTrans() { m_session.rollbackTrans(); }

bool OdbcBackend::inTransaction() const { return m_session.inTransaction(); }

const OdbcBackend::Procedure& OdbcBackend::procedure(const QString& name)
{
    const QString base = ProcedureCatalog::baseName(name);
    const QString key = base.toUpper();
    if (const auto found = m_procedures.constFind(key); found != m_procedures.cend())
        return *found.value();
    // The LEFT JOIN from a one-row table returns at least one row, so column 0 (OBJECT_ID) tells
    // an unknown procedure (null ID) from one without parameters (ID set, one row with a null
    // name).
    const TRecordSets described = m_session.run(
        OdbcCall {
            QStringLiteral("SELECT OBJECT_ID(?) AS ID, p.name, TYPE_NAME(p.user_type_id), p.max_length, p.precision, "
                           "p.scale, p.is_output FROM (SELECT 1 AS one) AS x LEFT JOIN sys.parameters AS p "
                           "ON p.object_id = OBJECT_ID(?) ORDER BY p.parameter_id"),
            {base, base}},
        true, QStringLiteral("describing procedure %1").arg(base));
    // The return value always comes first, as an Integer, matching the batch's "DECLARE
    // @RETURN_VALUE int".
    auto proc = std::make_shared<Procedure>();
    proc->parameters.add(
        TParameter(OdbcReturnValueName, TFieldType::Integer, TParamDirection::ReturnValue, QVariant()));
    bool exists = false;
    const TRecordSet none;
    const TRecordSet& rows = described.empty() ? none : described.front();
    for (int r = 0; r < rows.rowCount(); ++r) {
        exists = !rows.cell(r, 0).isNull();
        if (rows.cell(r, 1).isNull())
            continue;
        const QString paramName = rows.value(r, 1).toString();
        const QString type = rows.value(r, 2).toString();
        const int scale = rows.value(r, 5).toInt();
        const bool output = rows.value(r, 6).toBool();
        proc->parameters.add(TParameter(paramName, typeFromServerType(type, scale),
                                        output ? TParamDirection::InputOutput : TParamDirection::Input, QVariant()));
        // The key is upper-case, the form BuildOdbcCall looks it up in.
        proc->sqlTypes.insert(paramName.toUpper(),
                              serverTypeText(type, rows.value(r, 3).toInt(), rows.value(r, 4).toInt(), scale));
    }
    // Raising before the insert leaves an unknown name uncached, so a later call describes it
    // again.
    if (!exists)
        throw EDatabaseError(QStringLiteral("Could not find stored procedure '%1'.").arg(base));
    // The hash holds shared pointers, so the returned reference stays good while other procedures
    // are added, until close() clears the hash.
    return *m_procedures.insert(key, proc).value();
}

std::optional<int> OdbcBackend::statementTimeout() const
{
    if (m_commandTimeout == m_connectionCommandTimeout)
        return std::nullopt;
    return m_commandTimeout;
}

const TParameters& OdbcBackend::describeProcedure(const QString& name) { return procedure(name).parameters; }

QVariant OdbcBackend::runProcedure(const QString& name, TParameters& params, TRecordSets* sets)
{
    const Procedure& proc = procedure(name);
    // Only set parameters are checked, and an unknown name raises before anything runs.
    for (const TParameter& given : params) {
        if (given.isSet() && given.direction() != TParamDirection::ReturnValue
            && !proc.parameters.findParam(given.name()))
            throw EDatabaseError(QStringLiteral("%1 is not a parameter for procedure %2.")
                                     .arg(given.name(), ProcedureCatalog::baseName(name)));
    }
    // An empty list calls with the description, whose inputs are all unset: only the outputs and
    // the return value are passed.
    const TParameters& callParams = params.count() > 0 ? params : proc.parameters;
    TRecordSets read
        = m_session.run(BuildOdbcCall(name, callParams, proc.sqlTypes), true,
                        QStringLiteral("procedure %1").arg(ProcedureCatalog::baseName(name)), statementTimeout());
    QVariant returnValue;
    if (read.empty())
        return returnValue;
    // The last result set is the batch's final SELECT; the ones before it are the procedure's own
    // rows. Each column, named after its parameter, is written back to the caller's parameter of
    // that name, if there is one; with no row nothing is written.
    const TRecordSet outputs = std::move(read.back());
    read.pop_back();
    for (int c = 0; c < outputs.fieldNames.size() && !outputs.isEmpty(); ++c) {
        const QVariant value = outputs.value(0, c);
        if (outputs.fieldNames[c] == OdbcReturnValueName)
            returnValue = value;
        if (TParameter* given = params.findParam(outputs.fieldNames[c]))
            given->setValue(value);
    }
    // A null sets discards the procedure's rows; otherwise they are appended in order.
    if (sets) {
        for (TRecordSet& set : read)
            sets->push_back(std::move(set));
    }
    return returnValue;
}

TRecordSets OdbcBackend::runStatement(const QString& sql, const TParameters& params, bool wantRows)
{
    const OdbcCall call = params.count() > 0 ? BindOdbcPlaceholders(sql, params) : OdbcCall {sql, {}};
    return m_session.run(call, wantRows, QStringLiteral("statement: ") + StatementSnippet(sql), statementTimeout());
}

void OdbcBackend::runScript(const QString& script)
{
    // A script runs without rows and without statementTimeout, so only the connection's time-out
    // applies to it.
    m_session.run(OdbcCall {script, {}}, false, QStringLiteral("script"));
}

// The branch server's own procedures know the till from the connection (its application name
// and host), as they always have; nothing is sent.
void OdbcBackend::setSessionContext(const QString&, const QVariant&) { }

}  // namespace db
