#include "platform/db/SqliteBackend.h"

#include "platform/db/ProcedureCatalog.h"
#include "platform/db/RowCursor.h"
#include "platform/db/SqliteCheckpointer.h"
#include "platform/db/SqliteFunctions.h"

#include "platform/ValidText.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace db {

namespace {

constexpr int MinimumBusyTimeoutMs = 5000;
// Pages in the log at which a commit asks for it to be copied back. SQLite's own mark is 1,000:
// smaller copies wait less for the disk each, and so does an ENTER that meets one.
constexpr int LogCopyPages = 250;
constexpr qsizetype MaxCachedTexts = 256;
constexpr int ReturnValueIndex = 0;  // "@RETURN_VALUE" leads every procedure's parameter list
const QString ReturnValueColumn = QStringLiteral("RETURN_VALUE");

using StatementPtr = std::unique_ptr<sqlite3_stmt, SqliteBackend::StatementFinalizer>;

// The text of each control statement, in the order of SqliteBackend::Control.
const char* const ControlStatements[] = {
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
    "SAVEPOINT zentoria_procedure",
    "RELEASE zentoria_procedure",
    "ROLLBACK TO zentoria_procedure",
    "PRAGMA synchronous=NORMAL",
    "PRAGMA synchronous=FULL",
};

// Set once, before the engine's first connection in the process. By default every page cache
// the engine makes starts with a block of 20 pages, and a statement makes one for each of its
// temporary tables: a product search with a dozen of them took some 1 MB of fresh memory at
// each run, handed back to the system when it ended and faulted in again at the next one (most
// of a search's time on a small catalogue). Pages are now taken one at a time, as used. Once
// another part of the process has started the engine, it keeps its settings.
void configureEngine()
{
    [[maybe_unused]] static const int configured = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
}

QString snippet(const char* sql, qsizetype bytes) { return StatementSnippet(QString::fromUtf8(sql, bytes)); }

TFieldType typeFromDeclaration(const char* declared)
{
    if (!declared)
        return TFieldType::Unknown;
    const QByteArray d = QByteArray(declared).toUpper();
    if (d.contains("MONEY"))
        return TFieldType::Currency;
    if (d.startsWith("BIT") || d.startsWith("BOOL"))
        return TFieldType::Boolean;
    if (d.contains("DATE") || d.contains("TIME"))
        return TFieldType::DateTime;
    if (d.contains("INT"))
        return TFieldType::Integer;
    if (d.contains("CHAR") || d.contains("TEXT") || d.contains("CLOB"))
        return TFieldType::String;
    if (d.contains("REAL") || d.contains("FLOA") || d.contains("DOUB") || d.contains("DEC") || d.contains("NUMERIC"))
        return TFieldType::Float;
    return TFieldType::Unknown;
}

// Texts are bound in the database's own encoding: bound as UTF-16, each was translated again by
// the engine, a tenth of the work of storing a receipt line. A lone surrogate (half an emoji cut
// off in a pasted name) would otherwise reach the file as some other character.
void bindText(sqlite3_stmt* statement, int index, const QString& text)
{
    // Most texts a till stores are ASCII (codes, numbers, cashiers): those are their own UTF-8
    // and hold no surrogate, so they go without a converted copy of their own.
    constexpr qsizetype ShortText = 256;
    if (text.size() <= ShortText) {
        std::array<char, ShortText> ascii;
        bool isAscii = true;
        for (qsizetype i = 0; i < text.size() && isAscii; ++i) {
            const char16_t u = text[i].unicode();
            isAscii = u < 0x80;
            ascii[size_t(i)] = char(u);
        }
        if (isAscii) {
            sqlite3_bind_text64(statement, index, ascii.data(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT,
                                SQLITE_UTF8);
            return;
        }
    }
    const QByteArray utf8 = ValidUnicode(text, "the database").toUtf8();
    sqlite3_bind_text64(statement, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Dates and times as text in the form the procedures compare; bytes as a blob; anything else
// as its text.
void bindOther(sqlite3_stmt* statement, int index, const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::QDateTime:
        bindText(statement, index, value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
        break;
    case QMetaType::QDate: bindText(statement, index, value.toDate().toString(QStringLiteral("yyyy-MM-dd"))); break;
    case QMetaType::QTime: bindText(statement, index, value.toTime().toString(QStringLiteral("HH:mm:ss.zzz"))); break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    default: bindText(statement, index, value.toString());
    }
}

// Whether a value is held, and of which type, read at once from the QVariant: asking it through
// its functions was a third of binding the value.
template <typename T> bool holds(const QVariant::Private& value)
{
    return value.typeInterface() == QMetaType::fromType<T>().iface();
}

void bindValue(sqlite3_stmt* statement, int index, const QVariant& value)
{
    // The types a call sets most, read as they are held. For these QVariant::isNull is the flag
    // that a value is held.
    if (const QVariant::Private& held = value.data_ptr(); !held.is_null) {
        if (holds<int>(held))
            return void(sqlite3_bind_int64(statement, index, held.get<int>()));
        if (holds<qlonglong>(held))
            return void(sqlite3_bind_int64(statement, index, held.get<qlonglong>()));
        if (holds<bool>(held))
            return void(sqlite3_bind_int64(statement, index, held.get<bool>() ? 1 : 0));
        if (holds<double>(held))
            return void(sqlite3_bind_double(statement, index, held.get<double>()));
        if (holds<QString>(held))
            return bindText(statement, index, held.get<QString>());
    }
    if (value.isNull()) {
        sqlite3_bind_null(statement, index);
        return;
    }
    switch (FieldTypeOf(value.metaType())) {
    case TFieldType::Currency:
        sqlite3_bind_double(statement, index, double(value.value<Currency>().raw()) / Currency::Scale);
        break;
    case TFieldType::String: bindText(statement, index, *static_cast<const QString*>(value.constData())); break;
    case TFieldType::Boolean:
    case TFieldType::Integer: sqlite3_bind_int64(statement, index, WholeNumberOf(value)); break;
    case TFieldType::Float: sqlite3_bind_double(statement, index, value.toDouble()); break;
    default: bindOther(statement, index, value);
    }
}

constexpr int ShortText = 64;

bool isShortAscii(const char* utf8, int bytes)
{
    return bytes <= ShortText && std::all_of(utf8, utf8 + bytes, [](char c) { return uchar(c) < 0x80; });
}

void widen(const char* ascii, int bytes, QChar* out)
{
    for (int i = 0; i < bytes; ++i)
        out[i] = QChar(char16_t(uchar(ascii[i])));
}

// A text column as UTF-16. Most texts a till reads are short and ASCII (codes, numbers, names
// without Turkish letters): those are widened as they are, without Qt's decoder, which cost more
// than reading the rest of a row.
QString textOf(const char* utf8, int bytes)
{
    if (isShortAscii(utf8, bytes)) {
        QString text(bytes, Qt::Uninitialized);
        widen(utf8, bytes, text.data());
        return text;
    }
    return QString::fromUtf8(utf8, bytes);
}

// The same for a text of a statement's first row, made in `kept`, the column's text of the run
// before as the statement keeps it: once nothing else holds that text any more, its buffer takes
// this one, and a copy is handed out. A call that reads one row made and freed a text each time.
QString keptTextOf(const char* utf8, int bytes, QString& kept)
{
    constexpr int KeptRoom = 16;
    if (!isShortAscii(utf8, bytes))
        return QString::fromUtf8(utf8, bytes);
    if (!kept.isDetached() || kept.capacity() < bytes) {
        kept = QString();
        kept.reserve(std::max(bytes, KeptRoom));
    }
    if (kept.size() != bytes)
        kept.resize(bytes);
    widen(utf8, bytes, kept.data());
    return kept;
}

// Hands `put` the column's value as the type it is held in (nothing for NULL, a date-time column's
// text as TCell::DateTimeText), for the caller to make its cell in place. The column is taken once
// as the engine's value: each sqlite3_column_* call looks the column up anew, and a text column
// took three of them. The value is only read here, on the connection's own thread, before the
// statement moves on. Made part of each row's loop: a report reads thousands of cells.
template <typename Put>
[[gnu::always_inline]] inline void readColumn(sqlite3_stmt* statement, int column, TFieldType type, Put&& put,
                                              QString* kept = nullptr)
{
    sqlite3_value* value = sqlite3_column_value(statement, column);
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: {
        const qint64 v = sqlite3_value_int64(value);
        return type == TFieldType::Boolean ? put(v != 0) : put(v);
    }
    case SQLITE_FLOAT: {
        const double v = sqlite3_value_double(value);
        return type == TFieldType::Boolean ? put(v != 0) : put(v);
    }
    case SQLITE_TEXT: {
        // The text first, then its length (and so for a blob): the engine's documented order, in
        // which the length is that of the text as handed out.
        const auto* utf8 = reinterpret_cast<const char*>(sqlite3_value_text(value));
        const int bytes = sqlite3_value_bytes(value);
        QString text = kept ? keptTextOf(utf8, bytes, *kept) : textOf(utf8, bytes);
        if (type == TFieldType::DateTime)
            return put(TCell::DateTimeText {std::move(text)});
        return put(std::move(text));
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
        return put(QVariant(QByteArray(bytes, sqlite3_value_bytes(value))));
    }
    default: return put();
    }
}

QVariant columnValue(sqlite3_stmt* statement, int column, TFieldType type)
{
    QVariant result;
    readColumn(statement, column, type,
               [&result](auto&&... value) { result = TCell(std::forward<decltype(value)>(value)...).value(); });
    return result;
}

// Another connection held a lock that the statement needed.
class BusyError : public EDatabaseError {
public:
    BusyError(const QString& message, QString doing)
        : EDatabaseError(message)
        , m_doing(std::move(doing))
    {
    }
    const QString& doing() const { return m_doing; }

private:
    QString m_doing;
};

// Leaves a cached statement ready for its next use, however the run ends. Its values stay bound
// until then: every run binds each of its parameters anew.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement)
        : m_statement(statement)
    {
    }
    ~ResetOnExit() { sqlite3_reset(m_statement); }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* m_statement;
};

// The name of a bind parameter as the parameter lists spell it ("@NAME" or "NAME" for ":NAME");
// empty for a nameless "?".
QString bindParameterName(sqlite3_stmt* statement, int index)
{
    QString name = QString::fromUtf8(sqlite3_bind_parameter_name(statement, index));
    if (name.startsWith(u':') || name.startsWith(u'$'))
        name.remove(0, 1);
    return name;
}

[[noreturn]] void undeclared(const QString& name, const QString& doing)
{
    throw EDatabaseError(QStringLiteral("Must declare the scalar variable \"%1\". (%2)")
                             .arg(name.isEmpty() ? QStringLiteral("?") : name, doing));
}

struct SchemaSection {
    int version;
    QByteArrayView sql;  // within the schema's text
};

// A line "-- VERSION n", spaces and case as they come: its version, or nothing.
std::optional<int> versionMarker(QByteArrayView line)
{
    line = line.trimmed();
    if (!line.startsWith("--"))
        return std::nullopt;
    line = line.sliced(2).trimmed();
    constexpr QByteArrayView Word = "VERSION";
    if (line.size() <= Word.size() || line.first(Word.size()).compare(Word, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const QByteArrayView number = line.sliced(Word.size());
    const QByteArrayView digits = number.trimmed();
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (digits.size() == number.size() || digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), isDigit))
        return std::nullopt;
    bool ok = false;
    const int version = digits.toInt(&ok);
    return ok ? std::optional<int>(version) : std::nullopt;
}

// The schema is read at every opening: it is cut into sections as bytes, without a copy.
std::vector<SchemaSection> schemaSections(QByteArrayView text, const QString& file)
{
    std::vector<SchemaSection> sections;
    qsizetype sectionStart = 0;
    const auto closeSection = [&](qsizetype end) {
        if (!sections.empty())
            sections.back().sql = text.sliced(sectionStart, end - sectionStart);
    };
    for (qsizetype lineStart = 0; lineStart < text.size();) {
        const qsizetype newline = text.indexOf('\n', lineStart);
        const qsizetype lineEnd = newline < 0 ? text.size() : newline + 1;
        if (const std::optional<int> version = versionMarker(text.sliced(lineStart, lineEnd - lineStart))) {
            if (!sections.empty() && *version <= sections.back().version)
                throw EDatabaseError(QStringLiteral("'%1': the versions must ascend (%2 after %3).")
                                         .arg(file)
                                         .arg(*version)
                                         .arg(sections.back().version));
            closeSection(lineStart);
            sections.push_back({*version, {}});
            sectionStart = lineEnd;
        }
        lineStart = lineEnd;
    }
    closeSection(text.size());
    return sections;
}

}  // namespace

struct SqliteBackend::Statement {
    StatementPtr handle;
    QString sql;
    std::shared_ptr<const TFieldIndex> columns;  // shared with every result set the statement fills
    // Shared with every result set the statement fills; Unknown: taken from the values.
    std::shared_ptr<const std::vector<TFieldType>> columnTypes;
    bool typesFromValues = false;  // a column's type is Unknown
    std::vector<int> bindTargets;  // procedure parameter of each bind parameter
    std::vector<int> outputTargets;  // procedure parameter of each column of an output statement
    // The texts of the first row of the last run, by column: their buffers take the next run's
    // once nothing else holds them (see keptTextOf).
    std::vector<QString> firstRowTexts;
    QStringList bindNames;  // text statements: the placeholder names, looked up per run
    bool isOutput = false;
};

struct SqliteBackend::Procedure {
    std::shared_ptr<const ProcedureDefinition> definition;
    std::vector<std::unique_ptr<Statement>> statements;  // prepared on first use
    // Learnt from the first run that got through: how many statements write, and which one
    // when only one does.
    bool shapeKnown = false;
    size_t writingStatements = 0;
    size_t writingStatement = 0;
};

namespace {

using Statement = SqliteBackend::Statement;

void describeColumns(Statement& statement, const QStringList& booleanColumns)
{
    sqlite3_stmt* handle = statement.handle.get();
    const int count = sqlite3_column_count(handle);
    QStringList names;
    std::vector<TFieldType> types;
    for (int c = 0; c < count; ++c) {
        const QString name = QString::fromUtf8(sqlite3_column_name(handle, c));
        names << name;
        types.push_back(booleanColumns.contains(name.toUpper())
                            ? TFieldType::Boolean
                            : typeFromDeclaration(sqlite3_column_decltype(handle, c)));
    }
    statement.typesFromValues = std::find(types.begin(), types.end(), TFieldType::Unknown) != types.end();
    statement.columns = std::make_shared<const TFieldIndex>(std::move(names));
    statement.columnTypes = std::make_shared<const std::vector<TFieldType>>(std::move(types));
}

// A statement whose columns are all "RETURN_VALUE" or "@<output parameter>" sets those values
// instead of being a result set.
void markOutputStatement(Statement& statement, const ProcedureDefinition& definition)
{
    std::vector<int> targets;
    for (const QString& column : statement.columns->names()) {
        if (column.compare(ReturnValueColumn, Qt::CaseInsensitive) == 0) {
            targets.push_back(ReturnValueIndex);
            continue;
        }
        const TParameter* output = column.startsWith(u'@') ? definition.parameters.findParam(column) : nullptr;
        if (!output || output->direction() != TParamDirection::InputOutput)
            return;
        targets.push_back(int(output - &definition.parameters[0]));
    }
    statement.isOutput = !targets.empty();
    statement.outputTargets = std::move(targets);
}

// Makes a column's value in place over a new row's null cell, which holds nothing to let go of.
auto cellMaker(TCell* cell)
{
    return [cell](auto&&... value) { new (cell) TCell(std::forward<decltype(value)>(value)...); };
}

// The first row of a run: its texts are made in the buffers of the run before's, as the
// statement keeps them (see keptTextOf). Kept apart from the loop of the other rows, through
// which the thousands of cells of a report go as before.
[[gnu::noinline]] void readFirstRow(sqlite3_stmt* handle, Statement& statement, TRecordSet& set)
{
    const std::vector<TFieldType>& types = *statement.columnTypes;
    TCell* cells = set.appendRow(int(types.size()));
    statement.firstRowTexts.resize(types.size());
    for (size_t c = 0; c < types.size(); ++c)
        readColumn(handle, int(c), types[c], cellMaker(&cells[c]), &statement.firstRowTexts[c]);
}

// The row's values made in place among the set's cells.
void readRow(sqlite3_stmt* handle, Statement& statement, TRecordSet& set)
{
    if (set.isEmpty())
        return readFirstRow(handle, statement, set);
    const std::vector<TFieldType>& types = *statement.columnTypes;
    TCell* cells = set.appendRow(int(types.size()));
    for (size_t c = 0; c < types.size(); ++c)
        readColumn(handle, int(c), types[c], cellMaker(&cells[c]));
}

TFieldType typeOfCell(const TCell& cell)
{
    switch (cell.kind()) {
    case TCell::Kind::Integer: return TFieldType::Integer;
    case TCell::Kind::Float: return TFieldType::Float;
    case TCell::Kind::Boolean: return TFieldType::Boolean;
    case TCell::Kind::Text: return TFieldType::String;
    case TCell::Kind::DateTimeText: return FieldTypeOf(cell.value().metaType());
    case TCell::Kind::Other: return FieldTypeOf(cell.other().metaType());
    case TCell::Kind::Null: break;
    }
    return TFieldType::Unknown;
}

// Columns without a declared type (expressions) take the type of their first value; `firstRow`:
// the first row not looked at yet. Only for a statement with such a column (typesFromValues).
void typeFromValues(TRecordSet& set, int firstRow)
{
    for (size_t c = 0; c < set.fieldTypes().size(); ++c) {
        for (int r = firstRow; set.fieldTypes()[c] == TFieldType::Unknown && r < set.rowCount(); ++r)
            set.setFieldType(c, typeOfCell(set.cell(r, int(c))));
    }
}

// The result set of a statement that returns rows, made in place among the sets of its run: its
// rows are read into it as they come. Null for a statement whose rows are not kept.
TRecordSet* startSet(TRecordSets* sets, const Statement& statement)
{
    if (!sets || statement.columns->names().isEmpty())
        return nullptr;
    return &sets->emplace_back(statement.columns, statement.columnTypes);
}

}  // namespace

SqliteBackend::CallValues::CallValues(const ProcedureDefinition& definition, const TParameters& params)
    : m_declared(&definition.parameters)
{
    const TParameters& declared = definition.parameters;
    if (params.declaredAs(declared)) {
        m_given = &params;
        return;
    }
    m_gathered.resize(declared.count());
    const bool sameLayout = params.count() == declared.count();
    bool allMatched = sameLayout;
    for (int j = 1; j < declared.count(); ++j) {
        const TParameter* given = sameLayout && params[j].name() == declared[j].name() ? &params[j] : nullptr;
        if (!given) {
            allMatched = false;
            given = params.findParam(declared[j].name());
        }
        m_gathered[j] = given && given->isSet() ? &given->value() : &declared[j].defaultValue();
    }
    if (!allMatched) {
        for (const TParameter& given : params) {
            if (given.isSet() && given.direction() != TParamDirection::ReturnValue && !declared.findParam(given.name()))
                throw EDatabaseError(
                    QStringLiteral("%1 is not a parameter for procedure %2.").arg(given.name(), definition.name));
        }
    }
}

namespace {

// The declared parameters holding the values of a call, for a body written in C++.
TParameters nativeValues(const ProcedureDefinition& definition, const SqliteBackend::CallValues& values)
{
    TParameters filled = definition.parameters;
    for (int j = 1; j < filled.count(); ++j)
        filled[j].setValue(values[j]);
    return filled;
}

}  // namespace

void SqliteBackend::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SqliteBackend::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteBackend::SqliteBackend(QString file, int connectionTimeoutSeconds, QString definitions)
    : m_file(std::move(file))
    , m_busyTimeoutMs(std::max(MinimumBusyTimeoutMs, connectionTimeoutSeconds * 1000))
    , m_definitions(std::move(definitions))
{
}

SqliteBackend::~SqliteBackend() { close(); }

void SqliteBackend::open()
{
    if (m_db)
        return;
    const QFileInfo info(m_file);
    if (!info.absoluteDir().exists())
        throw EDatabaseError(QStringLiteral("Cannot open the database '%1': the folder '%2' does not exist.")
                                 .arg(m_file, info.absolutePath()));
    configureEngine();
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(m_file).constData(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    DatabasePtr db(raw);
    if (rc != SQLITE_OK)
        throw EDatabaseError(
            QStringLiteral("Cannot open the database '%1': %2")
                .arg(m_file, raw ? QString::fromUtf8(sqlite3_errmsg(raw)) : QStringLiteral("out of memory")));
    m_db = std::move(db);
    try {
        configure();
        prepareSharedFile();
    } catch (...) {
        close();
        throw;
    }
}

void SqliteBackend::setSessionContext(const QString& key, const QVariant& value) { m_session.insert(key, value); }

void SqliteBackend::configure()
{
    sqlite3_extended_result_codes(m_db.get(), 1);
    sqlite3_busy_timeout(m_db.get(), m_busyTimeoutMs);
    if (sqlite3_db_readonly(m_db.get(), "main") == 1)
        throw EDatabaseError(
            QStringLiteral("Cannot open the database '%1' for writing: the file is read-only.").arg(m_file));
    exec("PRAGMA foreign_keys=ON", QStringLiteral("opening '%1'").arg(m_file));
    // Stated rather than left to how the engine was built: every commit waits for the disk.
    exec("PRAGMA synchronous=FULL", QStringLiteral("opening '%1'").arg(m_file));
    RegisterSqliteFunctions(m_db.get());
    RegisterSessionContext(m_db.get(), &m_session);
    m_catalog = CurrentProcedureCatalog(m_definitions);
}

// Tills that open a new file at the same moment lock it in turn, and some of those locks SQLite
// does not wait for: switching the journal to WAL needs the file to itself and answers "busy" at
// once while another connection reads it. Both steps may run again (the mode is set or not, a
// schema section is checked inside its own transaction), so they are retried until the busy
// time-out is used up.
void SqliteBackend::prepareSharedFile()
{
    constexpr int LongestPauseMs = 50;
    QElapsedTimer waited;
    waited.start();
    int pauseMs = 1;
    for (int attempt = 1;; ++attempt) {
        try {
            exec("PRAGMA journal_mode=WAL", QStringLiteral("switching '%1' to the WAL journal").arg(m_file));
            upgradeSchema();
            m_wal = walJournal();
            if (m_wal)
                copyLogBeside();
            return;
        } catch (const BusyError& e) {
            if (waited.elapsed() >= m_busyTimeoutMs)
                throw EDatabaseError(QStringLiteral("Cannot open the database '%1': other connections kept it locked "
                                                    "for %2 ms, as long as opening may wait (attempts: %3; the last "
                                                    "failed %4).")
                                         .arg(m_file)
                                         .arg(waited.elapsed())
                                         .arg(attempt)
                                         .arg(e.doing()));
            sqlite3_sleep(pauseMs);
            pauseMs = std::min(pauseMs * 2, LongestPauseMs);
        }
    }
}

void SqliteBackend::upgradeSchema()
{
    // Without its schema a new file would open empty and fail later at every procedure, far from
    // the cause.
    QFile file(m_catalog->definitionDir() + QStringLiteral("/schema.sql"));
    if (!file.exists())
        throw EDatabaseError(QStringLiteral("Cannot open the database '%1': the definition folder '%2' has no "
                                            "'schema.sql'.")
                                 .arg(m_file, m_catalog->definitionDir()));
    if (!file.open(QIODevice::ReadOnly))
        throw EDatabaseError(QStringLiteral("Cannot read the schema '%1'.").arg(file.fileName()));
    const int current = userVersion();
    // Mapped where it can be (a file, or a resource kept uncompressed), read where it cannot.
    const uchar* mapped = file.map(0, file.size());
    const QByteArray read = mapped ? QByteArray() : file.readAll();
    const QByteArrayView text = mapped ? QByteArrayView(mapped, file.size()) : QByteArrayView(read);
    for (const SchemaSection& section : schemaSections(text, file.fileName())) {
        if (section.version > current)
            runSchemaSection(section.version, section.sql);
    }
}

// One section in one write transaction. The version is read again inside it, so a till that
// opens the file at the same moment as another does not run a section twice.
void SqliteBackend::runSchemaSection(int version, QByteArrayView sql)
{
    const QString doing = QStringLiteral("upgrading '%1' to schema version %2").arg(m_file).arg(version);
    exec("BEGIN IMMEDIATE", doing);
    try {
        if (userVersion() < version) {
            runScriptIn(sql.toByteArray(), doing);
            exec(QStringLiteral("PRAGMA user_version = %1").arg(version).toUtf8().constData(), doing);
        }
        exec("COMMIT", doing);
    } catch (...) {
        sqlite3_exec(m_db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

int SqliteBackend::userVersion()
{
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(m_db.get(), "PRAGMA user_version", -1, &raw, nullptr) != SQLITE_OK)
        fail(QStringLiteral("reading the schema version of '%1'").arg(m_file));
    const StatementPtr statement(raw);
    if (sqlite3_step(statement.get()) != SQLITE_ROW)
        fail(QStringLiteral("reading the schema version of '%1'").arg(m_file));
    return sqlite3_column_int(statement.get(), 0);
}

// A file on a share that cannot hold the WAL index stays in its rollback journal.
bool SqliteBackend::walJournal()
{
    sqlite3_stmt* raw = nullptr;
    const QString doing = QStringLiteral("reading the journal mode of '%1'").arg(m_file);
    if (sqlite3_prepare_v2(m_db.get(), "PRAGMA journal_mode", -1, &raw, nullptr) != SQLITE_OK)
        fail(doing);
    const StatementPtr statement(raw);
    if (sqlite3_step(statement.get()) != SQLITE_ROW)
        fail(doing);
    return qstricmp(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0)), "wal") == 0;
}

// SQLite's own copy of the log runs in the commit that passes the mark; this one is asked for
// there and runs on the checkpointer's thread.
void SqliteBackend::copyLogBeside()
{
    m_checkpointer = std::make_unique<SqliteCheckpointer>(m_file);
    sqlite3_wal_hook(
        m_db.get(),
        [](void* checkpointer, sqlite3*, const char*, int pages) {
            if (pages >= LogCopyPages)
                static_cast<SqliteCheckpointer*>(checkpointer)->request();
            return SQLITE_OK;
        },
        m_checkpointer.get());
}

void SqliteBackend::close()
{
    m_checkpointer.reset();
    m_reader.reset();
    m_lastProcedure = nullptr;
    m_lastName.clear();
    m_procedures.clear();
    m_textStatements.clear();
    m_rewrites.clear();
    for (auto& statement : m_controls)
        statement.reset();
    m_db.reset();
    m_userTransaction = false;
    m_durability = TDurability::PowerCut;
    m_wal = false;
}

bool SqliteBackend::connected() const { return m_db != nullptr; }

void SqliteBackend::setBusyTimeout(int milliseconds)
{
    m_busyTimeoutMs = milliseconds;
    if (m_db)
        sqlite3_busy_timeout(m_db.get(), milliseconds);
}

void SqliteBackend::exec(const char* sql, const QString& doing)
{
    if (sqlite3_exec(m_db.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(doing);
}

bool SqliteBackend::control(Control statement)
{
    static_assert(std::size(ControlStatements) == ControlCount);
    auto& prepared = m_controls[size_t(statement)];
    if (!prepared) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(m_db.get(), ControlStatements[size_t(statement)], -1, SQLITE_PREPARE_PERSISTENT, &raw,
                               nullptr)
            != SQLITE_OK)
            return false;
        prepared.reset(raw);
    }
    const bool done = sqlite3_step(prepared.get()) == SQLITE_DONE;
    sqlite3_reset(prepared.get());
    return done;
}

QString SqliteBackend::engineMessage() const
{
    const int code = sqlite3_extended_errcode(m_db.get()) & 0xff;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        return QStringLiteral("The database '%1' is locked by another connection; gave up after %2 ms.")
            .arg(m_file)
            .arg(m_busyTimeoutMs);
    if (code == SQLITE_NOTADB)
        return QStringLiteral("The file is not a database.");
    return QString::fromUtf8(sqlite3_errmsg(m_db.get()));
}

void SqliteBackend::fail(const QString& doing) const
{
    const QString message = engineMessage() + QStringLiteral(" (") + doing + u')';
    const int code = sqlite3_extended_errcode(m_db.get()) & 0xff;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        throw BusyError(message, doing);
    throw EDatabaseError(message);
}

// --- transactions ---------------------------------------------------------------------------

bool SqliteBackend::inTransaction() const { return m_userTransaction && m_db && !sqlite3_get_autocommit(m_db.get()); }

// In WAL a commit appends to the log; at synchronous FULL it then waits for the disk, at NORMAL
// the log reaches the disk only at checkpoints. A commit at NORMAL outlasts the program's end,
// as the system still writes what it was given, and a power cut can take it back but cannot
// break the file. In a rollback journal NORMAL is not safe from a broken file, so there every
// commit stays FULL. The level cannot change inside a transaction: it is set before BEGIN and
// back to FULL once the transaction has ended.
void SqliteBackend::setDurability(TDurability durability)
{
    const TDurability wanted = m_wal ? durability : TDurability::PowerCut;
    if (wanted == m_durability)
        return;
    if (!control(wanted == TDurability::ProgramEnd ? Control::SyncNormal : Control::SyncFull))
        fail(QStringLiteral("setting how commits reach the disk"));
    m_durability = wanted;
}

void SqliteBackend::beginTrans(TDurability durability)
{
    if (inTransaction())
        throw EDatabaseError(QStringLiteral("A transaction is already active; transactions do not nest."));
    setDurability(durability);
    try {
        if (!control(Control::Begin))
            fail(QStringLiteral("starting a transaction"));
    } catch (...) {
        setDurability(TDurability::PowerCut);
        throw;
    }
    m_userTransaction = true;
}

void SqliteBackend::commitTrans()
{
    if (!inTransaction()) {
        m_userTransaction = false;
        throw EDatabaseError(QStringLiteral("No transaction is active to commit."));
    }
    if (!control(Control::Commit))
        fail(QStringLiteral("committing a transaction"));
    m_userTransaction = false;
    setDurability(TDurability::PowerCut);
}

void SqliteBackend::rollbackTrans()
{
    if (!m_userTransaction)
        throw EDatabaseError(QStringLiteral("No transaction is active to roll back."));
    m_userTransaction = false;
    // The engine may have rolled back already (a full disk, for one); then nothing is left to do.
    if (!sqlite3_get_autocommit(m_db.get()) && !control(Control::Rollback))
        fail(QStringLiteral("rolling back a transaction"));
    setDurability(TDurability::PowerCut);
}

// --- scripts --------------------------------------------------------------------------------

void SqliteBackend::runScriptIn(const QByteArray& script, const QString& doing)
{
    const char* next = script.constData();
    const char* const end = next + script.size();
    while (next < end) {
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(m_db.get(), next, int(end - next), &raw, &tail) != SQLITE_OK)
            fail(doing + QStringLiteral(", statement: ") + snippet(next, std::min<qsizetype>(end - next, 400)));
        const StatementPtr statement(raw);
        const QString text = snippet(next, tail - next);
        next = tail;
        if (!statement)
            continue;
        int rc = SQLITE_ROW;
        while (rc == SQLITE_ROW)
            rc = sqlite3_step(statement.get());
        if (rc != SQLITE_DONE)
            fail(doing + QStringLiteral(", statement: ") + text);
    }
}

void SqliteBackend::runScript(const QString& script) { runScriptIn(script.toUtf8(), QStringLiteral("script")); }

// --- procedures -----------------------------------------------------------------------------

// A call names its procedure twice, to read its parameters and to run it: the second time it is
// the procedure named last, found without hashing the name.
SqliteBackend::Procedure& SqliteBackend::procedure(const QString& name)
{
    // A call names its procedure with a literal, the same text every time: the same characters
    // need no comparing.
    if (m_lastProcedure && name.size() == m_lastName.size()
        && (name.constData() == m_lastName.constData() || name == m_lastName))
        return *m_lastProcedure;
    const auto found = m_procedures.constFind(name);
    if (found != m_procedures.cend())
        return remember(name, *found.value());
    const std::shared_ptr<const ProcedureDefinition> definition = m_catalog->find(name);
    std::shared_ptr<Procedure> shared;
    for (const auto& known : std::as_const(m_procedures)) {
        if (known->definition == definition)
            shared = known;
    }
    if (!shared) {
        shared = std::make_shared<Procedure>();
        shared->definition = definition;
        shared->statements.resize(definition->statements.size());
    }
    m_procedures.insert(name, shared);
    return remember(name, *shared);
}

SqliteBackend::Procedure& SqliteBackend::remember(const QString& name, Procedure& proc)
{
    m_lastName = name;
    m_lastProcedure = &proc;
    return proc;
}

const TParameters& SqliteBackend::describeProcedure(const QString& name)
{
    return procedure(name).definition->parameters;
}

SqliteBackend::Statement& SqliteBackend::procedureStatement(Procedure& proc, size_t index)
{
    std::unique_ptr<Statement>& slot = proc.statements[index];
    if (slot)
        return *slot;
    const ProcedureDefinition& definition = *proc.definition;
    const QByteArray& sql = definition.statements[index];
    auto statement = std::make_unique<Statement>();
    statement->sql = QString::fromUtf8(sql);
    const QString doing
        = QStringLiteral("procedure %1, statement: %2").arg(definition.name, StatementSnippet(statement->sql));
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(m_db.get(), sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw, nullptr)
        != SQLITE_OK)
        fail(doing);
    statement->handle.reset(raw);
    if (raw) {
        describeColumns(*statement, {});
        for (int k = 1; k <= sqlite3_bind_parameter_count(raw); ++k) {
            const QString name = bindParameterName(raw, k);
            const TParameter* declared = name.isEmpty() ? nullptr : definition.parameters.findParam(name);
            if (!declared || declared->direction() == TParamDirection::ReturnValue)
                undeclared(name, doing);
            statement->bindTargets.push_back(int(declared - &definition.parameters[0]));
        }
        markOutputStatement(*statement, definition);
    }
    slot = std::move(statement);
    return *slot;
}

