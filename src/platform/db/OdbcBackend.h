#pragma once
// SQL Server over an ODBC session (FreeTDS, or the data source the connection string names):
// what is SQL Server's own dialect. Procedures are described from sys.parameters and called by
// name in a T-SQL batch with only the parameters that were set; text statements go unchanged.

#include "platform/db/Backend.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/OdbcSession.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

namespace db {

// One procedure call as a T-SQL batch with positional "?" parameters: the set input
// parameters are passed by name, output parameters through variables that a last SELECT
// returns together with "@RETURN_VALUE". The values stand in the order of their "?".
// sqlTypes: the server type of each output parameter by upper-case name ("int", "money",
// "nvarchar(50)"), as sys.parameters gives it.
OdbcCall BuildOdbcCall(const QString& procedure, const TParameters& params, const QHash<QString, QString>& sqlTypes);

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

    const TParameters& describeProcedure(const QString& name) override;
    QVariant runProcedure(const QString& name, TParameters& params, TRecordSets* sets) override;
    TRecordSets runStatement(const QString& sql, const TParameters& params, bool wantRows) override;
    void runScript(const QString& script) override;
    void setSessionContext(const QString& key, const QVariant& value) override;
    // The connection's command time-out is the driver's limit for every statement; a run with
    // another time-out gives it to its statement as the statement's own query time-out.
    void setCommandTimeout(int seconds) override { m_commandTimeout = seconds; }

private:
    struct Procedure {
        TParameters parameters;
        QHash<QString, QString> sqlTypes;
    };

    const Procedure& procedure(const QString& name);
    // The time-out the statement of a run needs for itself; none when the connection's is the same.
    std::optional<int> statementTimeout() const;

    QString m_dataSource;
    OdbcSession m_session;
    QHash<QString, std::shared_ptr<const Procedure>> m_procedures;
    const int m_connectionCommandTimeout;
    int m_commandTimeout;
};

}  // namespace db
