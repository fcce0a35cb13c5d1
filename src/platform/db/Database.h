#pragma once
// ADO-like database layer: one connection class for the branch and head-office databases,
// stored procedures called by name with "@NAME" parameters, text statements, in-memory
// result sets read field by field. The backend (embedded SQLite or SQL Server over ODBC)
// is chosen by the connection string.
//
// Errors are raised as EDatabaseError, like the data-access layer the callers were written
// for: a caller that saves in a transaction catches, rolls back and reports.

#include "platform/Currency.h"

#include <QAnyStringView>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVariant>

#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace db {

class EDatabaseError : public std::runtime_error {
public:
    explicit EDatabaseError(const QString& message);
    QString message() const;
};

// Where the embedded database reads "schema.sql" and "procedures/<NAME>.sql" from; the program
// passes ":/db/sqlite" (its resources), tests may pass a folder of their own. Process-wide;
// connections opened later use it.
void SetSqliteDefinitionDir(const QString& dir);

// The command time-out of a procedure or query that sets none, in seconds, as the data-access
// layer has it; a connection's own statements take the connection's.
inline constexpr int DefaultCommandTimeout = 30;

// Declared type of a parameter or column, as far as the callers care.
enum class TFieldType { Unknown, String, Integer, Boolean, Float, Currency, DateTime };

// A procedure's OUTPUT parameters are reported as InputOutput, as the server reports them.
enum class TParamDirection { Input, InputOutput, Output, ReturnValue };

template <typename T>
concept PlainValue
    = !std::is_same_v<
          std::decay_t<T>,
          QVariant> && !std::is_same_v<std::decay_t<T>, Currency> && std::is_constructible_v<QVariant, const T&>;

// What a procedure declares of one parameter, the same for every call of it.
struct TParameterDeclaration {
    QString name;
    TFieldType type = TFieldType::Unknown;
    TParamDirection direction = TParamDirection::Input;
    QVariant defaultValue;
};

// Lets only a parameter list make the parameters that share its declarations.
class TParameterListKey {
    friend class TParameters;
    TParameterListKey() = default;
};

class TParameter {
public:
    TParameter();
    TParameter(QString name, TFieldType type, TParamDirection direction, QVariant defaultValue);
    // A copy, or what is moved out of a parameter list, holds its declaration itself: it may
    // outlive the list.
    TParameter(const TParameter& other);
    TParameter(TParameter&& other);
    TParameter& operator=(const TParameter& other);
    TParameter& operator=(TParameter&& other);
    ~TParameter()
    {
        if (m_set)
            dropValue();
        if (m_ownsDeclaration)
            dropDeclaration();
    }
    // An unset parameter of a list, declared in the list's table.
    TParameter(TParameterListKey, const TParameterDeclaration* declaration) noexcept
        : m_declaration(declaration)
    {
    }

    const QString& name() const { return m_declaration->name; }
    TFieldType dataType() const { return m_declaration->type; }
    TParamDirection direction() const { return m_declaration->direction; }

    // An unset parameter takes the procedure's declared default (NULL when none).
    bool isSet() const { return m_set; }
    void clear()
    {
        if (m_set)
            unset();
    }
    // An unset parameter's value is NULL.
    const QVariant& value() const { return m_set ? m_value : nullValue(); }
    void setValue(const QVariant& value);
    void setValue(QVariant&& value);
    void setValue(const Currency& value);
    // Plain values (int, bool, double, QString, QDateTime, "text", …): Currency converts from int
    // too, so without this setValue(5) would be ambiguous. Made in place: a call sets a value
    // for every parameter it passes.
    template <typename T>
    requires PlainValue<T>
    void setValue(const T& value)
    {
        if (m_set)
            m_value = QVariant(value);
        else
            new (&m_value) QVariant(value);
        m_set = true;
    }
    void setNull();
    const QVariant& defaultValue() const { return m_declaration->defaultValue; }

private:
    friend class TParameters;
    void holdDeclaration(const TParameterDeclaration* declaration);
    void takeDeclaration(TParameter& other);
    void dropDeclaration() noexcept;
    void unset() noexcept;
    // A value held in the QVariant itself that needs no destructor (a number, a truth value: what
    // calls set most) is left without a call into QVariant.
    void dropValue() noexcept
    {
        const QVariant::Private& held = m_value.data_ptr();
        const QtPrivate::QMetaTypeInterface* type = held.typeInterface();
        if (held.is_shared || (type && type->dtor))
            m_value.~QVariant();
    }
    static const QVariant& nullValue();

