#pragma once
// One connection through unixODBC and Qt's QODBC driver, to whatever driver the connection string
// names: opening, transactions, statements with positional "?" values, result sets read into
// memory, and the driver's errors with the password masked. What the statements say is the
// caller's dialect; nothing here knows SQL Server. The driver is reached through the ODBC module
// (OdbcDriver.h), loaded with the first session that opens.

#include "platform/db/Backend.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/OdbcDriver.h"

#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>
#include <vector>

namespace db {

// The decimals of money: a decimal column or parameter of no more is read as Currency.
constexpr int OdbcCurrencyScale = 4;

// A statement or batch with positional "?" parameters and their values in order.
struct OdbcCall {
    QString sql;
    QVariantList values;
};

// A text statement with its "@NAME"/":NAME" placeholders of known parameters replaced by "?";
// the values in placeholder order. Texts, quoted names and comments are left alone. A null of no
// type goes as the word NULL (see OdbcNullOfNoType).
OdbcCall BindOdbcPlaceholders(const QString& sql, const TParameters& params);

// A value the driver cannot type: Qt's ODBC driver binds it as varbinary, which SQL Server does
// not convert to float, real, date, time, datetime2 or text, so such a column or parameter refused
// a null handed over without a type. It goes as the word NULL instead, which the server takes for
// any type.
bool OdbcNullOfNoType(const QVariant& value);

// Money goes to the driver as exact decimal text, never as a binary float; a moment as the step of
// SQL Server's datetime (1/300 s) at or before it; a null QString as empty text; other values as
// they are.
QVariant OdbcValue(const QVariant& value);

class OdbcSession {
public:
    // password: the secret that no message may repeat.
    OdbcSession(OdbcConnectParams params, QString password);
    ~OdbcSession();
    OdbcSession(const OdbcSession&) = delete;
    OdbcSession& operator=(const OdbcSession&) = delete;

    // A failure raises EDatabaseError naming `doing` ("connecting to SRV").
    void open(const QString& doing);
    void close();
    bool connected() const;

    void beginTrans();
    void commitTrans();
    void rollbackTrans();
    bool inTransaction() const;

    // Runs the call and reads every result set the driver gives; without wantRows only their
    // columns are kept. A failure raises EDatabaseError naming `doing`. timeoutSeconds is the
    // statement's own query time-out (0: none); without it the connection's applies.
    TRecordSets run(const OdbcCall& call, bool wantRows, const QString& doing,
                    std::optional<int> timeoutSeconds = std::nullopt);

private:
    // Raises the driver's message, without the password, with what was being done.
    [[noreturn]] void fail(const QString& message, const QString& doing) const;
    void check(const OdbcFailure& failure, const QString& doing) const;

    OdbcConnectParams m_params;
    QString m_password;
    std::unique_ptr<IOdbcDriverConnection> m_driver;
    bool m_inTransaction = false;
};

}  // namespace db
