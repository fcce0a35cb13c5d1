#pragma once
// Connection strings as the settings hold them (OLE DB syntax: "Key=Value;Key='Value'"),
// the backend they choose, their translation for the ODBC driver and their masked form.

#include <QString>

namespace db {

enum class BackendKind { Sqlite, Odbc };

struct ConnectionInfo {
    BackendKind kind = BackendKind::Sqlite;
    // The database file (SQLite), "HOST", "HOST\INST", "HOST,PORT" (SQL Server), or the name of an
    // ODBC data source (Provider=MSDASQL).
    QString dataSource;
    bool dataSourceIsDsn = false;
    QString initialCatalog;
    QString userId;
    QString password;
    QString applicationName;
    bool integratedSecurity = false;
    // SQLite only: a sub-folder of the definition folder whose schema and procedures the file
    // holds instead of the branch's ("Definitions=headoffice" for the head-office stand-in).
    QString definitions;
};

// Keys compare case-insensitively, values may be quoted with ' or " (the quote doubled inside),
// unknown keys are ignored. An unknown or missing provider, a fragment that cannot be parsed
// and a password key inside another value (a "," typed for a ";", a missing ";") raise
// EDatabaseError; the message never repeats the string.
ConnectionInfo ParseConnectionString(const QString& connectionString);

// What QODBC needs to reach SQL Server through FreeTDS, or the ODBC data source named (whose
// driver and its settings are the data source's own).
struct OdbcConnectParams {
    QString connectionString;  // for QSqlDatabase::setDatabaseName
    QString connectOptions;  // for QSqlDatabase::setConnectOptions
};

// Raises EDatabaseError for integrated (Windows) security, which FreeTDS on Linux cannot do.
OdbcConnectParams TranslateToOdbc(const ConnectionInfo& info, int connectionTimeoutSeconds, int commandTimeoutSeconds);

// The string with every password value replaced, for anything shown or logged: the value after
// "Password=" or "PWD=" wherever it stands, inside another value too. A fragment that cannot
// be parsed is replaced as a whole, since it may be part of a password.
QString MaskConnectionString(const QString& connectionString);

}  // namespace db