// How a procedure's body is kept atomic: a body of several statements that writes more than once
// runs in its own transaction outside one, in a savepoint inside the caller's. BEGIN IMMEDIATE
// takes the write lock up front, so a body that writes after reading cannot fail half-way on
// another till's lock. A body whose only write is one statement needs no savepoint inside the
// caller's transaction, as a statement is atomic by itself: opening and releasing a savepoint
// around every line was a good part of storing a receipt. Should a read after that write fail,
// the caller's transaction is rolled back whole, never left with half a call.
SqliteBackend::Wrapping SqliteBackend::wrapping(const Procedure& proc) const
{
    const bool autocommit = sqlite3_get_autocommit(m_db.get()) != 0;
    if (proc.definition->native)
        return autocommit ? Wrapping::OwnTransaction : Wrapping::Savepoint;
    if (proc.statements.size() <= 1 || (proc.shapeKnown && proc.writingStatements == 0))
        return Wrapping::None;
    if (autocommit)
        return Wrapping::OwnTransaction;
    return proc.shapeKnown && proc.writingStatements == 1 ? Wrapping::CallersTransaction : Wrapping::Savepoint;
}

QVariant SqliteBackend::runProcedure(const QString& name, TParameters& params, TRecordSets* sets)
{
    Procedure& proc = procedure(name);
    const CallValues values(*proc.definition, params);
    QVariant returnValue;
    // A body of one statement, atomic by itself, runs without a wrapping or a shape to learn.
    if (proc.statements.size() == 1 && !proc.definition->native) {
        if (Statement& statement = procedureStatement(proc, 0); statement.handle)
            runProcedureStatement(proc, statement, values, params, sets, returnValue);
        return returnValue;
    }
    const Wrapping wrap = wrapping(proc);
    const auto failWrapping = [&] { fail(QStringLiteral("procedure %1").arg(proc.definition->name)); };
    if ((wrap == Wrapping::OwnTransaction && !control(Control::Begin))
        || (wrap == Wrapping::Savepoint && !control(Control::Savepoint)))
        failWrapping();
    size_t statementsRun = 0;
    try {
        if (proc.definition->native)
            proc.definition->native(*this, nativeValues(*proc.definition, values));
        else
            runProcedureBody(proc, values, params, sets, returnValue, statementsRun);
        if ((wrap == Wrapping::OwnTransaction && !control(Control::Commit))
            || (wrap == Wrapping::Savepoint && !control(Control::Release)))
            failWrapping();
    } catch (...) {
        if (wrap == Wrapping::OwnTransaction)
            control(Control::Rollback);
        else if (wrap == Wrapping::Savepoint && control(Control::RollbackToSavepoint))
            control(Control::Release);
        else if (wrap == Wrapping::CallersTransaction && statementsRun > proc.writingStatement)
            control(Control::Rollback);
        throw;
    }
    if (!proc.shapeKnown) {
        for (size_t i = 0; i < proc.statements.size(); ++i) {
            const Statement* statement = proc.statements[i].get();
            if (statement && statement->handle && !sqlite3_stmt_readonly(statement->handle.get())) {
                ++proc.writingStatements;
                proc.writingStatement = i;
            }
        }
        proc.shapeKnown = true;
    }
    return returnValue;
}