    // In a list, the list's; else one of the parameter's own (none for an empty parameter).
    const TParameterDeclaration* m_declaration;
    // Made only while the parameter is set: an unset one (most of a call's list, before the call
    // sets its values) is made and dropped without a QVariant.
    union {
        QVariant m_value;
    };
    bool m_set = false;
    bool m_ownsDeclaration = false;
};

}  // namespace db

// What it holds (pointers, a QVariant) moves as its bytes do.
Q_DECLARE_TYPEINFO(db::TParameter, Q_RELOCATABLE_TYPE);

namespace db {

// A procedure's parameters in declaration order, found by name through a hash table kept with
// them, or at once when a call names them in that order: a call sets each of its parameters by
// name. The declarations and the table are read once per procedure and shared by every call's
// list; a copy of the list copies only the values.
class TParameters {
public:
    TParameters();
    TParameters(const TParameters& other);
    TParameters(TParameters&& other) noexcept;
    TParameters& operator=(const TParameters& other);
    TParameters& operator=(TParameters&& other) noexcept;
    ~TParameters();

    int count() const { return int(m_items.size()); }
    TParameter& operator[](int index) { return m_items[checked(index)]; }
    const TParameter& operator[](int index) const { return m_items[checked(index)]; }
    // Names compare case-insensitively, with or without the leading "@".
    TParameter* findParam(QAnyStringView name);
    const TParameter* findParam(QAnyStringView name) const;
    // Unknown name: EDatabaseError, as on a real server.
    TParameter& paramByName(QAnyStringView name);
    void clear();
    void add(TParameter parameter);
    // Both lists are copies of one list of declarations: a parameter stands at the same place in both.
    bool declaredAs(const TParameters& other) const;
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    struct Declarations;
    template <typename View> size_t position(View name, size_t next) const;
    TParameter* atHint(QAnyStringView name);
    // A procedure's parameters are few: a call's list holds them without an allocation of its own.
    using Items = QVarLengthArray<TParameter, 8>;
    void refill(const Items& values);
    qsizetype checked(int index) const
    {
        if (index < 0 || index >= m_items.size())
            throw std::out_of_range("no such parameter");
        return index;
    }

    std::shared_ptr<Declarations> m_declarations;  // changed in place only while no copy shares it
    Items m_items;
    size_t m_next = 0;  // the item after the last one found through this list
};

// Field names with a hash table that finds a name's column, compared case-insensitively. Never
// changes once built, so a statement builds it once and every result set it fills shares it.
class TFieldIndex {
public:
    explicit TFieldIndex(QStringList names);

    const QStringList& names() const { return m_names; }
    // Every name stands once.
    bool unique() const { return !m_twice; }
    // -1 when there is no such field.
    int indexOf(QAnyStringView name) const;
    // The same, trying the column `next` first and leaving it after the column found: a caller
    // reads a row's fields mostly in the order the statement names them.
    int indexOf(QAnyStringView name, int& next) const;

private:
    template <typename View> int find(View name) const;
    template <typename View> int findFrom(View name, int& next) const;

    QStringList m_names;
    std::vector<int> m_slots;  // open addressing: column + 1, 0 = empty slot
    bool m_twice = false;  // a name stands twice: only the table finds its first column
};

// One value of a result set. The engine's own types (whole number, floating number, truth value,
// text) are held as they are and made and dropped without QVariant's look-ups by type; anything
// else (dates, money, bytes, a server's typed NULL, whole numbers of other widths) as the QVariant
// it came as. value() gives back the very QVariant the cell was made of. A date-time column's text
// (DateTimeText) is kept as the engine gave it and read as the moment it names only when asked:
// a local time becomes a moment through the system's time zone, which the C library looks up on
// disk each time, and a report of a busy day holds a thousand of them that it never shows.
class TCell {
public:
    enum class Kind : quint8 { Null, Integer, Float, Boolean, Text, DateTimeText, Other };

    // The text of a date-time column, "yyyy-MM-dd[ HH:mm[:ss[.zzz]]]" when it names a moment.
    struct DateTimeText {
        QString text;
    };

    TCell() noexcept
        : m_integer(0)
    {
    }
    explicit TCell(qint64 value) noexcept
        : m_integer(value)
        , m_kind(Kind::Integer)
    {
    }
    explicit TCell(double value) noexcept
        : m_float(value)
        , m_kind(Kind::Float)
    {
    }
    explicit TCell(bool value) noexcept
        : m_boolean(value)
        , m_kind(Kind::Boolean)
    {
    }
    explicit TCell(QString&& text) noexcept
        : m_text(std::move(text))
        , m_kind(Kind::Text)
    {
    }
    explicit TCell(DateTimeText&& text) noexcept
        : m_text(std::move(text.text))
        , m_kind(Kind::DateTimeText)
    {
    }
    explicit TCell(const QVariant& value);
    TCell(const TCell& other);
    TCell(TCell&& other) noexcept;
    TCell& operator=(const TCell& other);
    TCell& operator=(TCell&& other) noexcept;
    ~TCell()
    {
        if (m_kind >= Kind::Text)
            destroy();
    }

