#pragma once
// The ODBC drivers of the tests, registered in an odbcinst.ini and odbc.ini of this test
// program's own (ODBCSYSINI, ODBCINI), never in the system's: the SQLite ODBC driver behind the
// data source SqliteDsn, and FreeTDS under the name the program's connection strings give it.
// The driver manager reads where its files are once per process, so they are set up before main.

#include <QString>

namespace OdbcTestDrivers {

inline const QString SqliteDsn = QStringLiteral("ZentoriaSqlite");
// How long a statement of the SQLite data source waits for another connection's lock.
inline constexpr int SqliteBusyTimeoutMs = 50;

// The driver's library, empty when it is not installed.
QString SqliteDriverLibrary();
QString FreeTdsDriverLibrary();

}  // namespace OdbcTestDrivers