void SqliteBackend::runProcedureBody(Procedure& proc, const CallValues& values, TParameters& params, TRecordSets* sets,
                                     QVariant& returnValue, size_t& statementsRun)
{
    for (size_t i = 0; i < proc.statements.size(); ++i) {
        Statement& statement = procedureStatement(proc, i);
        if (statement.handle)
            runProcedureStatement(proc, statement, values, params, sets, returnValue);
        statementsRun = i + 1;
    }
}

void SqliteBackend::runProcedureStatement(const Procedure& proc, Statement& statement, const CallValues& values,
                                          TParameters& params, TRecordSets* sets, QVariant& returnValue)
{
    sqlite3_stmt* handle = statement.handle.get();
    const ResetOnExit reset(handle);
    for (size_t k = 0; k < statement.bindTargets.size(); ++k)
        bindValue(handle, int(k) + 1, values[statement.bindTargets[k]]);
    TRecordSet* set = statement.isOutput ? nullptr : startSet(sets, statement);
    int rc = sqlite3_step(handle);
    if (statement.isOutput && rc == SQLITE_ROW) {
        const TParameters& declared = proc.definition->parameters;
        for (size_t c = 0; c < statement.outputTargets.size(); ++c) {
            const TParameter& target = declared[statement.outputTargets[c]];
            const QVariant value = columnValue(handle, int(c), target.dataType());
            if (statement.outputTargets[c] == ReturnValueIndex)
                returnValue = value;
            if (TParameter* given = params.findParam(target.name()))
                given->setValue(value);
        }
    }
    for (; rc == SQLITE_ROW; rc = sqlite3_step(handle)) {
        if (set)
            readRow(handle, statement, *set);
    }
    if (rc != SQLITE_DONE)
        fail(QStringLiteral("procedure %1, statement: %2").arg(proc.definition->name, StatementSnippet(statement.sql)));
    if (set && statement.typesFromValues)
        typeFromValues(*set, 0);
}

