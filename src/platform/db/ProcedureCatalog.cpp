/*
 * Finds, loads and caches procedure definitions. find turns a name into an upper-case key without
 * its ';n', asks the process-wide table of C++ procedures, then its own cache, and only then reads
 * and parses the file. CurrentProcedureCatalog hands out one catalog per folder, the root and its
 * sub-folders, under CatalogMutex; native procedures have a mutex of their own.
 */
#include "platform/db/ProcedureCatalog.h"

#include "platform/db/SqlRewriter.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace db {

namespace {

// Guards Catalog and SubCatalogs; Catalog is replaced whole, so a caller still holding the old
// pointer keeps its folder.
std::mutex CatalogMutex;
std::shared_ptr<ProcedureCatalog> Catalog;
QHash<QString, std::shared_ptr<ProcedureCatalog>> SubCatalogs;  // by folder, kept across SetSqliteDefinitionDir

std::mutex NativeMutex;
QHash<QString, std::shared_ptr<const ProcedureDefinition>> NativeProcedures;  // by upper-case name

// The key must already be the upper-case base name; an unknown key gives a null pointer.
std::shared_ptr<const ProcedureDefinition> FindNative(const QString& key)
{
    std::lock_guard lock(NativeMutex);
    return NativeProcedures.value(key);
}

const QString ReturnValueName = QStringLiteral("@RETURN_VALUE");

// Any case of the word matches; any other word gives Unknown, which declaration refuses.
TFieldType declaredType(const QString& word)
{
    static const QHash<QString, TFieldType> types {
        {"TEXT", TFieldType::String}, {"INTEGER", TFieldType::Integer}, {"BIT", TFieldType::Boolean},
        {"FLOAT", TFieldType::Float}, {"MONEY", TFieldType::Currency},  {"DATETIME", TFieldType::DateTime},
    };
    return types.value(word.toUpper(), TFieldType::Unknown);
}

[[noreturn]] void badFile(const QString& procedure, const QString& problem)
{
    throw EDatabaseError(QStringLiteral("Procedure '%1' is malformed: %2").arg(procedure, problem));
}

// For BIT any non-zero integer is true ('2' gives true); for TEXT and DATETIME the number stays
// text.
QVariant numericDefault(const QString& procedure, TFieldType type, const QString& number)
{
    bool ok = true;
    QVariant value;
    switch (type) {
    case TFieldType::Integer: value = number.toLongLong(&ok); break;
    case TFieldType::Boolean: value = number.toLongLong(&ok) != 0; break;
    case TFieldType::Float: value = number.toDouble(&ok); break;
    case TFieldType::Currency: {
        Currency money;
        ok = Currency::tryParse(number, money);
        value = QVariant::fromValue(money);
        break;
    }
    default: value = number;
    }
    // '1.5' for an INTEGER or BIT parameter fails toLongLong here and is refused.
    if (!ok)
        badFile(procedure, QStringLiteral("the default %1 does not fit its type").arg(number));
    return value;
}

// No default and NULL both give an invalid QVariant, a null of no type; a quoted text loses its
// outer quotes and its doubled quotes, so 'it''s' becomes it's.
QVariant defaultValue(const QString& procedure, TFieldType type, const QString& literal)
{
    if (literal.isEmpty() || literal.compare(u"NULL", Qt::CaseInsensitive) == 0)
        return QVariant();
    if (literal.startsWith(u'\''))
        return literal.mid(1, literal.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    return numericDefault(procedure, type, literal);
}

// Captures name, type word, default and OUTPUT: '@QTY integer = 5 OUTPUT' gives @QTY, Integer,
// InputOutput and 5. The name is upper-cased, so '@a' and '@A' count as a duplicate in parse.
TParameter declaration(const QString& procedure, const QString& line)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(@\w+)\s+(\w+)(?:\s*=\s*(NULL|[-+]?\d+(?:\.\d+)?|'(?:[^']|'')*'))?(?:\s+(OUTPUT))?\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = pattern.match(line);
    if (!m.hasMatch())
        badFile(procedure, QStringLiteral("bad parameter declaration '%1'").arg(line));
    const TFieldType type = declaredType(m.captured(2));
    if (type == TFieldType::Unknown)
        badFile(procedure, QStringLiteral("unknown type %1 of %2").arg(m.captured(2), m.captured(1)));
    const TParamDirection direction = m.captured(4).isEmpty() ? TParamDirection::Input : TParamDirection::InputOutput;
    return TParameter(m.captured(1).toUpper(), type, direction, defaultValue(procedure, type, m.captured(3)));
}

}  // namespace

ProcedureCatalog::ProcedureCatalog(QString definitionDir)
    : m_dir(std::move(definitionDir))
{
}