    Kind kind() const { return m_kind; }
    // As QVariant::isNull of value().
    bool isNull() const { return m_kind == Kind::Null || (m_kind == Kind::Other && m_other.isNull()); }
    // A date-time text reads as the QDateTime it names, or as itself when it names none.
    QVariant value() const;
    qint64 integer() const { return m_integer; }
    double floating() const { return m_float; }
    bool boolean() const { return m_boolean; }
    const QString& text() const { return m_text; }  // of Text and DateTimeText
    const QVariant& other() const { return m_other; }

private:
    void destroy() noexcept;
    void construct(const TCell& other);
    void construct(TCell&& other) noexcept;

    union {
        qint64 m_integer;
        double m_float;
        bool m_boolean;
        QString m_text;
        QVariant m_other;
    };
    Kind m_kind = Kind::Null;
};

}  // namespace db

// Its text and QVariant move as their bytes do, as Qt's containers move those.
Q_DECLARE_TYPEINFO(db::TCell, Q_RELOCATABLE_TYPE);

namespace db {

// One result set held in memory: its fields' names and types and its rows, the cells of all rows
// in one array, row after row. The types are shared with the statement that read them (and with
// copies of the set) until one of them changes.
class TRecordSet {
public:
    // Made field by field, not zeroed whole first: a procedure's call makes one for its rows.
    TRecordSet() noexcept { }
    // Named and typed as a statement read them, sharing both with it.
    TRecordSet(const std::shared_ptr<const TFieldIndex>& names,
               const std::shared_ptr<const std::vector<TFieldType>>& types) noexcept;
    TRecordSet(const TRecordSet& other) = default;
    TRecordSet(TRecordSet&& other) noexcept;
    TRecordSet& operator=(const TRecordSet& other) = default;
    TRecordSet& operator=(TRecordSet&& other) noexcept;
    ~TRecordSet() = default;

    QStringList fieldNames;

    const std::vector<TFieldType>& fieldTypes() const;
    void setFieldTypes(std::vector<TFieldType> types);
    void setFieldTypes(std::shared_ptr<const std::vector<TFieldType>> types);
    void setFieldType(size_t column, TFieldType type);

    int rowCount() const { return m_rows; }
    bool isEmpty() const { return m_rows == 0; }
    // The values a row holds; every row of a set holds as many as its first.
    int rowWidth() const { return int(m_width); }
    const TCell& cell(int row, int column) const { return m_cells[qsizetype(row) * m_width + column]; }
    QVariant value(int row, int column) const { return cell(row, column).value(); }
    std::vector<QVariant> rowValues(int row) const;
    void appendRow(const std::vector<QVariant>& values);
    // The cells of a new row at the end, for the engine to make in place: `width` of them, null.
    TCell* appendRow(int width);
    // A copy of a row of another set.
    void appendRow(const TRecordSet& from, int row);
    void removeRow(int row);
    // Moves `count` rows of `from`, starting at its row `first`, to the end of this set.
    void takeRows(TRecordSet& from, int first, int count);
    // Puts the rows in the given order: `order` names each row once, its first the new first row.
    void reorderRows(const std::vector<int>& order);

    // Column of a field name, compared case-insensitively; -1 when there is none. Looked up in
    // the names' TFieldIndex: the one given with them, or one built on the first call.
    int indexOf(QAnyStringView name) const;
    // Names the fields with the names of an index built already (the statement's that read them).
    void setFieldNames(std::shared_ptr<const TFieldIndex> index);

private:
    friend class TCustomDataSet;
    bool indexDescribesNames() const;
    int hintedColumn(QAnyStringView name) const;
    // The column as the index finds it, past the hint.
    int indexedColumn(QAnyStringView name) const;
    void setWidth(size_t width);