// --- text statements ------------------------------------------------------------------------

SqliteBackend::Rewrite SqliteBackend::rewritten(const QString& sql)
{
    Rewrite statements = m_rewrites.value(sql);
    if (statements)
        return statements;
    try {
        statements = std::make_shared<const std::vector<RewrittenStatement>>(RewriteTSql(sql));
    } catch (const EDatabaseError& e) {
        throw EDatabaseError(e.message() + QStringLiteral(" (statement: ") + StatementSnippet(sql) + u')');
    }
    if (m_rewrites.size() >= MaxCachedTexts)
        m_rewrites.clear();
    m_rewrites.insert(sql, statements);
    return statements;
}

std::shared_ptr<SqliteBackend::Statement> SqliteBackend::textStatement(const RewrittenStatement& rewrittenStatement)
{
    const auto found = m_textStatements.constFind(rewrittenStatement.sql);
    if (found != m_textStatements.cend())
        return found.value();
    auto statement = std::make_shared<Statement>();
    statement->sql = rewrittenStatement.sql;
    const QByteArray sql = rewrittenStatement.sql.toUtf8();
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(m_db.get(), sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw, nullptr)
        != SQLITE_OK)
        fail(QStringLiteral("statement: ") + StatementSnippet(statement->sql));
    statement->handle.reset(raw);
    if (raw) {
        describeColumns(*statement, rewrittenStatement.booleanColumns);
        for (int k = 1; k <= sqlite3_bind_parameter_count(raw); ++k)
            statement->bindNames << bindParameterName(raw, k);
    }
    if (m_textStatements.size() >= MaxCachedTexts)
        m_textStatements.clear();
    m_textStatements.insert(rewrittenStatement.sql, statement);
    return statement;
}

