#pragma once
// Why a database connection could not be opened, in the till's words: the setting is unusable,
// the database file is missing or is no database, the server refused the login, the server
// cannot be reached. Names the file or the server concerned, never the connection string, the
// user or the password.

#include <QString>

// ConnectionString is the string that failed; EngineMessage the database layer's error text.
QString DescribeConnectionFailure(const QString& ConnectionString, const QString& EngineMessage);
