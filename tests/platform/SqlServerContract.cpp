#include "SqlServerContract.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

// The server types that take what the till binds for each header type.
const QHash<QString, QSet<QString>> CompatibleTypes {
    {QStringLiteral("TEXT"),
     {QStringLiteral("char"), QStringLiteral("varchar"), QStringLiteral("nchar"), QStringLiteral("nvarchar"),
      QStringLiteral("text"), QStringLiteral("ntext")}},
    {QStringLiteral("INTEGER"),
     {QStringLiteral("int"), QStringLiteral("bigint"), QStringLiteral("smallint"), QStringLiteral("tinyint"),
      QStringLiteral("bit"), QStringLiteral("decimal"), QStringLiteral("numeric"), QStringLiteral("money"),
      QStringLiteral("float")}},
    {QStringLiteral("BIT"),
     {QStringLiteral("bit"), QStringLiteral("int"), QStringLiteral("smallint"), QStringLiteral("tinyint")}},
    {QStringLiteral("MONEY"),
     {QStringLiteral("money"), QStringLiteral("smallmoney"), QStringLiteral("decimal"), QStringLiteral("numeric"),
      QStringLiteral("float"), QStringLiteral("real")}},
    {QStringLiteral("FLOAT"),
     {QStringLiteral("float"), QStringLiteral("real"), QStringLiteral("decimal"), QStringLiteral("numeric"),
      QStringLiteral("money")}},
    {QStringLiteral("DATETIME"),
     {QStringLiteral("datetime"), QStringLiteral("smalldatetime"), QStringLiteral("datetime2"),
      QStringLiteral("date")}},
};

std::vector<ContractParameter> headerParameters(const QString& text)
{
    static const QRegularExpression declaration(QStringLiteral(R"(^--\s*(@\w+)\s+(\w+))"));
    std::vector<ContractParameter> parameters;
    for (const QString& line : text.split(u'\n')) {
        if (!line.startsWith(QStringLiteral("--")))
            break;
        const QRegularExpressionMatch match = declaration.match(line);
        if (match.hasMatch())
            parameters.push_back({match.captured(1), match.captured(2).toUpper()});
    }
    return parameters;
}

}  // namespace

const char* const ServerCatalogueSql
    = "SELECT p.name AS [PROCEDURE], pa.name AS PARAMETER, TYPE_NAME(pa.user_type_id) AS TYPE "
      "FROM sys.procedures AS p LEFT JOIN sys.parameters AS pa ON pa.object_id = p.object_id "
      "ORDER BY p.name, pa.parameter_id";

std::vector<ContractProcedure> ReadProcedureContract(const QString& proceduresDir)
{
    std::vector<ContractProcedure> contract;
    const QDir dir(proceduresDir);
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        contract.push_back({name.chopped(4), headerParameters(QString::fromUtf8(file.readAll()))});
    }
    return contract;
}

std::vector<ContractProcedure> ReadNativeContract(const QString& sourceDir)
{
    static const QRegularExpression registration(QStringLiteral(
        R"re(RegisterNativeProcedure\(\s*QStringLiteral\("(\w+)"\),\s*QStringLiteral\("((?:[^"\\]|\\.)*)"\))re"));
    std::vector<ContractProcedure> contract;
    QDirIterator it(sourceDir, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(file.readAll());
        for (auto match = registration.globalMatch(source); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            QString declarations = found.captured(2);
            declarations.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
            contract.push_back({found.captured(1), headerParameters(declarations)});
        }
    }
    return contract;
}

db::TRecordSet ReadServerCatalogue(db::TDbConnection& server)
{
    db::TQuery query(server);
    query.setSQL(QString::fromLatin1(ServerCatalogueSql));
    query.open();
    const db::TRecordSet* set = query.currentRecordset();
    return set ? *set : db::TRecordSet();
}

QStringList ContractGaps(const std::vector<ContractProcedure>& contract, const db::TRecordSet& catalogue)
{
    const int procedureColumn = catalogue.indexOf(u"PROCEDURE");
    const int parameterColumn = catalogue.indexOf(u"PARAMETER");
    const int typeColumn = catalogue.indexOf(u"TYPE");
    QHash<QString, QHash<QString, QString>> server;  // procedure -> parameter -> type, names upper case
    for (int row = 0; row < catalogue.rowCount(); ++row) {
        QHash<QString, QString>& parameters = server[catalogue.value(row, procedureColumn).toString().toUpper()];
        if (!catalogue.cell(row, parameterColumn).isNull())
            parameters.insert(catalogue.value(row, parameterColumn).toString().toUpper(),
                              catalogue.value(row, typeColumn).toString().toLower());
    }
    QStringList gaps;
    for (const ContractProcedure& procedure : contract) {
        const auto found = server.constFind(procedure.name.toUpper());
        if (found == server.cend()) {
            gaps << QStringLiteral("%1: the procedure is missing").arg(procedure.name);
            continue;
        }
        for (const ContractParameter& parameter : procedure.parameters) {
            const auto type = found->constFind(parameter.name.toUpper());
            if (type == found->cend())
                gaps << QStringLiteral("%1: the parameter %2 is missing").arg(procedure.name, parameter.name);
            else if (!CompatibleTypes.value(parameter.type).contains(*type))
                gaps << QStringLiteral("%1: %2 is %3 on the server, the till binds %4")
                            .arg(procedure.name, parameter.name, *type, parameter.type);
        }
    }
    return gaps;
}

QString CompileOnServer(db::TDbConnection& server, const QString& statement)
{
    static const QRegularExpression parameter(QStringLiteral(R"((?<![\w@])[@:]([A-Za-z_]\w*))"));
    QStringList declarations;
    QString text = statement;
    text.replace(parameter, QStringLiteral("@\\1"));
    for (auto it = parameter.globalMatch(text); it.hasNext();) {
        const QString declaration = u'@' + it.next().captured(1) + QStringLiteral(" nvarchar(4000)");
        if (!declarations.contains(declaration))
            declarations << declaration;
    }
    db::TQuery describe(server);
    describe.setSQL(QStringLiteral("EXEC sp_describe_first_result_set @tsql = @STATEMENT, @params = @DECLARATIONS"));
    describe.addParam(QStringLiteral("@STATEMENT"), text);
    describe.addParam(QStringLiteral("@DECLARATIONS"), declarations.join(QStringLiteral(", ")));
    try {
        describe.open();
    } catch (const db::EDatabaseError& e) {
        return e.message();
    }
    return QString();
}

QStringList NonTurkishCollations(db::TDbConnection& server, const QString& label)
{
    db::TQuery query(server);
    query.setSQL(
        QStringLiteral("SELECT CONVERT(nvarchar(128), DATABASEPROPERTYEX(DB_NAME(), 'Collation')) AS COLLATION, "
                       "CONVERT(int, COLLATIONPROPERTY(CONVERT(nvarchar(128), DATABASEPROPERTYEX(DB_NAME(), "
                       "'Collation')), 'CodePage')) AS CODEPAGE"));
    query.open();
    const QString collation = query.fieldByName(QStringLiteral("COLLATION")).asString();
    if (query.fieldByName(QStringLiteral("CODEPAGE")).asInteger() == 1254)
        return {};
    return {QStringLiteral("%1: the collation %2 cannot hold Turkish letters bound as varchar; use Turkish_CI_AS")
                .arg(label, collation)};
}