// 'SP_X ; 2 ' becomes 'SP_X'; only a trailing group number goes.
QString ProcedureCatalog::baseName(const QString& name)
{
    static const QRegularExpression groupNumber(QStringLiteral(R"(;\s*\d+\s*$)"));
    QString base = name;
    base.remove(groupNumber);
    return base.trimmed();
}

// A native registration shadows a file of the same name, even one already cached. The lock spans
// load, so a name is parsed once under parallel calls; a failed load caches nothing and is tried
// again next time.
std::shared_ptr<const ProcedureDefinition> ProcedureCatalog::find(const QString& name)
{
    const QString key = baseName(name).toUpper();
    if (auto native = FindNative(key))
        return native;
    std::lock_guard lock(m_mutex);
    auto it = m_loaded.constFind(key);
    if (it != m_loaded.cend())
        return it.value();
    auto definition = load(baseName(name));
    m_loaded.insert(key, definition);
    return definition;
}

// Tries 'sp_x.sql', then 'SP_X.sql'; the spelling that opened names the definition. An empty name
// or one with a slash or backslash opens nothing and so is not found.
std::shared_ptr<const ProcedureDefinition> ProcedureCatalog::load(const QString& name) const
{
    const QString folder = m_dir + QStringLiteral("/procedures/");
    for (const QString& fileName : {name, name.toUpper()}) {
        QFile file(folder + fileName + QStringLiteral(".sql"));
        if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || !file.open(QIODevice::ReadOnly))
            continue;
        return std::make_shared<const ProcedureDefinition>(parse(fileName, QString::fromUtf8(file.readAll())));
    }
    throw EDatabaseError(QStringLiteral("Could not find stored procedure '%1'.").arg(name));
}

// The header ends at the first non-blank line not starting with '--'; in it, comments not starting
// with '@' are skipped. A file of comments only gives no statements.
ProcedureDefinition ProcedureCatalog::parse(const QString& name, const QString& text)
{
    ProcedureDefinition definition;
    definition.name = name;
    definition.parameters.add(
        TParameter(ReturnValueName, TFieldType::Integer, TParamDirection::ReturnValue, QVariant()));
    QSet<QString> declared;
    const QStringList lines = text.split(u'\n');
    qsizetype bodyLine = lines.size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        if (!line.startsWith(QStringLiteral("--"))) {
            bodyLine = i;
            break;
        }
        const QString comment = line.mid(2).trimmed();
        if (!comment.startsWith(u'@'))
            continue;
        TParameter parameter = declaration(name, comment);
        if (declared.contains(parameter.name()) || parameter.name() == ReturnValueName)
            badFile(name, QStringLiteral("%1 is declared twice").arg(parameter.name()));
        declared.insert(parameter.name());
        definition.parameters.add(std::move(parameter));
    }
    for (const QString& statement : SplitStatements(lines.mid(bodyLine).join(u'\n')))
        definition.statements.push_back(statement.toUtf8());
    return definition;
}

// Statement lines after the declarations are discarded, so only Body runs.
void RegisterNativeProcedure(const QString& Name, const QString& Declarations, NativeProcedureBody Body)
{
    const QString base = ProcedureCatalog::baseName(Name);
    ProcedureDefinition definition = ProcedureCatalog::parse(base, Declarations);
    definition.statements.clear();
    definition.native = std::move(Body);
    std::lock_guard lock(NativeMutex);
    NativeProcedures.insert(base.toUpper(), std::make_shared<const ProcedureDefinition>(std::move(definition)));
}

// 'reports' gives the catalog of '<root>/reports', made once per path and reused; '../x' is
// refused. The root catalog is made on first use.
std::shared_ptr<ProcedureCatalog> CurrentProcedureCatalog(const QString& definitions)
{
    static const QRegularExpression plainName(QStringLiteral(R"(^[A-Za-z0-9_]+$)"));
    if (!definitions.isEmpty() && !plainName.match(definitions).hasMatch())
        throw EDatabaseError(
            QStringLiteral("The definitions '%1' must name a folder beside the procedures.").arg(definitions));
    std::lock_guard lock(CatalogMutex);
    if (!Catalog)
        Catalog = std::make_shared<ProcedureCatalog>(QStringLiteral(":/db/sqlite"));
    if (definitions.isEmpty())
        return Catalog;
    const QString dir = Catalog->definitionDir() + u'/' + definitions;
    std::shared_ptr<ProcedureCatalog>& sub = SubCatalogs[dir];
    if (!sub)
        sub = std::make_shared<ProcedureCatalog>(dir);
    return sub;
}

// The same folder keeps the catalog and its cache; another gets an empty one, and sub-folder
// catalogs stay as they are.
void SetSqliteDefinitionDir(const QString& dir)
{
    std::lock_guard lock(CatalogMutex);
    if (!Catalog || Catalog->definitionDir() != dir)
        Catalog = std::make_shared<ProcedureCatalog>(dir);
}

}  // namespace db
