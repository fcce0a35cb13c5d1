#pragma once
// What an ODBC session asks of Qt's ODBC driver (QODBC) and unixODBC. It is built as a module of
// its own (the folder odbc/, the library zentoria_odbc), loaded when the first ODBC connection
// opens: a till on its embedded database never loads Qt's SQL module or unixODBC, libraries that
// cost each start time before its first window. Only Qt Core's types cross between the two, so
// the module knows nothing of the database layer and holds no state of it.

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>
#include <vector>

namespace db {

// A column of a result set as the driver describes it.
struct OdbcColumn {
    QString name;
    int sqlType = 0;  // the driver's SQL type (SQL_DECIMAL, SQL_BIT ...)
    int precision = 0;  // the decimals of a decimal column
    QMetaType metaType;
};

struct OdbcResult {
    std::vector<OdbcColumn> columns;
    std::vector<std::vector<QVariant>> rows;  // a null value is an invalid QVariant
};

// What went wrong, in the driver's words; none when all went well.
using OdbcFailure = std::optional<QString>;

class IOdbcDriverConnection {
public:
    virtual ~IOdbcDriverConnection() = default;

    virtual OdbcFailure open(const QString& connectionString, const QString& connectOptions) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    virtual OdbcFailure beginTransaction() = 0;
    virtual OdbcFailure commit() = 0;
    virtual OdbcFailure rollback() = 0;

    // Runs a statement or batch with positional "?" values and reads every result set the driver
    // gives into `results`; without wantRows only their columns. timeoutSeconds: the statement's
    // own query time-out, none for the connection's.
    virtual OdbcFailure run(const QString& sql, const QVariantList& values, bool wantRows,
                            std::optional<int> timeoutSeconds, std::vector<OdbcResult>& results)
        = 0;
};

// The module's entry point, found by this name: a new connection, not open yet.
using NewOdbcDriverConnection = IOdbcDriverConnection* (*)();
inline constexpr char NewOdbcDriverConnectionSymbol[] = "zentoria_new_odbc_driver_connection";

}  // namespace db