TRecordSets SqliteBackend::runStatement(const QString& sql, const TParameters& params, bool wantRows)
{
    const Rewrite batch = rewritten(sql);  // held: running may evict it from the cache
    TRecordSets sets;
    for (const RewrittenStatement& r : *batch) {
        const std::shared_ptr<Statement> statement = textStatement(r);
        sqlite3_stmt* handle = statement->handle.get();
        if (!handle)
            continue;
        const auto doing = [&] { return QStringLiteral("statement: ") + StatementSnippet(r.sql); };
        const ResetOnExit reset(handle);
        for (int k = 0; k < statement->bindNames.size(); ++k) {
            const QString& name = statement->bindNames[k];
            const TParameter* given = name.isEmpty() ? nullptr : params.findParam(name);
            if (!given)
                undeclared(name, doing());
            bindValue(handle, k + 1, given->value());
        }
        TRecordSet* set = startSet(wantRows ? &sets : nullptr, *statement);
        int rc = sqlite3_step(handle);
        for (; rc == SQLITE_ROW; rc = sqlite3_step(handle)) {
            if (set)
                readRow(handle, *statement, *set);
        }
        if (rc != SQLITE_DONE)
            fail(doing());
        if (set && statement->typesFromValues)
            typeFromValues(*set, 0);
    }
    return sets;
}

