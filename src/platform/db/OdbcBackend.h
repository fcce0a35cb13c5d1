#pragma once
// SQL Server through Qt's QODBC driver and FreeTDS: procedures described from sys.parameters
// and called by name with only the parameters that were set, text statements unchanged.

#include "platform/db/Backend.h"
#include "platform/db/ConnectionString.h"

#include <QHash>
#include <QSqlError>
#include <QString>
#include <QVariantList>

#include <memory>

class QSqlDatabase;
class QSqlQuery;

namespace db {

// One procedure call as a T-SQL batch with positional "?" parameters: the set input
// parameters are passed by name, output parameters through variables that a last SELECT
// returns together with "@RETURN_VALUE".
struct OdbcCall {
    QString sql;
    QVariantList values;
};

// sqlTypes: the server type of each output parameter by upper-case name ("int", "money",
// "nvarchar(50)"), as sys.parameters gives it.
OdbcCall BuildOdbcCall(const QString& procedure, const TParameters& params, const QHash<QString, QString>& sqlTypes);

// A text statement with its "@NAME"/":NAME" placeholders of known parameters replaced by "?";
// the values in placeholder order. Texts, quoted names and comments are left alone.
OdbcCall BindOdbcPlaceholders(const QString& sql, const TParameters& params);

class OdbcBackend final : public IBackend {
public:
    OdbcBackend(ConnectionInfo info, int connectionTimeoutSeconds, int commandTimeoutSeconds);
    ~OdbcBackend() override;
    OdbcBackend(const OdbcBackend&) = delete;
    OdbcBackend& operator=(const OdbcBackend&) = delete;

    void open() override;
    void close() override;
    bool connected() const override;

    void beginTrans(TDurability durability) override;
    void commitTrans() override;
    void rollbackTrans() override;
    bool inTransaction() const override;

    TParameters describeProcedure(const QString& name) override;
    ProcedureResult runProcedure(const QString& name, TParameters& params, bool wantRows) override;
    std::vector<TRecordSet> runStatement(const QString& sql, const TParameters& params, bool wantRows) override;
    void runScript(const QString& script) override;
    void setSessionContext(const QString& key, const QVariant& value) override;

private:
    struct Procedure {
        TParameters parameters;
        QHash<QString, QString> sqlTypes;
    };

    QSqlDatabase database() const;
    const Procedure& procedure(const QString& name);
    std::vector<TRecordSet> run(const OdbcCall& call, bool wantRows, const QString& doing);
    // The driver's message without the password, with what was being done.
    [[noreturn]] void fail(const QSqlError& error, const QString& doing) const;

    ConnectionInfo m_info;
    int m_connectionTimeout;
    int m_commandTimeout;
    QString m_connectionName;
    bool m_inTransaction = false;
    QHash<QString, std::shared_ptr<const Procedure>> m_procedures;
};

}  // namespace db