    std::shared_ptr<const std::vector<TFieldType>> m_types;
    // A procedure's row or a few: held without an allocation of their own.
    QVarLengthArray<TCell, 4> m_cells;
    size_t m_width = 0;
    int m_rows = 0;
    mutable std::shared_ptr<const TFieldIndex> m_index;  // for fieldNames when it holds the same list
    mutable int m_nextColumn = 0;  // the column after the one a name found last
};

// A procedure's result sets, mostly one: held without an allocation of their own.
using TRecordSets = QVarLengthArray<TRecordSet, 1>;

// A field of the current row. Cheap to copy; valid while its data set stays on that row.
class TField {
public:
    TField(const TRecordSet* set, int column, int row) noexcept
        : m_set(set)
        , m_column(column)
        , m_row(row)
    {
    }

    QString fieldName() const;
    TFieldType dataType() const;
    bool isNull() const;
    QVariant value() const;
    // Turkish display text: decimals with ",", booleans "True"/"False", dates "dd.mm.yyyy hh:nn:ss"
    // (the date alone at midnight). NULL reads as "", 0, false or an invalid date; a value that
    // does not convert raises EDatabaseError.
    QString asString() const;
    int asInteger() const;
    qint64 asLargeInt() const;
    bool asBoolean() const;
    double asFloat() const;
    // Rounded to 4 decimals, never truncated: a stored 0.57 reads 0,57, not 0,5699.
    Currency asCurrency() const;
    QDateTime asDateTime() const;

private:
    const TCell& cell() const;
    const TRecordSet* m_set;
    int m_column;
    int m_row;
};

// A value as a money field reads it (TField::asCurrency), NULL as 0; none where asCurrency would
// raise. For values from outside that are checked before they are used.
std::optional<Currency> CurrencyOf(const QVariant& Value);

struct ConnectionInfo;
class IBackend;
class IRowCursor;

// What a committed write transaction must survive. Most data must outlast a power cut, so its
// commit waits for the disk. A copy that the next change writes again and that nothing reads
// back (the live copy of the open receipt) need only outlast the program's own end (a crash, a
// kill): its commit leaves the writing to the system and costs no wait for the disk. Either way
// the database stays whole; a power cut may only take such a copy back to an earlier state.
enum class TDurability { PowerCut, ProgramEnd };

class TDbConnection {
public:
    TDbConnection();
    ~TDbConnection();
    TDbConnection(const TDbConnection&) = delete;
    TDbConnection& operator=(const TDbConnection&) = delete;

    // "Provider=SQLite;Data Source=<file>" or "Provider=SQLOLEDB.1;Data Source=…;Initial Catalog=…;
    // User ID=…;Password=…" (";Application Name=…" allowed on both).
    void setConnectionString(const QString& connectionString);
    QString connectionString() const;
    // The connection string with the password blanked out, for anything shown or logged.
    QString safeConnectionString() const;
    void setConnectionTimeout(int seconds);
    // The time-out of the connection's own statements (execute) and requests; a procedure or
    // query has its own (TCustomDataSet::setCommandTimeout). 0: none.
    void setCommandTimeout(int seconds);
    int commandTimeout() const { return m_commandTimeout; }

    void open();
    void close();
    bool connected() const;
    // True when the connection the string names may be opened on one thread and then used on
    // another, one thread at a time: SQLite's may; Qt's ODBC connection belongs to the thread
    // that opened it. False for a string that cannot be parsed.
    bool opensOnAnyThread() const;

    // Write transactions on SQLite start with BEGIN IMMEDIATE.
    void beginTrans(TDurability durability = TDurability::PowerCut);
    void commitTrans();
    void rollbackTrans();
    bool inTransaction() const;

    // Runs a text statement (or a batch of them) and discards rows.
    void execute(const QString& sql);
    // Runs a script written in the backend's own SQL dialect (demo data, update scripts),
    // statement by statement, without the T-SQL rewriting of text statements.
    void executeScript(const QString& script);

    // A value the procedures read with SESSION_CONTEXT('KEY'); kept and given again on every
    // open, so a reconnect does not lose it.
    void setSessionContext(const QString& key, const QVariant& value);

    IBackend& backend();

private:
    std::unique_ptr<IBackend> m_backend;
    QString m_connectionString;
    QList<std::pair<QString, QVariant>> m_sessionContext;
    int m_connectionTimeout = 15;
    int m_commandTimeout = 30;
};

// Common part of stored procedures and queries: the result sets of the last open and a
// cursor on the current one.
class TCustomDataSet {
public:
    explicit TCustomDataSet(TDbConnection& connection);
    virtual ~TCustomDataSet();
    TCustomDataSet(const TCustomDataSet&) = delete;
    TCustomDataSet& operator=(const TCustomDataSet&) = delete;

    TDbConnection& connection() const { return *m_connection; }
    void setConnection(TDbConnection& connection);