// --- cursors ------------------------------------------------------------------------------

// The connection the cursors read on, with the statements of finished cursors kept for the next
// search: preparing a list's statement costs about a millisecond.
struct SqliteBackend::Reader {
    DatabasePtr db;  // declared first: closed after the statements
    std::map<QString, std::vector<StatementPtr>> idle;  // by SQL text

    static constexpr size_t IdlePerStatement = 2;

    StatementPtr take(const QString& sql)
    {
        std::vector<StatementPtr>& kept = idle[sql];
        if (kept.empty())
            return StatementPtr();
        StatementPtr handle = std::move(kept.back());
        kept.pop_back();
        return handle;
    }

    void keep(const QString& sql, StatementPtr handle)
    {
        sqlite3_reset(handle.get());
        sqlite3_clear_bindings(handle.get());
        std::vector<StatementPtr>& kept = idle[sql];
        if (kept.size() < IdlePerStatement)
            kept.push_back(std::move(handle));
    }
};

namespace {

// A procedure's statement stepped a batch of rows at a time on the cursors' connection.
class SqliteCursor final : public IRowCursor {
public:
    SqliteCursor(std::shared_ptr<SqliteBackend::Reader> reader, StatementPtr handle, const Statement& described)
        : m_reader(std::move(reader))
    {
        m_statement.handle = std::move(handle);
        m_statement.sql = described.sql;
        m_statement.columns = described.columns;
        m_statement.columnTypes = described.columnTypes;
        m_statement.typesFromValues = described.typesFromValues;
    }
    ~SqliteCursor() override { finish(); }
    SqliteCursor(const SqliteCursor&) = delete;
    SqliteCursor& operator=(const SqliteCursor&) = delete;

