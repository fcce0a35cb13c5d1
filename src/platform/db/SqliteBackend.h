#pragma once
// The embedded branch database on the sqlite3 C API: WAL journal copied back beside the
// commits, busy time-out, foreign keys, the T-SQL built-ins, schema upgrades on open,
// procedures from the catalog run statement by statement with their statements prepared once
// per connection.

#include "platform/db/Backend.h"
#include "platform/db/SqlRewriter.h"
#include "platform/db/SqliteFunctions.h"

#include <QHash>
#include <QString>
#include <QVarLengthArray>

#include <array>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class ProcedureCatalog;
class SqliteCheckpointer;
struct ProcedureDefinition;

class SqliteBackend final : public IBackend {
public:
    // `file` is the database file; the busy time-out is connectionTimeoutSeconds, at least 5 s.
    // `definitions` names the sub-folder of the definition folder the file's schema and
    // procedures come from; empty for the branch's own.
    SqliteBackend(QString file, int connectionTimeoutSeconds, QString definitions = QString());
    ~SqliteBackend() override;
    SqliteBackend(const SqliteBackend&) = delete;
    SqliteBackend& operator=(const SqliteBackend&) = delete;

    void open() override;
    void close() override;
    bool connected() const override;

    void beginTrans(TDurability durability) override;
    void commitTrans() override;
    void rollbackTrans() override;
    bool inTransaction() const override;

    const TParameters& describeProcedure(const QString& name) override;
    QVariant runProcedure(const QString& name, TParameters& params, TRecordSets* sets) override;
    TRecordSets runStatement(const QString& sql, const TParameters& params, bool wantRows) override;
    void runScript(const QString& script) override;
    void setSessionContext(const QString& key, const QVariant& value) override;
    // Steps a procedure of one reading statement on a connection of its own (below); any other
    // procedure is read whole.
    std::unique_ptr<IRowCursor> openProcedureCursor(const QString& name, TParameters& params) override;

    // How long a statement waits for another connection's lock before failing as busy.
    void setBusyTimeout(int milliseconds);

    struct Statement;
    struct Procedure;
    struct Reader;
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    using DatabasePtr = std::unique_ptr<sqlite3, DatabaseCloser>;
    // The value of each declared parameter of a call, by its place among the declarations: the
    // caller's when set, else the declared default. A call's list that is a copy of the declared
    // one (nearly every call) is read in place; any other is gathered by name once, where the
    // call runs (a list on the heap was one more allocation for every call). A set parameter the
    // procedure does not declare is an error, as on the server.
    class CallValues {
    public:
        CallValues(const ProcedureDefinition& definition, const TParameters& params);
        const QVariant& operator[](int index) const
        {
            if (!m_given)
                return *m_gathered[index];
            const TParameter& given = m_given->begin()[index];
            return given.isSet() ? given.value() : m_declared->begin()[index].defaultValue();
        }

    private:
        const TParameters* m_declared;
        const TParameters* m_given = nullptr;  // set when it is a copy of the declared list
        QVarLengthArray<const QVariant*, 64> m_gathered;
    };

private:
    // The statements of transactions and of the savepoint around a procedure of several statements.
    enum class Control { Begin, Commit, Rollback, Savepoint, Release, RollbackToSavepoint, SyncNormal, SyncFull };
    static constexpr size_t ControlCount = size_t(Control::SyncFull) + 1;
    // What keeps a procedure's body atomic (see wrapping()).
    enum class Wrapping { None, OwnTransaction, Savepoint, CallersTransaction };
    using Rewrite = std::shared_ptr<const std::vector<RewrittenStatement>>;

    void configure();
    void prepareSharedFile();
    void upgradeSchema();
    void runSchemaSection(int version, QByteArrayView sql);
    int userVersion();
    bool walJournal();
    void copyLogBeside();
    void setDurability(TDurability durability);
    void exec(const char* sql, const QString& doing);
    // Runs a control statement, prepared on its first use on this connection; false on failure,
    // with the engine's error left for fail().
    bool control(Control statement);
    void runScriptIn(const QByteArray& script, const QString& doing);

    Procedure& procedure(const QString& name);
    Procedure& remember(const QString& name, Procedure& procedure);
    Statement& procedureStatement(Procedure& procedure, size_t index);
    Wrapping wrapping(const Procedure& procedure) const;
    // Counts in `statementsRun` the statements that have run to their end.
    void runProcedureBody(Procedure& procedure, const CallValues& values, TParameters& params, TRecordSets* sets,
                          QVariant& returnValue, size_t& statementsRun);
    // One prepared statement of a procedure's body: its rows added to `sets`, or its values given
    // to the output parameters and the return value.
    void runProcedureStatement(const Procedure& procedure, Statement& statement, const CallValues& values,
                               TParameters& params, TRecordSets* sets, QVariant& returnValue);
    Rewrite rewritten(const QString& sql);
    std::shared_ptr<Reader> reader();
    std::shared_ptr<Statement> textStatement(const RewrittenStatement& rewrittenStatement);

    QString engineMessage() const;
    [[noreturn]] void fail(const QString& doing) const;

    QString m_file;
    int m_busyTimeoutMs;
    DatabasePtr m_db;
    bool m_userTransaction = false;
    // A commit waits for the disk unless a transaction asked otherwise and the journal is WAL.
    TDurability m_durability = TDurability::PowerCut;
    bool m_wal = false;
    std::unique_ptr<SqliteCheckpointer> m_checkpointer;
    std::shared_ptr<ProcedureCatalog> m_catalog;
    QString m_definitions;
    SqliteSessionContext m_session;
    // Parsing a control statement anew on every call cost a tenth of storing a receipt line.
    std::array<std::unique_ptr<sqlite3_stmt, StatementFinalizer>, ControlCount> m_controls;
    QHash<QString, std::shared_ptr<Procedure>> m_procedures;  // by the name as called
    QString m_lastName;  // the name procedure() was given last, and what it found
    Procedure* m_lastProcedure = nullptr;
    QHash<QString, std::shared_ptr<Statement>> m_textStatements;
    QHash<QString, Rewrite> m_rewrites;
    // The connection the cursors read on, opened by the first. A statement left half-read keeps
    // its connection's snapshot of the file open; on the main connection that snapshot would make
    // every later write fail once another till has written. Each cursor holds the connection, so
    // it outlives a close of this backend.
    std::shared_ptr<Reader> m_reader;
};

}  // namespace db