    TParameters& parameters() { return m_parameters; }
    TParameter& paramByName(QAnyStringView name) { return m_parameters.paramByName(name); }

    // How long a run may take on the server, in seconds (0: no limit); DefaultCommandTimeout
    // unless set. A run beyond it is cancelled and raises EDatabaseError.
    void setCommandTimeout(int seconds) { m_commandTimeout = seconds; }
    int commandTimeout() const { return m_commandTimeout; }

    void open();  // runs and keeps the result sets; the first one is current
    void execSQL();  // runs and keeps output values only
    void close();
    bool active() const { return m_active; }

    // Opens the first result set reading only its first `rows` rows; fetchMore reads on as they
    // are wanted, so neither the time to the first rows nor the memory held grows with the
    // result. The rows read so far are the set (recordCount, next, last and locate stop at the
    // last of them); a procedure's other result sets are not read.
    void openPaged(int rows);
    // Reads up to `rows` more rows of a paged open and returns how many came. A failure raises
    // EDatabaseError and ends the reading; the rows read before stay.
    int fetchMore(int rows);
    // A paged open has rows left to read.
    bool canFetchMore() const { return m_cursor != nullptr; }

    bool eof() const;
    bool bof() const;
    bool isEmpty() const;
    int recordCount() const;
    // 1-based number of the current row, 0 when the set is empty.
    int recNo() const;
    void first();
    void next();
    void prior();
    void last();
    // Moves to the first row whose field equals the value (text compared case-insensitively).
    bool locate(const QString& fieldName, const QVariant& value);

    int fieldCount() const;
    QStringList fieldNames() const;
    TField fields(int index) const;
    // A name written as a literal is looked up as it is, without a QString made of it.
    TField fieldByName(QAnyStringView name) const;  // unknown field: EDatabaseError
    bool hasField(QAnyStringView name) const;

    // The next result set of a procedure that returns several; false when there is none.
    bool nextRecordset();
    int recordsetCount() const { return int(m_sets.size()); }
    const TRecordSet* currentRecordset() const;

protected:
    virtual void run(bool wantRows) = 0;
    // The first result set as a cursor for openPaged; by default the whole result, read by run().
    virtual std::unique_ptr<IRowCursor> openCursor();
    void setResults(TRecordSets sets);
    // The result sets, for an engine to read into in place; empty while the data set is closed.
    TRecordSets& results() { return m_sets; }

    TParameters m_parameters;

private:
    int m_commandTimeout = DefaultCommandTimeout;
    const TRecordSet* rowSet() const;  // the current set; a closed data set raises
    int rowCount() const;

    TDbConnection* m_connection;
    std::unique_ptr<IRowCursor> m_cursor;  // the rest of a paged open's rows
    TRecordSets m_sets;
    int m_set = 0;
    int m_row = 0;
    bool m_active = false;
    bool m_bof = true;
    bool m_eof = true;
};

class TStoredProc : public TCustomDataSet {
public:
    explicit TStoredProc(TDbConnection& connection);
    // Named, with its declared parameters read (see refreshParameters).
    TStoredProc(TDbConnection& connection, const QString& procedureName);

    // "SP_X;1" and "SP_X" name the same procedure.
    void setProcedureName(const QString& name);
    const QString& procedureName() const { return m_procedureName; }
    // Reads the declared parameter list (with "@RETURN_VALUE" first); unknown procedure: EDatabaseError.
    void refreshParameters();
    // Value of "@RETURN_VALUE" after the last open or execSQL (null when the procedure returns none).
    QVariant returnValue() const;

protected:
    void run(bool wantRows) override;
    // Reads as the engine can: the embedded database steps the procedure's statement.
    std::unique_ptr<IRowCursor> openCursor() override;

private:
    QString m_procedureName;
    QVariant m_returnValue;
};

// A T-SQL text statement; "@NAME" or ":NAME" placeholders are bound from parameters added
// with addParam. On SQLite the text goes through the dialect rewriter first.
class TQuery : public TCustomDataSet {
public:
    explicit TQuery(TDbConnection& connection);

    void setSQL(const QString& sql);
    const QString& sql() const { return m_sql; }
    // Declares a bound value for a placeholder of the statement.
    TParameter& addParam(const QString& name, const QVariant& value);
    TParameter& addParam(const QString& name, const Currency& value);
    template <typename T>
    requires PlainValue<T> TParameter& addParam(const QString& name, const T& value)
    {
        return addParam(name, QVariant(value));
    }

protected:
    void run(bool wantRows) override;

private:
    QString m_sql;
};

}  // namespace db