    bool fetch(TRecordSet& set, int count) override
    {
        if (set.fieldNames.isEmpty()) {
            set.setFieldNames(m_statement.columns);
            set.setFieldTypes(m_statement.columnTypes);
        }
        if (!m_statement.handle)
            return false;
        const int firstRow = set.rowCount();
        int rc = SQLITE_ROW;
        for (int n = 0; n < count && (rc = sqlite3_step(m_statement.handle.get())) == SQLITE_ROW; ++n)
            readRow(m_statement.handle.get(), m_statement, set);
        if (m_statement.typesFromValues)
            typeFromValues(set, firstRow);
        if (rc == SQLITE_ROW)
            return true;
        const QString message = rc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(m_reader->db.get()));
        finish();
        if (rc != SQLITE_DONE)
            throw EDatabaseError(message + QStringLiteral(" (statement: ") + StatementSnippet(m_statement.sql) + u')');
        return false;
    }

private:
    // Hands the statement back, reset: that lets go of the snapshot of the file it read.
    void finish()
    {
        if (m_statement.handle)
            m_reader->keep(m_statement.sql, std::move(m_statement.handle));
        m_reader.reset();
    }

    std::shared_ptr<SqliteBackend::Reader> m_reader;
    Statement m_statement;
};

}  // namespace

