#pragma once
// What a database engine behind TDbConnection provides. One implementation per engine:
// SqliteBackend (embedded) and OdbcBackend (SQL Server over an ODBC session, OdbcSession).

#include "platform/db/Database.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace db {

class IRowCursor;

// The field type a value of one of Qt's types stands for: whole numbers of every width
// (characters too), floating numbers, money, truth values, texts, dates and date-times; Unknown
// for anything else (times, bytes) and for no type at all. The one sorting of Qt's value types
// that the connection and every engine share, for parameters, bound values and columns alike.
TFieldType FieldTypeOf(QMetaType type);

// A whole number or truth value (1 or 0) as a 64-bit number. The types a call sets most (int,
// qint64, bool) are read as they are held: Qt's conversion between them costs more than binding.
qint64 WholeNumberOf(const QVariant& value);

// A date or date-time as the databases hold it in text: "yyyy-MM-dd[ HH:mm[:ss[.zzz]]]" (or
// with "T"); invalid for anything else.
QDateTime ParseIsoDateTime(const QString& text);

// A statement as an engine's error message quotes it: its blanks folded, its first 200 characters.
QString StatementSnippet(const QString& sql);

class IBackend {
public:
    virtual ~IBackend() = default;

    virtual void open() = 0;
    virtual void close() = 0;
    virtual bool connected() const = 0;

    virtual void beginTrans(TDurability durability) = 0;
    virtual void commitTrans() = 0;
    virtual void rollbackTrans() = 0;
    virtual bool inTransaction() const = 0;

    // The time-out in seconds (0: none) of the procedures and statements run after it, as the
    // data set or the connection that runs them has it; set before each run. An engine whose
    // statements never wait on a server ignores it.
    virtual void setCommandTimeout(int /*seconds*/) { }

    // The declared parameters, "@RETURN_VALUE" first, as the engine keeps them for the procedure
    // while it stays open: a caller copies them. Unknown procedure: EDatabaseError.
    virtual const TParameters& describeProcedure(const QString& name) = 0;
    // Runs a procedure with the set parameters of `params` (unset ones take their defaults) and
    // returns its return value (null when it returns none). Output parameters present in `params`
    // receive their values. The result sets are added to `sets`, made there in place; without
    // `sets` they are not kept.
    virtual QVariant runProcedure(const QString& name, TParameters& params, TRecordSets* sets) = 0;
    // A T-SQL statement or batch with "@NAME"/":NAME" placeholders bound from `params`.
    virtual TRecordSets runStatement(const QString& sql, const TParameters& params, bool wantRows) = 0;
    // A script in the engine's own SQL dialect, run statement by statement, rows discarded.
    virtual void runScript(const QString& script) = 0;
    // Values the procedures of this connection read with SESSION_CONTEXT('KEY'), as SQL Server
    // keeps them per session: what a procedure called without parameters needs to know about
    // the till (its number). Given again after every open.
    virtual void setSessionContext(const QString& key, const QVariant& value) = 0;
    // The first result set of a procedure as a cursor that reads its rows as they are wanted.
    // This default runs the procedure whole and hands its rows out from memory.
    virtual std::unique_ptr<IRowCursor> openProcedureCursor(const QString& name, TParameters& params);
};

}  // namespace db