std::shared_ptr<SqliteBackend::Reader> SqliteBackend::reader()
{
    if (m_reader)
        return m_reader;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(m_file).constData(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    auto opened = std::make_shared<Reader>();
    opened->db.reset(raw);
    const QString doing = QStringLiteral("opening '%1' for reading").arg(m_file);
    if (rc != SQLITE_OK)
        throw EDatabaseError((raw ? QString::fromUtf8(sqlite3_errmsg(raw)) : QStringLiteral("out of memory"))
                             + QStringLiteral(" (") + doing + u')');
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, m_busyTimeoutMs);
    // Lists read the file through the memory map: a search touches thousands of index pages, and
    // reading each through a system call cost as much as the search itself.
    if (sqlite3_exec(raw, "PRAGMA query_only=ON; PRAGMA mmap_size=1073741824", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw EDatabaseError(QString::fromUtf8(sqlite3_errmsg(raw)) + QStringLiteral(" (") + doing + u')');
    RegisterSqliteFunctions(raw);
    m_reader = std::move(opened);
    return m_reader;
}

std::unique_ptr<IRowCursor> SqliteBackend::openProcedureCursor(const QString& name, TParameters& params)
{
    Procedure& proc = procedure(name);
    const CallValues values(*proc.definition, params);
    // Inside a transaction only this connection sees what it wrote; a database without a file
    // (":memory:") has no other connection at all.
    const char* file = sqlite3_db_filename(m_db.get(), "main");
    if (proc.statements.size() != 1 || !sqlite3_get_autocommit(m_db.get()) || !file || !*file)
        return IBackend::openProcedureCursor(name, params);
    const Statement& described = procedureStatement(proc, 0);
    if (!described.handle || described.isOutput || !sqlite3_stmt_readonly(described.handle.get()))
        return IBackend::openProcedureCursor(name, params);

    const std::shared_ptr<Reader> shared = reader();
    StatementPtr handle = shared->take(described.sql);
    if (!handle) {
        const QByteArray sql = described.sql.toUtf8();
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v3(shared->db.get(), sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                          &raw, nullptr);
        handle.reset(raw);
        // What only the main connection knows (its temporary tables) is read there, whole.
        if (rc != SQLITE_OK || !raw)
            return IBackend::openProcedureCursor(name, params);
    }
    for (size_t k = 0; k < described.bindTargets.size(); ++k)
        bindValue(handle.get(), int(k) + 1, values[described.bindTargets[k]]);
    return std::make_unique<SqliteCursor>(shared, std::move(handle), described);
}

}  // namespace db
